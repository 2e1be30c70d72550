// Icons: handles for the program's registered icon pictures.
#include <string>

#include "platform/gdi/icon_table.h"
#include "platform/api/layer.h"
#include "platform/core/layer_state.h"
#include "platform/api/resources.h"

namespace win {

HICON LoadIcon(HINSTANCE, LPCSTR name) {
  // The program names its icons; the system's numbered icons are not used.
  if (!name || reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF) return HICON();
  detail::LayerState& layer = detail::Layer();
  std::string key = CanonicalResourceName(name);
  if (auto it = layer.iconsByName.find(key); it != layer.iconsByName.end()) return it->second;
  const auto* image = static_cast<const Image*>(FindRegisteredResource(ResourceKind::Icon, name));
  if (!image) return HICON();
  HICON icon(layer.icons.Add(image));
  layer.iconsByName[key] = icon;
  return icon;
}

namespace detail {

const Image* FindIconImage(HICON icon) {
  if (!LayerRunning()) return nullptr;
  const Image* const* image = Layer().icons.Find(icon.value);
  return image ? *image : nullptr;
}

}  // namespace detail

}  // namespace win
