// The parts a program window draws itself, as it lists them for
// WM_ACCESSPARTS each time it is asked: a part that is no longer listed
// is gone. A table's cells are its children; the other parts are the
// window's.
#include <algorithm>
#include <array>

#include "platform/access/host_nodes.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

struct RoleEntry {
  AccessRole part;
  Role role;
};

constexpr std::array<RoleEntry, 5> kRoles{{
    {AccessRole::PushButton, Role::PushButton},
    {AccessRole::ToggleButton, Role::ToggleButton},
    {AccessRole::Label, Role::Label},
    {AccessRole::Table, Role::Table},
    {AccessRole::TableCell, Role::TableCell},
}};

struct StateEntry {
  unsigned part;
  std::uint32_t states;
};

constexpr std::array<StateEntry, 4> kStates{{
    {ACS_FOCUSABLE, kFocusable},
    {ACS_FOCUSED, kFocused},
    // Pressed alone: a reader says "pressed" for either, and twice for both.
    {ACS_PRESSED, kPressed},
    {ACS_SELECTED, kSelected},
}};

// A role without an entry in kRoles becomes a Label, so the part still reaches the reader with its
// name.
Role RoleOf(AccessRole part) {
  auto it = std::find_if(kRoles.begin(), kRoles.end(), [&](const RoleEntry& e) { return e.part == part; });
  return it == kRoles.end() ? Role::Label : it->role;
}

// The window's own states limit the part's: a part shows only while its window shows, and is
// enabled only when the window is enabled and the part lacks ACS_DISABLED. The remaining bits are
// translated one by one through kStates.
std::uint32_t StatesOf(HWND hwnd, const AccessPart& part) {
  std::uint32_t states = WindowStates(hwnd) & (kShowing | kVisible);
  if (!(part.states & ACS_DISABLED)) states |= WindowStates(hwnd) & (kEnabled | kSensitive);
  for (const StateEntry& entry : kStates) {
    if (part.states & entry.part) states |= entry.states;
  }
  if (part.role == AccessRole::TableCell) states |= kSelectable;
  if (part.role == AccessRole::ToggleButton) states |= kCheckable;
  return states;
}

// Only windows of the program's classes and dialogs are asked: the
// layer's controls have no parts. A window being destroyed is not asked:
// its procedure may have let go of what it draws.
bool MayHaveParts(HWND hwnd) {
  // KindOfWindow answers Program for a handle it cannot find, so the null check on w is what keeps
  // unknown windows out.
  const detail::Window* w = detail::LookupWindow(hwnd);
  WindowKind kind = KindOfWindow(hwnd);
  return w && !w->destroying && (kind == WindowKind::Program || kind == WindowKind::Dialog);
}

// The result points into the given list, so it is valid only as long as the caller keeps that
// list. The id is tested before the cast, since a negative one would turn into a large unsigned
// number.
const AccessPart* FindPart(const AccessParts& parts, std::uint32_t id) {
  auto it = std::find_if(parts.parts.begin(), parts.parts.end(),
                         [&](const AccessPart& p) { return p.id > 0 && static_cast<std::uint32_t>(p.id) == id; });
  return it == parts.parts.end() ? nullptr : &*it;
}

// The size is whichever is larger, the number of headers or the reach of the furthest cell. With 3
// column headers and a cell in column 4, counted from zero, the table has 5 columns; without
// headers the cells alone decide.
void DescribeTable(const AccessParts& parts, const AccessPart& table, NodeInfo& info) {
  info.rows = static_cast<int>(table.rowHeaders.size());
  info.columns = static_cast<int>(table.columnHeaders.size());
  for (const AccessPart& cell : parts.parts) {
    if (cell.role != AccessRole::TableCell || cell.table != table.id) continue;
    info.rows = std::max(info.rows, cell.row + 1);
    info.columns = std::max(info.columns, cell.column + 1);
  }
  for (const std::string& header : table.rowHeaders) info.rowHeaders.push_back(Utf8(header));
  for (const std::string& header : table.columnHeaders) info.columnHeaders.push_back(Utf8(header));
}

bool DescribePart(NodeId node, NodeInfo& info) {
  HWND hwnd = WindowOf(node);
  if (!MayHaveParts(hwnd)) return false;
  AccessParts parts = ListParts(hwnd);
  const AccessPart* part = FindPart(parts, IndexOf(node));
  if (!part) return false;
  info.role = RoleOf(part->role);
  info.name = Utf8(part->name);
  info.description = Utf8(part->description);
  info.states = StatesOf(hwnd, *part);
  info.screen = ClientToScreenRect(hwnd, part->rect);
  // A part has at most one action, so index 0 is the one PartAction accepts. A part with no action
  // text offers none.
  if (!part->action.empty()) info.actions = {Utf8(part->action)};
  if (part->role == AccessRole::Table) DescribeTable(parts, *part, info);
  if (part->role == AccessRole::TableCell) {
    info.row = part->row;
    info.column = part->column;
  }
  return true;
}

std::vector<NodeId> PartChildren(NodeId node) {
  HWND hwnd = WindowOf(node);
  if (!MayHaveParts(hwnd)) return {};
  AccessParts parts = ListParts(hwnd);
  const AccessPart* table = FindPart(parts, IndexOf(node));
  if (!table || table->role != AccessRole::Table) return {};
  std::vector<NodeId> cells;
  for (const AccessPart& cell : parts.parts) {
    // A cell without a positive id gets no node, because FindPart could not find it again; it
    // still counts towards the table's size in DescribeTable.
    if (cell.id > 0 && cell.role == AccessRole::TableCell && cell.table == table->id)
      cells.push_back(MakeNode(NodeKind::Part, hwnd, static_cast<std::uint32_t>(cell.id)));
  }
  return cells;
}

NodeId PartParent(NodeId node) {
  HWND hwnd = WindowOf(node);
  if (!MayHaveParts(hwnd)) return 0;
  AccessParts parts = ListParts(hwnd);
  const AccessPart* part = FindPart(parts, IndexOf(node));
  if (!part) return 0;
  // When the part names a table that is not in the list, the window becomes its parent. TopParts
  // makes the same test, so such a part also appears among the window's children and both
  // directions agree.
  if (part->table > 0 && FindPart(parts, static_cast<std::uint32_t>(part->table)))
    return MakeNode(NodeKind::Part, hwnd, static_cast<std::uint32_t>(part->table));
  return WindowNode(hwnd);
}

// The window does the part's action as a click would, and says whether
// it did.
bool PartAction(NodeId node, int index) {
  HWND hwnd = WindowOf(node);
  if (!MayHaveParts(hwnd) || index != 0) return false;
  AccessParts parts = ListParts(hwnd);
  const AccessPart* part = FindPart(parts, IndexOf(node));
  // The list is fetched anew for this request, so a part that has since vanished, lost its action
  // or become disabled is refused before the window is asked to act.
  if (!part || part->action.empty() || (part->states & ACS_DISABLED)) return false;
  if ((WindowStates(hwnd) & (kEnabled | kShowing)) != (kEnabled | kShowing)) return false;
  // Sent rather than posted, because the window's return value is the answer given to the caller.
  return SendMessage(hwnd, WM_ACCESSACTION, static_cast<WPARAM>(part->id), 0) != FALSE;
}

bool PartFocus(NodeId) { return false; }

constexpr KindRules kRules{NodeKind::Part, DescribePart, PartChildren, PartParent, PartAction, PartFocus};

}  // namespace

// The window fills the local list through the pointer in lParam while SendMessage runs, which is
// why the message must not be posted. A window that leaves the list alone has no parts.
AccessParts ListParts(HWND hwnd) {
  AccessParts parts;
  if (!MayHaveParts(hwnd)) return parts;
  LParamPointer pointer(&parts);
  SendMessage(hwnd, WM_ACCESSPARTS, 0, pointer.lParam());
  return parts;
}

std::vector<NodeId> TopParts(HWND hwnd) {
  AccessParts parts = ListParts(hwnd);
  std::vector<NodeId> top;
  for (const AccessPart& part : parts.parts) {
    bool cell = part.table > 0 && FindPart(parts, static_cast<std::uint32_t>(part.table));
    if (part.id > 0 && !cell) top.push_back(MakeNode(NodeKind::Part, hwnd, static_cast<std::uint32_t>(part.id)));
  }
  return top;
}

// If several parts claim the focus, the first in the window's order wins; 0 means that none with a
// usable id does.
NodeId FocusedPart(HWND hwnd) {
  AccessParts parts = ListParts(hwnd);
  for (const AccessPart& part : parts.parts) {
    if (part.id > 0 && (part.states & ACS_FOCUSED))
      return MakeNode(NodeKind::Part, hwnd, static_cast<std::uint32_t>(part.id));
  }
  return 0;
}

const KindRules& PartRules() { return kRules; }

}  // namespace win::access::host
