// Between the layer and the accessibility module. The module is a shared
// library of its own (it alone links ATK, GLib and at-spi2-atk's bridge),
// loaded only when the desktop's accessibility is on; the layer describes
// its windows to it through Host as a tree of nodes and tells it what
// changes. Both sides run on the message loop's thread, except
// Host::Wake. Nothing here names ATK, so the layer builds without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/win_types.h"

namespace win::access {

// A node of the tree: a window, a part a program window draws, a menu
// item, a list item, a link of the help page. The host makes the values;
// 0 is none. A node whose window is gone stays invalid for ever (handles
// carry a generation), so the module can answer for it as defunct.
using NodeId = std::uint64_t;

enum class Role {
  Frame, Dialog, Window,  // top-level: the main window, a dialog, the help viewer or a popup
  Panel, Filler,
  PushButton, ToggleButton, RadioButton, CheckBox, GroupBox,
  Label, Text,            // a static text; an edit field
  ComboBox, List, ListItem,
  MenuBar, Menu, MenuItem, Separator,
  Document, Link,         // the help page and its links
  Table, TableCell,
  StatusBar,
};

enum State : std::uint32_t {
  kEnabled = 1u << 0,
  kSensitive = 1u << 1,
  kFocusable = 1u << 2,
  kFocused = 1u << 3,
  kShowing = 1u << 4,
  kVisible = 1u << 5,
  kChecked = 1u << 6,
  kPressed = 1u << 7,
  kSelected = 1u << 8,
  kSelectable = 1u << 9,
  kActive = 1u << 10,
  kModal = 1u << 11,
  kEditable = 1u << 12,
  kSingleLine = 1u << 13,
  kMultiLine = 1u << 14,
  kExpandable = 1u << 15,
  kExpanded = 1u << 16,
  kCheckable = 1u << 17,
  kReadOnly = 1u << 18,
};

struct NodeInfo {
  Role role = Role::Panel;
  std::string name;         // UTF-8
  std::string description;  // UTF-8
  std::uint32_t states = 0;
  RECT screen;              // on the screen, in logical pixels
  // Text and edit fields, the help page: the whole text, the caret and the
  // selection (character offsets; start == end: none).
  bool hasText = false;
  std::string text;         // UTF-8
  int caret = 0;
  int selectionStart = 0;
  int selectionEnd = 0;
  std::vector<std::string> actions;  // names; index is what DoAction takes
  std::string keyBinding;   // a menu item's mnemonic and shortcut ("<Alt>g;Ctrl+N")
  NodeId labelledBy = 0;
  // A table: its size and header names; a cell: its place.
  int rows = 0;
  int columns = 0;
  std::vector<std::string> rowHeaders;
  std::vector<std::string> columnHeaders;
  int row = -1;
  int column = -1;
};

class Host {
 public:
  virtual ~Host() = default;
  // The top-level windows on the screen, in creation order.
  virtual std::vector<NodeId> Roots() = 0;
  // Empty for a node that is gone.
  virtual std::vector<NodeId> Children(NodeId node) = 0;
  // 0 for a root or a node that is gone.
  virtual NodeId Parent(NodeId node) = 0;
  // False: the node is gone (defunct).
  virtual bool Describe(NodeId node, NodeInfo& info) = 0;
  // What a click, a press of Space or the chosen menu item does.
  virtual bool DoAction(NodeId node, int index) = 0;
  virtual bool GrabFocus(NodeId node) = 0;
  // Edit fields: replace the whole text, or select a range.
  virtual bool SetText(NodeId node, const std::string& utf8) = 0;
  virtual bool SetSelection(NodeId node, int start, int end) = 0;
  // The node that has the keyboard now (a part, item or control), or 0.
  virtual NodeId Focused() = 0;
  // Arms a watch on these descriptors, with this timeout (-1: none), on
  // the layer's watcher thread. When one is ready or the time is up, the
  // loop wakes and calls Module::Dispatch on its own thread; until the
  // next call of WatchDescriptors nothing more is watched.
  struct Descriptor {
    int fd = -1;
    short events = 0;   // poll(2) events
    short revents = 0;  // filled before Dispatch
  };
  virtual void WatchDescriptors(std::vector<Descriptor> descriptors, int timeoutMs) = 0;
  // The results of the last watch, for Dispatch.
  virtual std::vector<Descriptor> ReadyDescriptors() = 0;
};

// What changed, as the layer tells the module.
enum class Change {
  Shown,     // a node (and what is under it) appeared
  Hidden,    // a node disappeared; its parent's children changed
  Destroyed, // a window and everything under it is gone for ever
  Name,      // name, description or text
  States,    // states (checked, enabled, selected, ...)
  // Which children it has, and what they say: for a program window the
  // module reads all its parts again and tells what changed in each
  // (name, states), as NotifyAccessChange asks.
  Children,
  Caret,     // an edit field's caret or selection moved (text unchanged)
};

// A key pressed or released, named as the accessibility bus names keys:
// X's keysym, hardware keycode and modifier mask (0 where unknown), and
// the text it types (UTF-8; empty for a key that types none).
struct Key {
  bool pressed = false;
  std::uint32_t keysym = 0;
  std::uint16_t keycode = 0;
  std::uint16_t modifiers = 0;
  std::uint32_t time = 0;
  std::string text;
};

class Module {
 public:
  virtual ~Module() = default;
  virtual void Changed(NodeId node, Change change) = 0;
  virtual void FocusMoved(NodeId node) = 0;
  virtual void Announce(NodeId node, const std::string& utf8) = 0;
  // Every key, before the program sees it: a screen reader echoes it, or
  // takes it for itself (one of its own commands) and the answer is true;
  // the program then never sees it. Readers may read the tree meanwhile.
  virtual bool KeyEvent(const Key& key) = 0;
  // Called on the loop's thread after a watch armed by the module fired.
  virtual void Dispatch() = 0;
};

// The module's one exported function, declared extern "C" there. Returns nullptr when the bridge
// could not start; the layer then goes on without.
using OpenModuleFunction = Module* (*)(Host* host);
constexpr const char* kOpenModuleSymbol = "vorrel_access_open";
constexpr const char* kModuleFileName = "libvorrel-access.so";

}  // namespace win::access
