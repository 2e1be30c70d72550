#include "host_calls.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

#include "access_invariants.h"
#include "platform/access/access_runtime.h"
#include "platform/access/nodes.h"
#include "platform/api/win_user.h"

namespace abuse {

namespace {

using win::access::Host;
using win::access::NodeKind;

int Below(std::mt19937& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

template <typename T, std::size_t N>
const T& OneOf(std::mt19937& random, const T (&items)[N]) {
  return items[static_cast<std::size_t>(Below(random, static_cast<int>(N)))];
}

NodeId OneOf(std::mt19937& random, const std::vector<NodeId>& nodes) {
  return nodes.empty() ? 0 : nodes[static_cast<std::size_t>(Below(random, static_cast<int>(nodes.size())))];
}

// Kind bytes that name no kind of node.
constexpr std::uint8_t UnknownKinds[] = {0, 12, 13, 0x7F, 0xFF};
constexpr std::uint32_t FarIndex = 10000;
// No window lists a part of this id; below it, some do now and then.
constexpr std::uint32_t UnlistedPart = 999;
constexpr int PartIds = 300;

constexpr int ActionIndexes[] = {0, 0, 0, 1, -1, 10000};

struct Range {
  int start;
  int end;
};
constexpr Range Ranges[] = {
    {0, 0}, {0, 3}, {3, 1}, {2, 2}, {-1, 4}, {4, -1}, {0, 100000}, {70000, 70001}, {INT_MAX, INT_MAX}, {INT_MIN, 0}};

// Letters, accents, characters beyond Windows-1252, control characters,
// and byte strings that are no UTF-8: cut short, a lone continuation, a
// surrogate, an overlong form, beyond the last code point.
const char* const TextPieces[] = {
    "Vera", "a", " ", "é", "ß", "€", "日本", "\xF0\x9F\x8E\xB2", "\t", "\r\n", "&", "\x01", "\x7F",
    "\xC3", "\x80", "\xFF", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\xE2\x82"};

std::string ChooseText(std::mt19937& random) {
  const int pieces = Below(random, 6) == 0 ? 200 + Below(random, 800) : Below(random, 8);
  std::string text;
  for (int i = 0; i < pieces; ++i) text += OneOf(random, TextPieces);
  return text;
}

// Around a node met: far out of its kind's range, a part not listed, a
// kind byte that names nothing, none, or any value at all.
NodeId MadeUpNode(std::mt19937& random, const NodeBook& book) {
  const NodeId base = OneOf(random, book.Met());
  const win::HWND hwnd = win::access::WindowOf(base);
  switch (Below(random, 6)) {
    case 0: return win::access::MakeNode(win::access::KindOf(base), hwnd, FarIndex);
    case 1: return win::access::MakeNode(NodeKind::Part, hwnd, UnlistedPart);
    case 2: return win::access::MakeNode(NodeKind::Part, hwnd, static_cast<std::uint32_t>(Below(random, PartIds)));
    case 3: return (NodeId{OneOf(random, UnknownKinds)} << 56) | (base & ((NodeId{1} << 56) - 1));
    case 4: return 0;
    default: return (NodeId{random()} << 32) | random();
  }
}

// A node on the screen now, as a client finds it: down from a root, a
// few children deep.
NodeId WalkDown(std::mt19937& random, ClientRecord& record) {
  const Reading reading(record);
  Host& host = win::access::TheHost();
  NodeId node = OneOf(random, host.Roots());
  for (int depth = Below(random, 5); node && depth > 0; --depth) {
    const std::vector<NodeId> children = host.Children(node);
    if (children.empty()) break;
    node = OneOf(random, children);
  }
  record.book.Meet(node);
  return node;
}

// The node with the keyboard, as a client that types finds it.
NodeId Focused(ClientRecord& record) {
  const Reading reading(record);
  const NodeId node = win::access::TheHost().Focused();
  record.book.Meet(node);
  return node;
}

// One on the screen, one met (which may be long gone), a window heard
// destroyed, or one made up.
NodeId ChooseNode(std::mt19937& random, ClientRecord& record) {
  const NodeBook& book = record.book;
  const int pick = Below(random, 10);
  if (pick < 4) return WalkDown(random, record);
  if (pick < 7 && !book.Met().empty()) return OneOf(random, book.Met());
  if (pick < 8 && !book.Closed().empty()) return OneOf(random, book.Closed());
  return MadeUpNode(random, book);
}

// Text goes mostly where the keyboard is.
NodeId ChooseField(std::mt19937& random, ClientRecord& record) {
  return Below(random, 2) == 0 ? Focused(record) : ChooseNode(random, record);
}

// A node whose window is gone may only answer as gone.
bool WindowGone(NodeId node) { return !win::IsWindow(win::access::WindowOf(node)); }

// How the node answers before the call.
Answer Look(Host& host, ClientRecord& record, NodeId node) {
  const Reading reading(record);
  return Ask(host, node, WindowGone(node));
}

std::string Call(const char* name, const NodeBook& book, NodeId node) {
  return std::string("host: ") + name + " of " + book.TraceName(node);
}

HostCall RootsCall(std::mt19937&, ClientRecord&) {
  return {"host: Roots", false, [](ClientRecord& record) {
            const Reading reading(record);
            record.book.Meet(win::access::TheHost().Roots());
            return std::string();
          }};
}

HostCall FocusedCall(std::mt19937&, ClientRecord&) {
  return {"host: Focused", false, [](ClientRecord& record) {
            const Reading reading(record);
            record.book.Meet(win::access::TheHost().Focused());
            return std::string();
          }};
}

// The children, each described and naming the node as its parent.
std::string ReadChildrenOf(Host& host, ClientRecord& record, NodeId node) {
  const std::vector<NodeId> children = host.Children(node);
  record.book.Meet(children);
  if (std::string fault = ChildrenFault(host, node, children); !fault.empty()) return fault;
  return ParentsFault(host, node, children);
}

// Describing the node is how each reading call starts.
std::string ReadNothingMore(Host&, ClientRecord&, NodeId) { return {}; }

std::string ReadParent(Host& host, ClientRecord& record, NodeId node) {
  record.book.Meet(host.Parent(node));
  return {};
}

using Reader = std::string (*)(Host& host, ClientRecord& record, NodeId node);

HostCall ReadingCall(const char* name, Reader read, std::mt19937& random, ClientRecord& client) {
  const NodeId node = ChooseNode(random, client);
  return {Call(name, client.book, node), false, [node, read](ClientRecord& record) {
            Host& host = win::access::TheHost();
            const Answer before = Look(host, record, node);
            if (before.described) record.book.Meet(node);
            const Reading reading(record);
            std::string fault = read(host, record, node);
            return before.fault.empty() ? fault : before.fault;
          }};
}

HostCall ChildrenCall(std::mt19937& random, ClientRecord& client) {
  return ReadingCall("Children", ReadChildrenOf, random, client);
}
HostCall DescribeCall(std::mt19937& random, ClientRecord& client) {
  return ReadingCall("Describe", ReadNothingMore, random, client);
}
HostCall ParentCall(std::mt19937& random, ClientRecord& client) {
  return ReadingCall("Parent", ReadParent, random, client);
}

// An acting call that did something must have been offered: by an action
// of that index, or by the state that says the node takes it.
std::string Acted(ClientRecord& record, NodeId node, const Answer& before, bool done, bool offered,
                  const std::string& what) {
  record.acted += done ? 1 : 0;
  if (!before.fault.empty()) return before.fault;
  if (done && (!before.described || !offered)) return "node " + NodeName(node) + " took " + what + " it does not offer";
  return {};
}

HostCall ActionCall(std::mt19937& random, ClientRecord& client) {
  const NodeId node = ChooseNode(random, client);
  const int index = OneOf(random, ActionIndexes);
  return {Call("DoAction", client.book, node) + " " + std::to_string(index), true, [node, index](ClientRecord& record) {
            Host& host = win::access::TheHost();
            const Answer before = Look(host, record, node);
            const bool offered = index >= 0 && static_cast<std::size_t>(index) < before.info.actions.size();
            return Acted(record, node, before, host.DoAction(node, index), offered, "action " + std::to_string(index));
          }};
}

HostCall FocusCall(std::mt19937& random, ClientRecord& client) {
  const NodeId node = ChooseNode(random, client);
  return {Call("GrabFocus", client.book, node), true, [node](ClientRecord& record) {
            Host& host = win::access::TheHost();
            const Answer before = Look(host, record, node);
            const bool offered = (before.info.states & win::access::kFocusable) != 0;
            return Acted(record, node, before, host.GrabFocus(node), offered, "the focus");
          }};
}

bool Editable(const Answer& before) { return (before.info.states & win::access::kEditable) != 0; }

HostCall TextCall(std::mt19937& random, ClientRecord& client) {
  const NodeId node = ChooseField(random, client);
  const std::string text = ChooseText(random);
  return {Call("SetText", client.book, node) + " \"" + text + "\"", true, [node, text](ClientRecord& record) {
            Host& host = win::access::TheHost();
            const Answer before = Look(host, record, node);
            return Acted(record, node, before, host.SetText(node, text), Editable(before), "a text");
          }};
}

HostCall SelectionCall(std::mt19937& random, ClientRecord& client) {
  const NodeId node = ChooseField(random, client);
  const Range range = Below(random, 2) == 0 ? OneOf(random, Ranges) : Range{Below(random, 30), Below(random, 30)};
  const std::string what = std::to_string(range.start) + ".." + std::to_string(range.end);
  return {Call("SetSelection", client.book, node) + " " + what, true, [node, range](ClientRecord& record) {
            Host& host = win::access::TheHost();
            const Answer before = Look(host, record, node);
            return Acted(record, node, before, host.SetSelection(node, range.start, range.end), Editable(before),
                         "a selection");
          }};
}

struct CallKind {
  int weight;
  HostCall (*choose)(std::mt19937&, ClientRecord&);
};

constexpr CallKind Kinds[] = {
    {2, RootsCall},  {4, ChildrenCall}, {4, DescribeCall}, {2, ParentCall},    {1, FocusedCall},
    {5, ActionCall}, {2, FocusCall},    {2, TextCall},     {2, SelectionCall},
};

}  // namespace

HostCall ChooseHostCall(std::mt19937& random, ClientRecord& record) {
  int total = 0;
  for (const CallKind& kind : Kinds) total += kind.weight;
  int pick = Below(random, total);
  for (const CallKind& kind : Kinds) {
    if (pick < kind.weight) return kind.choose(random, record);
    pick -= kind.weight;
  }
  return RootsCall(random, record);
}

}  // namespace abuse
