// How the Colors dialog draws an item of its colour lists: a swatch of the
// item's colour inside two one-pixel rings, the inner one black on the
// selected item, the outer one grey on the item with the focus; a ring
// that marks nothing takes the window's colour.
#pragma once

#include "platform/api/win_combo.h"

// The whole item: swatch and both rings.
void DrawColorItem(const win::DRAWITEMSTRUCT& item);
// The inner ring, one pixel inside the item's rectangle.
void DrawSelectionFrame(const win::DRAWITEMSTRUCT& item);
// The outer ring, along the item's rectangle.
void DrawFocusFrame(const win::DRAWITEMSTRUCT& item);
