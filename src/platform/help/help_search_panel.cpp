// The search panel: an edit field over the filtered keyword list. The
// field keeps the focus; its arrows, Enter and Escape work the list.
#include <algorithm>
#include <cassert>

#include "platform/access/access_events.h"
#include "platform/core/layer_state.h"
#include "platform/help/help_viewer_state.h"
#include "platform/api/keys.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_message_table.h"

namespace win::help::detail {

namespace {

void RedrawList(const ViewerState& v) {
  RECT area = TextArea(v);
  area.top = kListTop;
  InvalidateRect(v.hwnd, &area, FALSE);
}

// The edit class's own procedure, kept apart from the viewer's state: the
// field still gets its WM_DESTROY after the viewer's state is gone.
struct SearchField {
  WNDPROC editProc = nullptr;
};

WNDPROC& EditProc() { return win::detail::RoomRecord<SearchField>().editProc; }

using FieldHandler = LRESULT (*)(HWND, ViewerState&, WPARAM, LPARAM);

LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProc(EditProc(), hwnd, message, wParam, lParam);
}

// The arrows move the list's selection; other keys edit the text.
LRESULT OnKeyDown(HWND hwnd, ViewerState& v, WPARAM wParam, LPARAM lParam) {
  int rows = std::max(1, ListRows(v));
  switch (wParam) {
    case VK_UP: MoveSelection(v, -1); return 0;
    case VK_DOWN: MoveSelection(v, 1); return 0;
    case VK_PRIOR: MoveSelection(v, -rows); return 0;
    case VK_NEXT: MoveSelection(v, rows); return 0;
    // The field is destroyed on the way: not inside its own procedure.
    case VK_RETURN: PostMessage(v.hwnd, kSearchDone, v.selected, 0); return 0;
    case VK_ESCAPE: PostMessage(v.hwnd, kSearchDone, kNoMatch, 0); return 0;
    default: return PassOn(hwnd, WM_KEYDOWN, wParam, lParam);
  }
}

// The viewer's buttons answer Alt and their letters.
LRESULT OnSysChar(HWND, ViewerState& v, WPARAM wParam, LPARAM lParam) {
  return SendMessage(v.hwnd, WM_SYSCHAR, wParam, lParam);
}

// Enter and Escape also type a character, which the field must not see.
LRESULT OnChar(HWND hwnd, ViewerState&, WPARAM wParam, LPARAM lParam) {
  if (wParam == '\r' || wParam == 0x1B) return 0;
  return PassOn(hwnd, WM_CHAR, wParam, lParam);
}

constexpr HandlerEntry<FieldHandler> kFieldHandlers[] = {
    {WM_KEYDOWN, OnKeyDown},
    {WM_SYSCHAR, OnSysChar},
    {WM_CHAR, OnChar},
};

LRESULT SearchEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  assert(EditProc());
  ViewerState* v = Viewer();
  const FieldHandler handle = v && v->edit == hwnd ? FindHandler(kFieldHandlers, message) : nullptr;
  if (!handle) return PassOn(hwnd, message, wParam, lParam);
  return handle(hwnd, *v, wParam, lParam);
}

}  // namespace

int ListRows(const ViewerState& v) {
  RECT area = TextArea(v);
  return std::max(0, static_cast<int>(area.bottom - 8 - kListTop - 2) / v.metrics.lineHeight);
}

void OpenSearch(ViewerState& v, std::string_view typed) {
  if (!v.searching) {
    RECT area = TextArea(v);
    v.edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, area.left + 6,
                          kBarHeight + 8, area.right - area.left - 12, kEditHeight, v.hwnd,
                          HMENU(static_cast<std::uint32_t>(kSearchEdit)), HINSTANCE(), nullptr);
    EditProc() = SetWindowLong(v.edit, GWL_WNDPROC, SearchEditProc);
    SendMessage(v.edit, WM_SETFONT, FontWord(v.fonts[0]), 0);
    v.searching = true;
  }
  std::string text(typed);
  SetWindowText(v.edit, text.c_str());
  SendMessage(v.edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  Refilter(v);
  SetFocus(v.edit);
  InvalidateRect(v.hwnd, nullptr, FALSE);
  access::NotifyHelpPage(v.hwnd);
}

void CloseSearch(ViewerState& v) {
  if (!v.searching) return;
  v.searching = false;
  DestroyWindow(v.edit);
  v.edit = HWND();
  SetFocus(v.hwnd);
  InvalidateRect(v.hwnd, nullptr, FALSE);
  access::NotifyHelpPage(v.hwnd);
}

void Refilter(ViewerState& v) {
  if (!v.searching) return;
  char typed[128] = {};
  GetWindowText(v.edit, typed, sizeof typed);
  v.matches = FilterKeywords(v.index, typed);
  v.selected = 0;
  v.listTop = 0;
  RedrawList(v);
  access::NotifyHelpPage(v.hwnd);
}

void MoveSelection(ViewerState& v, int delta) {
  if (v.matches.empty()) return;
  v.selected = std::clamp(v.selected + delta, 0, static_cast<int>(v.matches.size()) - 1);
  int rows = std::max(1, ListRows(v));
  if (v.selected < v.listTop) v.listTop = v.selected;
  if (v.selected >= v.listTop + rows) v.listTop = v.selected - rows + 1;
  RedrawList(v);
  access::NotifyHelpFocus(v.hwnd);
}

void ChooseMatch(ViewerState& v, int match) {
  if (match < 0 || match >= static_cast<int>(v.matches.size())) return;
  int topic = v.index[v.matches[match]].topic;
  CloseSearch(v);
  GoToTopic(v, topic, topic != v.topic);
}

}  // namespace win::help::detail
