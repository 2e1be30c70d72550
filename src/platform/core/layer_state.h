// Inside the layer: everything the layer keeps between calls, in one
// record that InitLayer makes and ShutdownLayer throws away. What outlives
// a session holds no handle: the program's registered resources (constant
// tables, like an executable's), the opened fonts and their glyphs (pure
// functions of the faces, costly to make again) and the settings files'
// locks (they belong to the process).
#pragma once

#include <atomic>
#include <bitset>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/access/access_module.h"
#include "platform/backend/backend.h"
#include "platform/core/handle_table.h"
#include "platform/gdi/gdi_state.h"
#include "platform/wm/window.h"

namespace win::detail {

struct Timer {
  HWND hwnd;
  UINT id = 0;
  UINT interval = 0;
  DWORD due = 0;  // tick count; compared by signed difference, so it wraps
};

// A backend event waiting to become a message. Events the layer makes
// itself (SetCursorPos) are forced through even when nothing moved.
struct PendingInput {
  BackendEvent event;
  bool synthetic = false;
};

struct InputState {
  std::deque<PendingInput> events;
  std::optional<MSG> peeked;  // an input message that PeekMessage left
  POINT cursorPos;            // screen coordinates, the logical pointer
  // Where SetCursorPos warped the pointer since the last real motion; the
  // echo of a warp can come back after later warps.
  std::deque<POINT> warpTargets;
  WPARAM buttons = 0;         // MK_ flags of the mouse buttons held
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  std::bitset<256> keysDown;
  // The characters the last key-down typed, for TranslateMessage.
  std::string keyText;
  WPARAM keyTextVk = 0;
  // The last button press, to recognise a double click.
  HWND lastClickWindow;
  UINT lastClickMessage = 0;
  DWORD lastClickTime = 0;
  POINT lastClickPos;
};

struct ModalFrame {
  HWND dialog;
  bool ended = false;
  int result = 0;
};

// A quit request from the desktop (see quit_request.h): waiting while
// nested loops unwind, then closing the windows.
enum class QuitRequest { None, Waiting, Closing };

struct LayerState {
  std::unique_ptr<Backend> backend;
  HandleTable<std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevels;  // in creation order
  std::vector<std::unique_ptr<WindowClass>> classes;

  std::deque<MSG> posted;
  // The layer runs on the thread that started it. Messages another thread
  // posts wait here, under the lock, until the loop takes them in; the
  // flag spares the loop the lock while there are none.
  std::thread::id loopThread = std::this_thread::get_id();
  std::mutex otherThreadsLock;
  std::vector<MSG> otherThreadsPosts;
  std::atomic<bool> otherThreadsPosted = false;
  bool quitPending = false;
  int quitCode = 0;
  std::vector<Timer> timers;
  InputState input;
  std::vector<ModalFrame> modalFrames;  // innermost last
  QuitRequest quitRequest = QuitRequest::None;
  int nestedLoops = 0;  // modal dialogs, menus and dropped lists running

  HWND focus;
  HWND active;
  HWND capture;

  HandleTable<const Image*> cursors;
  std::map<std::string, HCURSOR> cursorsByName;
  HCURSOR currentCursor;
  int cursorShowCount = 0;
  HandleTable<const Image*> icons;
  std::map<std::string, HICON> iconsByName;

  std::vector<void*> lParamPointers;  // innermost last (LParamPointer)
  // The accessibility module while it runs (owned by the access room),
  // kept here so that telling it of a change costs one check when off.
  access::Module* accessModule = nullptr;
  GdiRecord gdi;
  // The records of the rooms above this one (controls, dialogs, menus,
  // help), by type, each made at its first use in the session.
  std::unordered_map<std::type_index, std::shared_ptr<void>> rooms;
};

// The running layer's state; the layer must be running.
LayerState& Layer();

// A room's record in the running layer. T is a type of that room's own,
// so no two rooms share a record.
template <typename T>
T& RoomRecord() {
  std::shared_ptr<void>& record = Layer().rooms[std::type_index(typeid(T))];
  if (!record) record = std::make_shared<T>();
  return *static_cast<T*>(record.get());
}

}  // namespace win::detail
