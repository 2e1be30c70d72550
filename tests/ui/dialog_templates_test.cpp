// The four dialog templates made into dialogs with the real dialog font:
// every text of a template fits the room its control gives it, in width
// and in height.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/dialog/dialog_manager.h"
#include "platform/api/layer.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "res/program_resources.h"

using namespace win;

namespace {

// Pixels of a control that its text cannot use, across and down: the
// focus margins, a button's rings and bevels, a radio button's circle, a
// group box's indent and frame.
struct Room {
  const char* className;
  DWORD kind;  // the BS_ or SS_ type
  int reservedAcross;
  int reservedDown;
};

constexpr Room Rooms[] = {
    {"static", SS_LEFT, 0, 0},
    {"static", SS_CENTER, 0, 0},
    {"static", SS_RIGHT, 0, 0},
    {"button", BS_PUSHBUTTON, 2 * (1 + 2 + 2), 2 * (1 + 2)},
    {"button", BS_DEFPUSHBUTTON, 2 * (2 + 2 + 2), 2 * (2 + 2)},
    {"button", BS_AUTORADIOBUTTON, 12 + 4 + 2 * 1, 0},
    {"button", BS_GROUPBOX, 8 + 2 + 1, 0},
};

const Room* RoomOf(const DialogItem& item) {
  const DWORD kind = item.style & BS_TYPEMASK;
  for (const Room& room : Rooms) {
    if (strcasecmp(room.className, item.className) == 0 && room.kind == kind) return &room;
  }
  return nullptr;
}

// The text as shown: "&x" underlines x, "&&" is one '&'.
std::string Shown(const char* text) {
  std::string shown;
  for (const char* c = text; *c; ++c) {
    if (*c == '&' && c[1] != '\0') ++c;
    shown += *c;
  }
  return shown;
}

struct Measured {
  std::string text;
  SIZE room;
  SIZE needed;
};

std::vector<Measured> measured;
const DialogTemplate* measuring;

// Measures each control's text with the font the dialog gave it, then ends
// the dialog before it shows.
BOOL MeasuringProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  HWND control = GetWindow(dialog, GW_CHILD);
  for (const DialogItem& item : measuring->items) {
    const Room* room = RoomOf(item);
    if (room && *item.text) {
      RECT client;
      GetClientRect(control, &client);
      const HFONT font(static_cast<std::uint32_t>(SendMessage(control, WM_GETFONT, 0, 0)));
      const HDC dc = GetDC(control);
      const std::string shown = Shown(item.text);
      SIZE needed;
      {
        SelectGuard selected(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
        GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(shown.size()), &needed);
      }
      ReleaseDC(control, dc);
      measured.push_back({item.text,
                          {client.right - room->reservedAcross, client.bottom - room->reservedDown},
                          needed});
    }
    control = GetWindow(control, GW_HWNDNEXT);
  }
  EndDialog(dialog, 0);
  return TRUE;
}

TEST(DialogTemplatesTest, EveryTextFitsItsControl) {
  InitLayer(std::make_unique<HeadlessBackend>());
  RegisterProgramResources();
  for (const char* name : {"VLWHO", "VLCOLOR", "VLHISCORE", "VLABOUT"}) {
    SCOPED_TRACE(name);
    measuring = dialog::FindDialogTemplate(name);
    ASSERT_NE(measuring, nullptr);
    measured.clear();
    ASSERT_EQ(DialogBox(HINSTANCE(), name, HWND(), MeasuringProc), 0);
    EXPECT_FALSE(measured.empty());
    for (const Measured& m : measured) {
      EXPECT_LE(m.needed.cx, m.room.cx) << '"' << m.text << "\" is too wide";
      EXPECT_LE(m.needed.cy, m.room.cy) << '"' << m.text << "\" is too high";
    }
  }
  ShutdownLayer();
}

}  // namespace
