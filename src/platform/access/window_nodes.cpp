// Windows as nodes: the role by the window's class, as a desktop
// toolkit's controls have them, the name from the window text, the
// states as on the screen, and what a click does.
#include <strings.h>

#include <array>
#include <climits>
#include <optional>

#include "platform/access/host_nodes.h"
#include "platform/api/win_controls.h"
#include "platform/controls/combo_box.h"
#include "platform/core/layer_state.h"
#include "platform/dialog/dialog_manager.h"
#include "platform/help/help_viewer.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

struct ClassEntry {
  const char* name;
  WindowKind kind;
};

constexpr std::array<ClassEntry, 7> kClasses{{
    {"button", WindowKind::Button},
    {"static", WindowKind::Static},
    {"edit", WindowKind::Edit},
    {"combobox", WindowKind::ComboBox},
    {controls::kComboListClass, WindowKind::ComboList},
    {"dialog", WindowKind::Dialog},
    {"#MenuPopup", WindowKind::MenuPopup},
}};

// The button kinds the "button" class draws; any other it draws as a
// push button, and so is one here.
struct ButtonRole {
  DWORD type;
  Role role;
};

constexpr std::array<ButtonRole, 3> kButtonRoles{{
    {BS_RADIOBUTTON, Role::RadioButton},
    {BS_AUTORADIOBUTTON, Role::RadioButton},
    {BS_GROUPBOX, Role::GroupBox},
}};

Role ButtonRoleOf(const detail::Window& w) {
  for (const ButtonRole& entry : kButtonRoles) {
    if (entry.type == (w.style & BS_TYPEMASK)) return entry.role;
  }
  return Role::PushButton;
}

bool IsIconStatic(const detail::Window& w) { return (w.style & SS_TYPEMASK) == SS_ICON; }

bool IsTextLabel(const detail::Window& w) {
  return w.visibleFlag() && KindOfWindow(w.self) == WindowKind::Static && !IsIconStatic(w);
}

// What each kind of window is to a screen reader. A button's kind, an
// icon among statics and a program's child window refine the role.
enum class NameFrom { Label, Caption, Nothing };

struct KindLook {
  WindowKind kind;
  Role role;
  NameFrom name;  // labels resolve their '&' marks; captions show them
  bool focusable;
};

constexpr std::array<KindLook, 9> kLooks{{
    {WindowKind::Button, Role::PushButton, NameFrom::Label, true},
    {WindowKind::Static, Role::Label, NameFrom::Label, false},
    {WindowKind::Edit, Role::Text, NameFrom::Nothing, true},
    {WindowKind::ComboBox, Role::ComboBox, NameFrom::Nothing, true},
    {WindowKind::ComboList, Role::List, NameFrom::Nothing, false},
    {WindowKind::Dialog, Role::Dialog, NameFrom::Caption, false},
    {WindowKind::HelpViewer, Role::Frame, NameFrom::Caption, true},
    {WindowKind::MenuPopup, Role::Window, NameFrom::Nothing, false},
    {WindowKind::Program, Role::Frame, NameFrom::Caption, true},
}};

const KindLook& LookOf(WindowKind kind) {
  for (const KindLook& look : kLooks) {
    if (look.kind == kind) return look;
  }
  return kLooks.back();
}

Role RoleOf(const detail::Window& w, WindowKind kind) {
  if (kind == WindowKind::Button) return ButtonRoleOf(w);
  if (kind == WindowKind::Static && IsIconStatic(w)) return Role::Filler;
  if (kind == WindowKind::Program && w.isChild()) return Role::Panel;
  return LookOf(kind).role;
}

// A dialog without a caption shows its title as its first line of text.
std::string TitleLine(const detail::Window& dialog) {
  for (HWND child : dialog.children) {
    const detail::Window* c = detail::LookupWindow(child);
    if (c && IsTextLabel(*c)) return ShownName(c->text);
  }
  return {};
}

std::string NameOf(const detail::Window& w, WindowKind kind) {
  if (kind == WindowKind::Dialog && w.text.empty()) return TitleLine(w);
  NameFrom from = LookOf(kind).name;
  if (kind == WindowKind::Static && IsIconStatic(w)) from = NameFrom::Nothing;
  if (kind == WindowKind::Static && (w.style & SS_NOPREFIX)) from = NameFrom::Caption;
  switch (from) {
    case NameFrom::Label: return ShownName(w.text);
    case NameFrom::Caption: return Utf8(w.text);
    case NameFrom::Nothing: return {};
  }
  return {};
}

bool TakesFocus(WindowKind kind, Role role) { return LookOf(kind).focusable && role != Role::GroupBox; }

// How far a label lies from the field it may name: on the same line to
// its left, or else above it; anywhere else it names something else.
std::optional<int> LabelDistance(const RECT& label, const RECT& field) {
  constexpr int kAboveComesSecond = 1 << 16;
  const bool sameLine = label.top < field.bottom && field.top < label.bottom;
  if (sameLine && label.right <= field.left) return field.left - label.right;
  const bool sameColumn = label.left < field.right && field.left < label.right;
  if (sameColumn && label.bottom <= field.top) return kAboveComesSecond + field.top - label.bottom;
  return std::nullopt;
}

// The text that names a field, as a sighted player reads the dialog: the
// nearest label on its line to its left, else the nearest above it, among
// the ones before it in the dialog's order.
NodeId LabelOf(const detail::Window& w) {
  const detail::Window* parent = detail::LookupWindow(w.parent);
  if (!w.isChild() || !parent) return 0;
  NodeId best = 0;
  int bestDistance = INT_MAX;
  for (HWND sibling : parent->children) {
    if (sibling == w.self) break;
    const detail::Window* s = detail::LookupWindow(sibling);
    if (!s || !IsTextLabel(*s)) continue;
    const std::optional<int> distance = LabelDistance(s->rect, w.rect);
    if (distance && *distance < bestDistance) {
      best = WindowNode(sibling);
      bestDistance = *distance;
    }
  }
  return best;
}

std::uint32_t ButtonStates(HWND hwnd, Role role) {
  std::uint32_t states = 0;
  LRESULT state = SendMessage(hwnd, BM_GETSTATE, 0, 0);
  if (role == Role::PushButton && (state & BST_PUSHED)) states |= kPressed;
  if (role == Role::RadioButton) {
    states |= kCheckable;
    if (SendMessage(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) states |= kChecked;
  }
  return states;
}

std::uint32_t StatesOf(const detail::Window& w, WindowKind kind, Role role) {
  HWND hwnd = w.self;
  std::uint32_t states = WindowStates(hwnd);
  if (TakesFocus(kind, role)) states |= kFocusable;
  if (GetFocus() == hwnd && !HighlightedMenuNode()) states |= kFocused;
  if (!w.isChild() && GetActiveWindow() == hwnd) states |= kActive;
  if (kind == WindowKind::Dialog) states |= kModal;
  if (kind == WindowKind::Button) states |= ButtonStates(hwnd, role);
  return states;
}

bool DescribeWindow(NodeId node, NodeInfo& info) {
  const detail::Window* w = detail::LookupWindow(WindowOf(node));
  if (!w || IndexOf(node) != 0) return false;
  WindowKind kind = KindOfWindow(w->self);
  info.role = RoleOf(*w, kind);
  info.name = NameOf(*w, kind);
  info.states = StatesOf(*w, kind, info.role);
  info.screen = WindowScreenRect(w->self);
  if (kind == WindowKind::Edit || kind == WindowKind::ComboBox) info.labelledBy = LabelOf(*w);
  if (kind == WindowKind::Edit) DescribeEdit(w->self, info);
  if (kind == WindowKind::ComboBox) DescribeCombo(w->self, info);
  if (kind == WindowKind::Button && info.role != Role::GroupBox) info.actions = {"click"};
  return true;
}

// A window being destroyed has lost its children already, or is about to
// (its control's state, its menu, the parts its procedure no longer lists).
std::vector<NodeId> WindowChildren(NodeId node) {
  const detail::Window* w = detail::LookupWindow(WindowOf(node));
  if (!w || w->destroying || IndexOf(node) != 0) return {};
  std::vector<NodeId> children;
  if (NodeId bar = MenuBarOf(w->self)) children.push_back(bar);
  for (HWND child : w->children) {
    const detail::Window* c = detail::LookupWindow(child);
    if (c && c->visibleFlag()) children.push_back(WindowNode(child));
  }
  switch (KindOfWindow(w->self)) {
    case WindowKind::ComboBox: children.push_back(MakeNode(NodeKind::List, w->self)); break;
    case WindowKind::HelpViewer:
      for (NodeId extra : HelpViewerExtras(w->self)) children.push_back(extra);
      break;
    case WindowKind::Program:
    case WindowKind::Dialog:
      for (NodeId part : TopParts(w->self)) children.push_back(part);
      break;
    default: break;
  }
  return children;
}

NodeId WindowParent(NodeId node) {
  const detail::Window* w = detail::LookupWindow(WindowOf(node));
  if (!w || IndexOf(node) != 0 || !w->isChild()) return 0;
  return WindowNode(w->parent);
}

// A click as the mouse makes it, once the current message has returned:
// what the button does may open a dialog, whose loop must not run inside
// the screen reader's request.
bool ClickWindow(NodeId node, int index) {
  const detail::Window* w = detail::LookupWindow(WindowOf(node));
  if (!w || IndexOf(node) != 0 || index != 0 || KindOfWindow(w->self) != WindowKind::Button) return false;
  if (ButtonRoleOf(*w) == Role::GroupBox || !(WindowStates(w->self) & kEnabled)) return false;
  return PostMessage(w->self, BM_CLICK, 0, 0) != FALSE;
}

bool FocusWindow(NodeId node) {
  const detail::Window* w = detail::LookupWindow(WindowOf(node));
  if (!w || IndexOf(node) != 0) return false;
  HWND hwnd = w->self;
  WindowKind kind = KindOfWindow(hwnd);
  if (!TakesFocus(kind, RoleOf(*w, kind))) return false;
  if ((WindowStates(hwnd) & (kEnabled | kShowing)) != (kEnabled | kShowing)) return false;
  if (kind == WindowKind::Edit) {
    dialog::SetDialogFocus(hwnd);  // selected whole, as Tab leaves it
  } else {
    SetFocus(hwnd);
  }
  return IsWindow(hwnd) && GetFocus() == hwnd;
}

constexpr KindRules kRules{NodeKind::Window, DescribeWindow, WindowChildren, WindowParent, ClickWindow, FocusWindow};

}  // namespace

WindowKind KindOfWindow(HWND hwnd) {
  const detail::Window* w = detail::LookupWindow(hwnd);
  if (!w) return WindowKind::Program;
  if (hwnd == help::HelpViewerWindow()) return WindowKind::HelpViewer;
  for (const ClassEntry& entry : kClasses) {
    if (strcasecmp(entry.name, w->windowClass->name.c_str()) == 0) return entry.kind;
  }
  return WindowKind::Program;
}

NodeId WindowNode(HWND hwnd) { return MakeNode(NodeKind::Window, hwnd); }

const KindRules& WindowRules() { return kRules; }

}  // namespace win::access::host
