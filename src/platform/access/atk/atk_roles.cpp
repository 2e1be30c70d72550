/*
 * Translates a node's role and state bits into ATK's terms through two constant tables, and picks
 * the optional interfaces its object needs. A role is looked up in the first table, whose row
 * gives both the ATK role and the interfaces that come with it. The state table is walked whole,
 * here to fill a state set and by the event reports, which get it through StateBits, to find the
 * states that changed. What depends on the node and not on its role alone, such as text or a
 * checkable menu item, is decided in code beside the lookup.
 */
#include "platform/access/atk/atk_roles.h"

namespace win::access::atk {

namespace {

struct RoleEntry {
  Role role;
  AtkRole atk;
  // Only what the role settles by itself; the two text interfaces hang on the node's text and are
  // added in InterfacesOf.
  unsigned interfaces;
};

// A group box is a panel: Orca names a panel among the focus's ancestors,
// so a radio button is heard with its group's caption.
constexpr RoleEntry kRoles[] = {
    {Role::Frame, ATK_ROLE_FRAME, kWindowInterface},
    {Role::Dialog, ATK_ROLE_DIALOG, kWindowInterface},
    {Role::Window, ATK_ROLE_WINDOW, kWindowInterface},
    {Role::Panel, ATK_ROLE_PANEL, 0},
    {Role::Filler, ATK_ROLE_FILLER, 0},
    {Role::PushButton, ATK_ROLE_PUSH_BUTTON, 0},
    {Role::ToggleButton, ATK_ROLE_TOGGLE_BUTTON, 0},
    {Role::RadioButton, ATK_ROLE_RADIO_BUTTON, 0},
    {Role::CheckBox, ATK_ROLE_CHECK_BOX, 0},
    {Role::GroupBox, ATK_ROLE_PANEL, 0},
    {Role::Label, ATK_ROLE_LABEL, 0},
    {Role::Text, ATK_ROLE_ENTRY, 0},
    {Role::ComboBox, ATK_ROLE_COMBO_BOX, kSelectionInterface},
    {Role::List, ATK_ROLE_LIST, kSelectionInterface},
    {Role::ListItem, ATK_ROLE_LIST_ITEM, 0},
    {Role::MenuBar, ATK_ROLE_MENU_BAR, kSelectionInterface},
    {Role::Menu, ATK_ROLE_MENU, kSelectionInterface},
    {Role::MenuItem, ATK_ROLE_MENU_ITEM, 0},
    {Role::Separator, ATK_ROLE_SEPARATOR, 0},
    {Role::Document, ATK_ROLE_DOCUMENT_TEXT, 0},
    {Role::Link, ATK_ROLE_LINK, 0},
    {Role::Table, ATK_ROLE_TABLE, kTableInterface},
    {Role::TableCell, ATK_ROLE_TABLE_CELL, kTableCellInterface},
    {Role::StatusBar, ATK_ROLE_STATUSBAR, 0},
};

// A state bit without a row here reaches clients neither in a state set nor as a change reported
// by ReportStates.
constexpr StateBit kStates[] = {
    {kEnabled, ATK_STATE_ENABLED},       {kSensitive, ATK_STATE_SENSITIVE},
    {kFocusable, ATK_STATE_FOCUSABLE},   {kFocused, ATK_STATE_FOCUSED},
    {kShowing, ATK_STATE_SHOWING},       {kVisible, ATK_STATE_VISIBLE},
    {kChecked, ATK_STATE_CHECKED},       {kPressed, ATK_STATE_PRESSED},
    {kSelected, ATK_STATE_SELECTED},     {kSelectable, ATK_STATE_SELECTABLE},
    {kActive, ATK_STATE_ACTIVE},         {kModal, ATK_STATE_MODAL},
    {kEditable, ATK_STATE_EDITABLE},     {kSingleLine, ATK_STATE_SINGLE_LINE},
    {kMultiLine, ATK_STATE_MULTI_LINE},  {kExpandable, ATK_STATE_EXPANDABLE},
    {kExpanded, ATK_STATE_EXPANDED},     {kCheckable, ATK_STATE_CHECKABLE},
    {kReadOnly, ATK_STATE_READ_ONLY},
};

const RoleEntry* EntryOf(Role role) {
  for (const RoleEntry& entry : kRoles) {
    if (entry.role == role) return &entry;
  }
  // A role without a row: the callers make it ATK_ROLE_UNKNOWN with no interfaces of its own.
  return nullptr;
}

}  // namespace

AtkRole AtkRoleOf(const NodeInfo& info) {
  // Asked before the table, which has one row for MenuItem whatever its states. It is being
  // checkable that counts, not being checked.
  if (info.role == Role::MenuItem && (info.states & kCheckable)) return ATK_ROLE_CHECK_MENU_ITEM;
  const RoleEntry* entry = EntryOf(info.role);
  return entry ? entry->atk : ATK_ROLE_UNKNOWN;
}

std::span<const StateBit> StateBits() { return kStates; }

// Only adds: a bit that is clear in states leaves the set as it was.
void AddStates(AtkStateSet* set, std::uint32_t states) {
  for (const StateBit& state : kStates) {
    if (states & state.bit) atk_state_set_add_state(set, state.atk);
  }
}

unsigned InterfacesOf(const NodeInfo& info) {
  const RoleEntry* entry = EntryOf(info.role);
  unsigned interfaces = entry ? entry->interfaces : 0;
  if (info.hasText) interfaces |= kTextInterface;
  // Editable text comes on top of plain text, never alone: an editable field with text gets 1 | 2
  // = 3, a read-only one just 1.
  if (info.hasText && (info.states & kEditable)) interfaces |= kEditableTextInterface;
  return interfaces;
}

}  // namespace win::access::atk
