#include "platform/controls/control_classes.h"

#include <array>

namespace win::controls {

namespace {

struct ControlClass {
  const char* name;
  WNDPROC proc;
  LPCSTR cursor;
};

const std::array<ControlClass, 3> kClasses{{
    {"button", ButtonProc, IDC_ARROW},
    {"static", StaticProc, IDC_ARROW},
    {"edit", EditProc, IDC_IBEAM},
}};

}  // namespace

// The controls paint their whole rectangle themselves, so the classes
// have no brush; their DCs take the parent's clip.
void RegisterControlClasses() {
  for (const ControlClass& c : kClasses) {
    WNDCLASS wc;
    wc.style = CS_PARENTDC;
    wc.lpfnWndProc = c.proc;
    wc.hCursor = LoadCursor(HINSTANCE(), c.cursor);
    wc.lpszClassName = c.name;
    RegisterClass(&wc);
  }
  RegisterComboClasses();
}

}  // namespace win::controls
