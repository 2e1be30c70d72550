/*
 * Turns the difference between a node's current state and its record into ATK signals, and brings
 * the record up to date so that the same change is not told twice. Children, states and text are
 * each compared in their own report. Focus stands apart: ReportStates leaves its bit alone and
 * ReportFocus sets it without comparing. NoteCaret updates the record and emits nothing.
 */
#include "platform/access/atk/node_events.h"

#include <algorithm>
#include <string>

#include "platform/access/atk/atk_roles.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/text_boundaries.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

bool Contains(const std::vector<NodeId>& nodes, NodeId node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

void EmitChild(AtkObject* parent, const char* signal, std::size_t index, AtkObject* child) {
  // The call is variadic and the signal takes a guint, so a size_t must be converted before it is
  // passed.
  g_signal_emit_by_name(parent, signal, static_cast<guint>(index), child);
}

// The changed middle of the text: what went, and what came in its place.
void ReportText(AtkObject* object, const std::string& before, const std::string& after) {
  std::u32string old = Characters(before);
  std::u32string now = Characters(after);
  // From "cat" to "cart" the common prefix is 2 and the suffix 1: nothing is removed and "r" is
  // inserted at 2.
  std::size_t prefix = std::mismatch(old.begin(), old.end(), now.begin(), now.end()).first - old.begin();
  // Keeps the suffix from running into the prefix. From "aa" to "aaa" the prefix is 2 and room 0;
  // a suffix of 2 would count the same characters twice and make the lengths below wrap around.
  std::size_t room = std::min(old.size(), now.size()) - prefix;
  std::size_t suffix = std::mismatch(old.rbegin(), old.rbegin() + room, now.rbegin()).first - old.rbegin();
  std::u32string_view removed = std::u32string_view(old).substr(prefix, old.size() - prefix - suffix);
  std::u32string_view inserted = std::u32string_view(now).substr(prefix, now.size() - prefix - suffix);
  if (!removed.empty()) {
    g_signal_emit_by_name(object, "text-remove", static_cast<gint>(prefix), static_cast<gint>(removed.size()),
                          Utf8(removed).c_str());
  }
  if (!inserted.empty()) {
    g_signal_emit_by_name(object, "text-insert", static_cast<gint>(prefix), static_cast<gint>(inserted.size()),
                          Utf8(inserted).c_str());
  }
}

}  // namespace

std::vector<NodeId> ReportChildren(Tree& tree, AtkObject* parent) {
  std::vector<NodeId> left;
  NodeRecord& record = tree.RecordFor(parent);
  // No client has seen a list of children, so there is nothing to correct, and nodes that left are
  // not returned either.
  if (!record.childrenSeen) return left;
  // The root stands for no node; its children are those of node 0.
  std::vector<NodeId> now = tree.ChildrenOf(parent == tree.Root() ? 0 : record.node);
  std::vector<NodeId> old = std::move(record.children);
  record.children = now;
  // From the back, so that each index still fits a client's list as it shrinks: if b and c leave
  // a, b, c, the signals carry 2, then 1.
  for (std::size_t i = old.size(); i-- > 0;) {
    if (Contains(now, old[i])) continue;
    EmitChild(parent, "children-changed::remove", i, tree.ObjectFor(old[i]));
    left.push_back(old[i]);
  }
  // From the front, for the same reason: when a becomes x, a, y, x is added at 0 and y at 2.
  // Children that only change places are not reported.
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!Contains(old, now[i])) EmitChild(parent, "children-changed::add", i, tree.ObjectFor(now[i]));
  }
  return left;
}

void ReportStates(AtkObject* object, const NodeInfo& info) {
  NodeRecord& record = RecordOf(object);
  // The bits that differ, without the focus. Flipping just these in the record brings it level
  // with info and keeps the focus bit last told.
  std::uint32_t changed = (record.states ^ info.states) & ~std::uint32_t{kFocused};
  record.states ^= changed;
  for (const StateBit& state : StateBits()) {
    if (changed & state.bit) atk_object_notify_state_change(object, state.atk, (info.states & state.bit) != 0);
  }
  if ((changed & kActive) && ATK_IS_WINDOW(object)) {
    g_signal_emit_by_name(object, (info.states & kActive) ? "activate" : "deactivate");
  }
}

void ReportName(AtkObject* object, const NodeInfo& info) {
  NodeRecord& record = RecordOf(object);
  if (record.name != info.name) {
    record.name = info.name;
    g_object_notify(G_OBJECT(object), "accessible-name");
  }
  if (record.description != info.description) {
    record.description = info.description;
    g_object_notify(G_OBJECT(object), "accessible-description");
  }
  if (!ATK_IS_TEXT(object)) return;
  // Text goes before caret and selection, whose offsets count in the new text.
  if (record.text != info.text) {
    ReportText(object, record.text, info.text);
    record.text = info.text;
  }
  if (record.caret != info.caret) {
    record.caret = info.caret;
    g_signal_emit_by_name(object, "text-caret-moved", static_cast<gint>(info.caret));
  }
  if (record.selectionStart != info.selectionStart || record.selectionEnd != info.selectionEnd) {
    record.selectionStart = info.selectionStart;
    record.selectionEnd = info.selectionEnd;
    g_signal_emit_by_name(object, "text-selection-changed");
  }
}

// A later ReportName is silent about this caret and selection, but still tells of a changed text,
// which is not noted here.
void NoteCaret(AtkObject* object, const NodeInfo& info) {
  NodeRecord& record = RecordOf(object);
  record.caret = info.caret;
  record.selectionStart = info.selectionStart;
  record.selectionEnd = info.selectionEnd;
}

void ReportFocus(AtkObject* object, bool focused) {
  NodeRecord& record = RecordOf(object);
  record.states = focused ? (record.states | kFocused) : (record.states & ~std::uint32_t{kFocused});
  // Sent even if the record had the bit already, so that the focus can be told a second time.
  atk_object_notify_state_change(object, ATK_STATE_FOCUSED, focused);
}

}  // namespace win::access::atk
