// What the host's files share: names in UTF-8 as a label shows them, the
// states every window has, and rectangles on the screen.
#include "platform/access/host_nodes.h"

#include "platform/text/cp1252.h"
#include "platform/text/mnemonic.h"
#include "platform/wm/window.h"

namespace win::access::host {

std::string Utf8(std::string_view cp1252) { return text::ToUtf8(cp1252); }

std::string ShownName(std::string_view label) { return text::ToUtf8(text::ResolvePrefixes(label).text); }

std::uint32_t WindowStates(HWND hwnd) {
  std::uint32_t states = 0;
  if (detail::IsEnabledChain(hwnd)) states |= kEnabled | kSensitive;
  if (detail::IsShowing(hwnd)) states |= kShowing | kVisible;
  return states;
}

RECT ClientToScreenRect(HWND hwnd, RECT client) {
  POINT origin = detail::ClientOriginOnScreen(hwnd);
  OffsetRect(&client, origin.x, origin.y);
  return client;
}

RECT WindowScreenRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

}  // namespace win::access::host
