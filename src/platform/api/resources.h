// The program's named resources (icons, cursors; menus and dialog
// templates join them), registered from res/ at start-up and found by the
// loading calls. Names match without regard to case; registering a name
// again replaces the earlier entry. The data must outlive the program's
// use of it: res/ registers tables with static storage.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/wm/surface.h"

namespace win {

enum class ResourceKind { Icon, Cursor, Dialog, Menu };

void RegisterResource(ResourceKind kind, std::string_view name, const void* data);
// The form in which names are compared.
std::string CanonicalResourceName(std::string_view name);
// nullptr when nothing of that kind has the name.
const void* FindRegisteredResource(ResourceKind kind, std::string_view name);

inline void RegisterIcon(std::string_view name, const Image& image) {
  RegisterResource(ResourceKind::Icon, name, &image);
}
inline void RegisterCursor(std::string_view name, const Image& image) {
  RegisterResource(ResourceKind::Cursor, name, &image);
}

// A picture drawn as rows of characters: '.' transparent, '#' black,
// 'o' white.
Image ImageFromRows(std::initializer_list<std::string_view> rows, POINT hotSpot = {});

}  // namespace win
