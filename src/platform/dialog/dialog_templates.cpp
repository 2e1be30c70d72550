// The registry of dialog templates and the conversion of their dialog
// units to pixels.
#include <cstdint>
#include <string>

#include "platform/dialog/dialog_manager.h"
#include "platform/api/resources.h"

namespace win {

void RegisterDialogTemplate(std::string_view name, const DialogTemplate& dialogTemplate) {
  RegisterResource(ResourceKind::Dialog, name, &dialogTemplate);
}

namespace dialog {

namespace {

bool IsNumbered(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

}  // namespace

const DialogTemplate* FindDialogTemplate(LPCSTR name) {
  std::string key = IsNumbered(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name)).insert(0, 1, '#') : name;
  return static_cast<const DialogTemplate*>(FindRegisteredResource(ResourceKind::Dialog, key));
}

// Each value converts on its own, truncating, so a control's size does not
// depend on its position.
RECT UnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy) {
  int left = x * units.x / 4;
  int top = y * units.y / 8;
  return RECT{left, top, left + cx * units.x / 4, top + cy * units.y / 8};
}

}  // namespace dialog

}  // namespace win
