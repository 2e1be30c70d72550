#include "dialogs/colors_dialog.h"

#include <cassert>

#include "dialogs/color_items.h"
#include "platform/api/win_access.h"
#include "platform/api/win_combo.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_message_table.h"
#include "res/resource_ids.h"
#include "storage/settings.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

constexpr UINT ColorItemHeight = 16;

// Slots count the colour roles from 0.
HWND ColorList(HWND dialog, int slot) { return GetDlgItem(dialog, FirstColorList + slot); }

BOOL OnMeasureItem(HWND, WPARAM, LPARAM lParam) {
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

BOOL OnDrawItem(HWND, WPARAM, LPARAM lParam) {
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
BOOL OnInitDialog(HWND dialog, WPARAM, LPARAM) {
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

// The lists show colours only; a screen reader asks the dialog for their
// names (wParam: the list's id).
BOOL OnAccessParts(HWND, WPARAM listId, LPARAM lParam) {
  AccessParts* parts = LParamTo<AccessParts>(lParam);
  if (!parts || listId < FirstColorList || listId >= FirstColorList + ColorRoleCount) return FALSE;
  for (int index = 0; index < PaletteSize; ++index) {
    AccessPart item;
    item.id = index + 1;
    item.name = PaletteNames[index];
    parts->parts.push_back(item);
  }
  return TRUE;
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

void Cancel(HWND dialog) { EndDialog(dialog, 0); }

// The lists' own notifications change nothing but their selections.
constexpr HandlerEntry<DialogCommand> Commands[] = {
    {IDOK, ApplyColors},
    {IDCANCEL, Cancel},
};

constexpr HandlerEntry<DialogHandler> Handlers[] = {
    {WM_MEASUREITEM, OnMeasureItem},
    {WM_DRAWITEM, OnDrawItem},
    {WM_INITDIALOG, OnInitDialog},
    {WM_ACCESSPARTS, OnAccessParts},
};

}  // namespace

BOOL VLCOLORWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleDialogMessage(Handlers, Commands, dialog, message, wParam, lParam);
}
