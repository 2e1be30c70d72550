// Inside the layer: what an item's text holds: the label with its '&'
// mnemonic, and after a tab the key name shown at the right edge.
#pragma once

#include <string>
#include <string_view>

#include "platform/menu/menu_table.h"
#include "platform/api/win_gdi.h"

namespace win::detail {

struct ItemText {
  std::string_view label;    // '&' marks included
  std::string_view keyName;  // empty without a tab
};
ItemText SplitItemText(std::string_view text);

// The label as shown, its '&' marks resolved.
std::string ShownLabel(std::string_view label);

// The first item whose label's mnemonic is `c`, ignoring case; -1 when
// none has it.
int FindMnemonic(const Menu& menu, char c);

// The width of a label as shown, in the DC's font.
int LabelWidth(HDC dc, std::string_view label);

// An information context of the display with the system font selected,
// for measuring before anything is drawn.
class MeasuringDc {
 public:
  MeasuringDc() : dc_(CreateIC("DISPLAY", nullptr, nullptr, nullptr)) {}
  ~MeasuringDc() { DeleteDC(dc_); }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace win::detail
