// The program's calls for the parts it draws itself (api/win_access.h):
// each passes the news to the module when one runs.
#include "platform/access/access_runtime.h"
#include "platform/access/nodes.h"
#include "platform/api/win_access.h"
#include "platform/text/cp1252.h"

namespace win {

void NotifyAccessFocus(HWND hwnd, int partId) {
  if (access::Module* module = access::TheModule()) {
    module->FocusMoved(partId > 0 ? access::MakeNode(access::NodeKind::Part, hwnd, static_cast<std::uint32_t>(partId))
                                  : access::MakeNode(access::NodeKind::Window, hwnd));
  }
}

void NotifyAccessChange(HWND hwnd) {
  if (access::Module* module = access::TheModule()) {
    module->Changed(access::MakeNode(access::NodeKind::Window, hwnd), access::Change::Children);
  }
}

void AccessAnnounce(HWND hwnd, const char* text) {
  if (!text) return;
  if (access::Module* module = access::TheModule()) {
    module->Announce(access::MakeNode(access::NodeKind::Window, hwnd), text::ToUtf8(text));
  }
}

}  // namespace win
