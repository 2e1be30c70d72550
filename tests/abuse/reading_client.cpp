/*
 * Turns news from the layer into immediate reads through its host and keeps the first broken rule.
 * Accepted news passes Hear, which looks at the count of reads under way, and then ReadBack, which
 * raises that count while it fills the node book and checks the node's answers. Changed also
 * queues nodes in unread. ReadChildren empties that queue later and returns its fault instead of
 * recording it, so the caller has to take it up.
 */
#include "reading_client.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "access_invariants.h"
#include "platform/access/access_runtime.h"

namespace abuse {

namespace {

using win::access::Change;

// What a reader asks at once of a node it hears of, beside the node
// itself: its parent, to place it (a focus, or what appeared or went),
// and what went with what is gone. The children of what appeared or
// changed its children are read later (ReadChildren).
enum Ask : unsigned { NodeOnly = 0, ParentToo = 1, ChildrenToo = 2, ChildrenLater = 4 };

struct ChangeEntry {
  const char* name;
  unsigned asks;
};

// Indexed by the numeric value of Change: the rows must keep the order of its enumerators, or news
// is named and read as another kind.
constexpr ChangeEntry Changes[] = {
    {"shown", ParentToo | ChildrenLater},
    {"hidden", ParentToo | ChildrenToo},
    {"destroyed", ParentToo | ChildrenToo},
    {"name", NodeOnly},
    {"states", NodeOnly},
    {"children", ChildrenLater},
    {"caret", NodeOnly},
};

const ChangeEntry* EntryOf(Change change) {
  const auto index = static_cast<std::size_t>(change);
  return index < std::size(Changes) ? &Changes[index] : nullptr;
}

}  // namespace

std::string ReadChildren(ClientRecord& record) {
  const Reading reading(record);
  win::access::Host& host = win::access::TheHost();
  // The queue is taken whole before the first read, so a fault that returns early also drops the
  // nodes after it.
  for (NodeId node : std::exchange(record.unread, {})) {
    const std::vector<NodeId> children = host.Children(node);
    if (children.empty()) {
      record.childrenRead.erase(node);  // what is gone keeps no entry
      continue;
    }
    record.book.Meet(children);
    // A node read for the first time gets an empty list here, so all its children count as added.
    // With {4, 5} before and {5, 6, 4} now, 6 alone is added: order does not matter.
    std::vector<NodeId>& before = record.childrenRead[node];
    std::vector<NodeId> added;
    std::copy_if(children.begin(), children.end(), std::back_inserter(added),
                 [&](NodeId child) { return std::find(before.begin(), before.end(), child) == before.end(); });
    before = children;
    if (std::string fault = ChildrenFault(host, node, added); !fault.empty()) return fault;
  }
  return {};
}

void ReadingClient::Changed(NodeId node, Change change) {
  const ChangeEntry* entry = EntryOf(change);
  if (!entry) {
    record_.Fail("heard change " + std::to_string(static_cast<int>(change)) + " of " + NodeName(node));
    return;
  }
  if (!Hear(node, entry->name)) return;
  if (change == Change::Destroyed) {
    record_.book.HearDestroyed(node);
    record_.childrenRead.erase(node);
  }
  if ((entry->asks & ChildrenLater) &&
      std::find(record_.unread.begin(), record_.unread.end(), node) == record_.unread.end()) {
    record_.unread.push_back(node);
  }
  ReadBack(node, entry->name, entry->asks);
}

void ReadingClient::FocusMoved(NodeId node) {
  if (Hear(node, "focus")) ReadBack(node, "focus", ParentToo);
}

void ReadingClient::Announce(NodeId node, const std::string& utf8) {
  if (!Hear(node, "announcement")) return;
  if (utf8.empty() || !IsUtf8(utf8)) record_.Fail("heard the empty or broken announcement \"" + utf8 + "\"");
  ReadBack(node, "announcement", NodeOnly);
}

bool ReadingClient::Hear(NodeId node, const char* news) {
  // This fault does not stop the news; the result depends on reads under way alone.
  if (node == 0) record_.Fail(std::string("heard ") + news + " of no node");
  if (record_.reading == 0) return true;
  record_.Fail(std::string("heard ") + news + " of " + NodeName(node) + " while reading the tree");
  return false;
}

void ReadingClient::ReadBack(NodeId node, const char* news, unsigned asks) {
  // Held to the end of the method: news the host sends from inside these calls finds reading above
  // 0 and is refused in Hear.
  const Reading reading(record_);
  win::access::Host& host = win::access::TheHost();
  record_.book.Meet(node);
  if (asks & ParentToo) record_.book.Meet(host.Parent(node));
  if (asks & ChildrenToo) record_.book.Meet(host.Children(node));
  if (std::string fault = AnswersFault(host, node, false); !fault.empty()) {
    record_.Fail(std::string("after ") + news + " of " + NodeName(node) + ": " + fault);
  }
}

}  // namespace abuse
