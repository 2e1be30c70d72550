/*
 * Turns the colour roles in the settings into the GDI brushes and pens of the shared drawingSet,
 * and replaces or deletes them. Two tables pair each handle in the set with its role, and both
 * creation and deletion walk them, so a new colour object needs only a member and a table entry.
 * The fonts are not made here, but are deleted with the rest at the end.
 */
#include "ui/color_scheme.h"

#include <utility>

#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"

using namespace win;

DrawingSet drawingSet;

namespace {

struct BrushMember {
  HBRUSH DrawingSet::*brush;
  ColorRole role;
};

struct PenMember {
  HPEN DrawingSet::*pen;
  ColorRole role;
};

// In the order they are made and deleted.
constexpr BrushMember colorBrushes[] = {
    {&DrawingSet::backgroundBrush, ColorRole::Background},
    {&DrawingSet::diceBrush, ColorRole::Dice},
    {&DrawingSet::dotsBrush, ColorRole::DiceDots},
    {&DrawingSet::cardBrush, ColorRole::ScoreCard},
};
constexpr PenMember colorPens[] = {
    {&DrawingSet::dicePen, ColorRole::Dice},
    {&DrawingSet::dotsPen, ColorRole::DiceDots},
    {&DrawingSet::textPen, ColorRole::ScoreCardText},
};

void DeleteColorObjects() {
  for (const BrushMember& m : colorBrushes) DeleteObject(std::exchange(drawingSet.*m.brush, nullptr));
  for (const PenMember& m : colorPens) DeleteObject(std::exchange(drawingSet.*m.pen, nullptr));
}

}  // namespace

// Roles count from 1 and slots from 0: ScoreCardText, role 5, reads slot 4.
COLORREF RoleColor(ColorRole role) {
  const int slot = static_cast<int>(role) - 1;
  int index = settings.colorRole[slot];
  if (index < 0 || index >= PaletteSize) index = DefaultColorRole[slot];
  return Palette[index];
}

// Overwrites the handles without deleting them, so the old objects must be gone first or they
// leak.
void CreateColorObjects() {
  for (const BrushMember& m : colorBrushes) drawingSet.*m.brush = CreateSolidBrush(RoleColor(m.role));
  for (const PenMember& m : colorPens) drawingSet.*m.pen = CreatePen(PS_SOLID, 1, RoleColor(m.role));
}

void RecreateColorObjects(HWND mainWindow) {
  DeleteColorObjects();
  CreateColorObjects();
  // The class still names the deleted brush until this call, so it comes before the repaint, which
  // erases with the class brush.
  SetClassWord(mainWindow, GCW_HBRBACKGROUND, drawingSet.backgroundBrush);
  InvalidateRect(mainWindow, nullptr, TRUE);
  UpdateWindow(mainWindow);
}

void DestroyDrawingSet() {
  // The fallback big font is the system's own and not ours to delete.
  const HFONT bigFont = std::exchange(drawingSet.bigFont, nullptr);
  if (bigFont != HFONT(GetStockObject(SYSTEM_FONT))) DeleteObject(bigFont);
  DeleteObject(std::exchange(drawingSet.smallFont, nullptr));
  DeleteColorObjects();
}

void UseCardTextColors(HDC dc) {
  SetTextColor(dc, RoleColor(ColorRole::ScoreCardText));
  SetBkMode(dc, TRANSPARENT);
}
