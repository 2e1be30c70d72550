#include "dialogs/colors_dialog.h"

#include <cassert>

#include "dialogs/color_items.h"
#include "platform/api/win_combo.h"
#include "platform/api/win_dialogs.h"
#include "storage/settings.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

// The list of role r has the id 99 + r; slots count the roles from 0.
constexpr int FirstColorList = 100;
constexpr UINT ColorItemHeight = 16;

HWND ColorList(HWND dialog, int slot) { return GetDlgItem(dialog, FirstColorList + slot); }

BOOL OnMeasureItem(LPARAM lParam) {
  if (MEASUREITEMSTRUCT* measure = LParamTo<MEASUREITEMSTRUCT>(lParam)) measure->itemHeight = ColorItemHeight;
  return TRUE;
}

struct ItemDrawing {
  UINT action;
  void (*draw)(const DRAWITEMSTRUCT&);
};

constexpr ItemDrawing ItemDrawings[] = {
    {ODA_DRAWENTIRE, DrawColorItem},
    {ODA_SELECT, DrawSelectionFrame},
    {ODA_FOCUS, DrawFocusFrame},
};

BOOL OnDrawItem(LPARAM lParam) {
  const DRAWITEMSTRUCT* item = LParamTo<const DRAWITEMSTRUCT>(lParam);
  if (!item) return TRUE;
  // A list without a selection still shows whether it has the focus.
  if (item->itemID == -1) {
    DrawFocusFrame(*item);
    return TRUE;
  }
  for (const ItemDrawing& drawing : ItemDrawings) {
    if (drawing.action == item->itemAction) drawing.draw(*item);
  }
  return TRUE;
}

// Each list holds the palette in order, so an item's index is its palette
// index.
BOOL OnInitDialog(HWND dialog) {
  for (COLORREF color : Palette) {
    for (int slot = 0; slot < ColorRoleCount; ++slot)
      SendMessage(ColorList(dialog, slot), CB_ADDSTRING, 0, static_cast<LPARAM>(color));
  }
  for (int slot = 0; slot < ColorRoleCount; ++slot) {
    const int index = settings.colorRole[slot];
    assert(index >= 0 && index < PaletteSize && "loading brings every role into the palette");
    SendMessage(ColorList(dialog, slot), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  SetFocus(ColorList(dialog, 0));
  return FALSE;
}

// The dialog is ended first but stays on the screen until this returns,
// with the wait cursor, while the board is repainted in the new colours.
void ApplyColors(HWND dialog) {
  EndDialog(dialog, 1);
  const HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
  ShowCursor(TRUE);
  for (int slot = 0; slot < ColorRoleCount; ++slot) {
    const LRESULT index = SendMessage(ColorList(dialog, slot), CB_GETCURSEL, 0, 0);
    assert(index >= 0 && index < PaletteSize && "a drop-down list keeps its selection");
    settings.colorRole[slot] = static_cast<std::int16_t>(index);
  }
  RecreateColorObjects(GetParent(dialog));
  SaveColors();
  SetCursor(previous);
  ShowCursor(FALSE);
}

// The lists' own notifications change nothing but their selections.
BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK: ApplyColors(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

BOOL VLCOLORWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: return OnMeasureItem(lParam);
    case WM_DRAWITEM: return OnDrawItem(lParam);
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: return OnCommand(dialog, wParam);
    default: return FALSE;
  }
}
