// Inside the access room: the layer's host answers for each kind of node
// through a table of the functions below, one file per concern. Every
// function takes whatever node it is handed, as the module hands on what
// a screen reader asked: a node that is gone answers false, nothing or 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/access_module.h"
#include "platform/access/nodes.h"
#include "platform/api/win_access.h"
#include "platform/api/win_user.h"

namespace win::access::host {

struct KindRules {
  NodeKind kind;
  bool (*describe)(NodeId node, NodeInfo& info);
  std::vector<NodeId> (*children)(NodeId node);
  NodeId (*parent)(NodeId node);
  bool (*doAction)(NodeId node, int index);
  bool (*grabFocus)(NodeId node);
};

// The rules for a kind; nullptr for a kind byte that names none.
const KindRules* RulesOf(NodeKind kind);

// One table per file.
const KindRules& WindowRules();
const KindRules& PartRules();
const KindRules& MenuBarRules();
const KindRules& MenuRules();
const KindRules& MenuItemRules();
const KindRules& ListRules();
const KindRules& ListItemRules();
const KindRules& HelpPageRules();
const KindRules& LinkRules();
const KindRules& SearchListRules();
const KindRules& SearchMatchRules();

// What a window is, by its class (window_nodes.cpp).
enum class WindowKind { Button, Static, Edit, ComboBox, ComboList, Dialog, HelpViewer, MenuPopup, Program };
// Program for a window that is gone.
WindowKind KindOfWindow(HWND hwnd);
NodeId WindowNode(HWND hwnd);
// A program window's own parts, those of a table (cells) left out
// (part_nodes.cpp); the whole list as the window gives it.
std::vector<NodeId> TopParts(HWND hwnd);
AccessParts ListParts(HWND hwnd);
// The part the window says has the keyboard, or 0.
NodeId FocusedPart(HWND hwnd);
// The edit field's text and selection (edit_nodes.cpp).
void DescribeEdit(HWND hwnd, NodeInfo& info);
bool SetEditText(HWND hwnd, const std::string& utf8);
bool SetEditSelection(HWND hwnd, int start, int end);
// The combo box's selected item, named (combo_nodes.cpp).
void DescribeCombo(HWND hwnd, NodeInfo& info);
// The help viewer's children beside its buttons and search field: its
// page, or while it searches the list of matches (help_nodes.cpp).
std::vector<NodeId> HelpViewerExtras(HWND viewer);
// Where the keyboard is when `focus` is the viewer (its focused link, or
// its page) or its search field (the chosen match); 0 for another window.
NodeId HelpFocus(HWND focus);
// The chosen match while the viewer searches and has matches, or 0
// (help_search_nodes.cpp).
NodeId ChosenMatch(HWND viewer);
// The menu bar of a window, if it shows one (menu_nodes.cpp).
NodeId MenuBarOf(HWND hwnd);
// While a menu runs: its highlighted item, or its highlighted title; 0
// when no menu runs.
NodeId HighlightedMenuNode();
// The hot item of a combo box's dropped list, or 0.
NodeId HotListItem(HWND combo);

// Names and places (node_names.cpp).
std::string Utf8(std::string_view cp1252);
// A label as shown: "&&" one '&', other '&' marks dropped; in UTF-8.
std::string ShownName(std::string_view label);
// Enabled and sensitive while the window and its ancestors are enabled;
// showing and visible while they all are visible.
std::uint32_t WindowStates(HWND hwnd);
RECT ClientToScreenRect(HWND hwnd, RECT client);
RECT WindowScreenRect(HWND hwnd);

}  // namespace win::access::host
