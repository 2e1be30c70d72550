// The news the layer's rooms give (access_events.h), as the module hears
// it: which node changed and how, and where the keyboard went.
#include "platform/access/access_events.h"

#include <utility>

#include "platform/access/host_nodes.h"
#include "platform/controls/combo_list.h"
#include "platform/core/layer_state.h"

namespace win::access {

namespace {

// The menu's and the help viewer's nodes the module last heard had the
// keyboard, so that it hears when that one loses it.
struct EventsRecord {
  NodeId lastMenuNode = 0;
  NodeId lastHelpNode = 0;
};

EventsRecord& Record() { return detail::RoomRecord<EventsRecord>(); }

void Tell(NodeId node, Change change) {
  if (Module* module = TheModule(); module && node) module->Changed(node, change);
}

void TellFocus(NodeId node) {
  if (Module* module = TheModule(); module && node) module->FocusMoved(node);
}

NodeId ListItemNode(HWND combo, int item) {
  return item >= 0 ? MakeNode(NodeKind::ListItem, combo, static_cast<std::uint32_t>(item)) : 0;
}

// A dropped list is no node of its own: its combo box expands, its list
// shows and the hot item has the keyboard. DropDown tells of its end.
bool TellComboList(HWND hwnd, bool shown) {
  if (host::KindOfWindow(hwnd) != host::WindowKind::ComboList) return false;
  std::shared_ptr<controls::ListState> list = controls::FindList(hwnd);
  if (!shown || !list || !IsWindow(list->combo)) return true;
  events::StatesChanged(list->combo);
  TellFocus(host::HotListItem(list->combo));
  return true;
}

void TellTitleOf(NodeId item) {
  if (KindOf(item) != NodeKind::MenuItem) return;
  Tell(MakeNode(NodeKind::Menu, WindowOf(item), static_cast<std::uint32_t>(TitleOfIndex(IndexOf(item)))),
       Change::States);
}

// A menu's popup is told of by the menu (MenuHighlightMoved).
bool IsMenuPopup(HWND hwnd) { return host::KindOfWindow(hwnd) == host::WindowKind::MenuPopup; }

}  // namespace

namespace events {

void Shown(HWND hwnd) {
  if (TellComboList(hwnd, true) || IsMenuPopup(hwnd)) return;
  Tell(host::WindowNode(hwnd), Change::Shown);
}

void Hidden(HWND hwnd) {
  if (TellComboList(hwnd, false) || IsMenuPopup(hwnd)) return;
  Tell(host::WindowNode(hwnd), Change::Hidden);
}

void Destroyed(HWND hwnd) { Tell(host::WindowNode(hwnd), Change::Destroyed); }

void TextChanged(HWND hwnd) { Tell(host::WindowNode(hwnd), Change::Name); }

// A combo box's list expands and collapses with it.
void StatesChanged(HWND hwnd) {
  Tell(host::WindowNode(hwnd), Change::States);
  if (host::KindOfWindow(hwnd) == host::WindowKind::ComboBox) Tell(MakeNode(NodeKind::List, hwnd), Change::States);
}

void Activated(HWND old, HWND now) {
  if (IsWindow(old)) Tell(host::WindowNode(old), Change::States);
  if (IsWindow(now)) Tell(host::WindowNode(now), Change::States);
}

void FocusMoved(HWND previous) {
  if (IsWindow(previous) && previous != GetFocus()) Tell(host::WindowNode(previous), Change::States);
  TellFocus(FocusedNode());
}

void CaretMoved(HWND edit) { Tell(host::WindowNode(edit), Change::Caret); }

void ComboSelected(HWND combo, int old) {
  Tell(ListItemNode(combo, old), Change::States);
  std::shared_ptr<controls::ComboState> state = controls::FindCombo(combo);
  if (state) Tell(ListItemNode(combo, state->selection), Change::States);
  Tell(host::WindowNode(combo), Change::Name);
}

void ListHotMoved(HWND combo, int old) {
  Tell(ListItemNode(combo, old), Change::States);
  Tell(host::WindowNode(combo), Change::Name);
  NodeId hot = host::HotListItem(combo);
  Tell(hot, Change::States);
  TellFocus(hot);
}

void MenuHighlightMoved() {
  EventsRecord& record = Record();
  NodeId now = host::HighlightedMenuNode();
  if (record.lastMenuNode && record.lastMenuNode != now) Tell(record.lastMenuNode, Change::States);
  // A title expands and collapses as its popup opens and closes.
  TellTitleOf(record.lastMenuNode);
  TellTitleOf(now);
  if (now && now != record.lastMenuNode) {
    Tell(now, Change::States);
    TellFocus(now);
  }
  record.lastMenuNode = now;
}

void MenuClosed() {
  EventsRecord& record = Record();
  NodeId last = std::exchange(record.lastMenuNode, 0);
  TellTitleOf(last);
  Tell(last, Change::States);
  TellFocus(FocusedNode());
}

// The page, or the search's list in its place, changed.
void HelpPageChanged(HWND viewer) {
  NodeId page = MakeNode(NodeKind::HelpPage, viewer);
  Tell(page, Change::Name);
  Tell(page, Change::Children);
  Tell(page, Change::States);
  Tell(MakeNode(NodeKind::SearchList, viewer), Change::Children);
  Tell(host::WindowNode(viewer), Change::Children);
  HelpFocusMoved(viewer);
}

void HelpFocusMoved(HWND viewer) {
  if (!IsChild(viewer, GetFocus()) && GetFocus() != viewer) return;
  EventsRecord& record = Record();
  NodeId now = FocusedNode();
  if (record.lastHelpNode && record.lastHelpNode != now) Tell(record.lastHelpNode, Change::States);
  Tell(now, Change::States);
  TellFocus(now);
  record.lastHelpNode = now;
}

}  // namespace events

}  // namespace win::access
