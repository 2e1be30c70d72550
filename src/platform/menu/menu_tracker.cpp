/*
 * Runs a window's menu from the first key or press until an item is chosen or the menu is left. An
 * entry function checks the bar, builds a tracker, selects a title and calls Run, whose loop hands
 * input to handlers and dispatches the rest. Handlers don't end the loop themselves: they set
 * done_, which StillRunning reads before the next message. The tracker's destructor closes the
 * popup and clears the running pointer, and only then is the command posted. Messages sent to the
 * owner can run any of its code, so windows and menus are looked up again afterwards.
 */
#include "platform/menu/menu_tracker.h"

#include <array>

#include "platform/access/access_events.h"
#include "platform/api/keys.h"
#include "platform/menu/menu_bar.h"
#include "platform/menu/menu_keys.h"
#include "platform/menu/menu_popup.h"
#include "platform/menu/menu_text.h"
#include "platform/core/layer_state.h"
#include "platform/core/quit_request.h"

namespace win::detail {

namespace {

// One menu runs at a time.
struct RunningMenu {
  // Points to a tracker on the stack of TrackMenuByKey or TrackMenuByMouse; the tracker sets it
  // when made and clears it when destroyed.
  MenuTracker* tracker = nullptr;
};

MenuTracker*& Running() { return RoomRecord<RunningMenu>().tracker; }

// A title of the bar that can open: the window's bar, showing, enabled
// and active, with no menu running yet.
HMENU BarToTrack(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  // Refusing while a tracker runs keeps a second one from overwriting the running pointer.
  if (Running() || !w || w->menuBarHeight == 0 || !IsShowing(hwnd) || !IsEnabledChain(hwnd) ||
      GetActiveWindow() != hwnd)
    return HMENU();
  HMENU bar = WindowMenu(*w);
  const Menu* menu = LookupMenu(bar);
  return menu && !menu->items.empty() ? bar : HMENU();
}

// The chosen item's command, once the menu has closed.
void PostCommand(HWND hwnd, std::optional<WORD> chosen) {
  if (chosen && IsWindow(hwnd)) PostMessage(hwnd, WM_COMMAND, *chosen, 0);
}

void SetHilite(Menu* menu, int index, bool on) {
  if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size()) return;
  UINT& flags = menu->items[static_cast<std::size_t>(index)].flags;
  flags = on ? flags | MF_HILITE : flags & ~MF_HILITE;
}

}  // namespace

void TrackMenuByKey(HWND hwnd, char mnemonic) {
  HMENU bar = BarToTrack(hwnd);
  if (!bar) return;
  // Without a letter the first title is taken; it exists, since BarToTrack refuses an empty bar.
  int title = mnemonic ? FindMnemonic(*LookupMenu(bar), mnemonic) : 0;
  if (title < 0) {
    MessageBeep(0);
    return;
  }
  std::optional<WORD> chosen;
  {
    // The inner block ends the tracker before PostCommand, so the window gets WM_EXITMENULOOP
    // ahead of its command. SelectTitle must come before Run, because title_ starts at -1 and
    // OpenPopup uses it as an index.
    MenuTracker tracker(hwnd, bar);
    tracker.SelectTitle(title, mnemonic != 0, true);
    chosen = tracker.Run();
  }
  PostCommand(hwnd, chosen);
}

void TrackMenuByMouse(HWND hwnd, POINT screen) {
  HMENU bar = BarToTrack(hwnd);
  int title = bar ? TitleAtScreenPoint(hwnd, screen) : -1;
  if (title < 0) return;
  std::optional<WORD> chosen;
  {
    MenuTracker tracker(hwnd, bar);
    // Marks the button as held, since the press that started the menu never went through
    // ButtonDown. Without it, dragging off the menu and releasing would not close it.
    tracker.PressButton();
    tracker.SelectTitle(title, true, false);
    chosen = tracker.Run();
  }
  PostCommand(hwnd, chosen);
}

void CancelMenu(HWND hwnd) {
  if (!Running() || Running()->owner() != hwnd) return;
  // Only sets the flag; the popup stays up until Run returns and the tracker is destroyed.
  Running()->Cancel();
  // The loop may be waiting for input: a message wakes it to see.
  PostMessage(hwnd, WM_NULL, 0, 0);
}

HWND TrackedPopup() { return Running() ? Running()->popup() : HWND(); }

MenuTracker::MenuTracker(HWND owner, HMENU bar) : owner_(owner), bar_(bar) {
  // Set before the messages are sent, so that a handler which calls CancelMenu reaches this
  // tracker.
  Running() = this;
  SendMessage(owner_, WM_ENTERMENULOOP, FALSE, 0);
  SendMessage(owner_, WM_INITMENU, MenuWord(bar_), 0);
}

// The highlight goes before the bar is drawn again, or the title would still look selected.
// WM_EXITMENULOOP comes last, when no menu counts as running any more.
MenuTracker::~MenuTracker() {
  ClosePopup();
  SetHilite(Bar(), title_, false);
  if (IsWindow(owner_)) DrawMenuBar(owner_);
  Running() = nullptr;
  access::NotifyMenuClosed();
  if (IsWindow(owner_)) SendMessage(owner_, WM_EXITMENULOOP, FALSE, 0);
}

// Checked before each message and again after WM_INITMENUPOPUP. The menu ends by itself when its
// window is hidden, disabled, destroyed or no longer active, or when the bar's menu is destroyed.
bool MenuTracker::StillRunning() const {
  return !done_ && !QuitRequested() && IsWindow(owner_) && IsShowing(owner_) && IsEnabledChain(owner_) &&
         GetActiveWindow() == owner_ && Bar();
}

std::optional<WORD> MenuTracker::Run() {
  MSG msg;
  NestedLoop nested;
  while (StillRunning()) {
    if (!GetMessage(&msg, HWND(), 0, 0)) {
      // GetMessage has taken the quit message off the queue; it is posted again so that the outer
      // loop ends too.
      PostQuitMessage(msg.wParam);
      break;
    }
    if (!TakeInput(msg)) DispatchMessage(&msg);
  }
  return chosen_;
}

bool MenuTracker::TakeInput(MSG& msg) {
  struct InputRule {
    UINT message;
    void (MenuTracker::*handle)(const MSG&);
  };
  // A message listed here never reaches a window while the menu runs. The right and middle buttons
  // are listed with Ignore just to be swallowed.
  static constexpr std::array<InputRule, 17> kInput{{
      {WM_KEYDOWN, &MenuTracker::KeyDown},
      {WM_SYSKEYDOWN, &MenuTracker::KeyDown},
      {WM_KEYUP, &MenuTracker::KeyUp},
      {WM_SYSKEYUP, &MenuTracker::KeyUp},
      {WM_CHAR, &MenuTracker::Character},
      {WM_SYSCHAR, &MenuTracker::Character},
      {WM_MOUSEMOVE, &MenuTracker::MouseMove},
      {WM_NCMOUSEMOVE, &MenuTracker::MouseMove},
      {WM_LBUTTONDOWN, &MenuTracker::ButtonDown},
      {WM_LBUTTONDBLCLK, &MenuTracker::ButtonDown},
      {WM_NCLBUTTONDOWN, &MenuTracker::ButtonDown},
      {WM_LBUTTONUP, &MenuTracker::ButtonUp},
      {WM_NCLBUTTONUP, &MenuTracker::ButtonUp},
      {WM_RBUTTONDOWN, &MenuTracker::Ignore},
      {WM_RBUTTONUP, &MenuTracker::Ignore},
      {WM_MBUTTONDOWN, &MenuTracker::Ignore},
      {WM_MBUTTONUP, &MenuTracker::Ignore},
  }};
  for (const InputRule& rule : kInput) {
    if (rule.message != msg.message) continue;
    (this->*rule.handle)(msg);
    return true;
  }
  return false;
}

void MenuTracker::KeyDown(const MSG& msg) {
  struct KeyRule {
    int key;
    void (MenuTracker::*action)();
    bool repeats;  // auto-repeated presses act too
  };
  static constexpr std::array<KeyRule, 8> kKeys{{
      {VK_LEFT, &MenuTracker::PreviousTitle, true},
      {VK_RIGHT, &MenuTracker::NextTitle, true},
      {VK_UP, &MenuTracker::PreviousItem, true},
      {VK_DOWN, &MenuTracker::NextItem, true},
      {VK_RETURN, &MenuTracker::Enter, true},
      {VK_ESCAPE, &MenuTracker::Escape, false},
      {VK_MENU, &MenuTracker::Leave, false},
      {VK_F10, &MenuTracker::Leave, false},
  }};
  // Bit 30 of lParam tells that the key was already down. Held keys therefore don't act twice
  // where that would hurt: an Escape that closed the popup doesn't go on to leave the menu, and a
  // held F10 doesn't close the menu it opened.
  constexpr LPARAM kWasDown = 1 << 30;
  // Letters reach Character as the characters they type.
  TranslateMessage(&msg);
  for (const KeyRule& rule : kKeys) {
    if (rule.key == msg.wParam && (rule.repeats || !(msg.lParam & kWasDown))) (this->*rule.action)();
  }
}

void MenuTracker::KeyUp(const MSG& msg) {
  // enterHeld_ is cleared when the selection moves or the popup closes, so a release after that
  // chooses nothing.
  if (msg.wParam == VK_RETURN && enterHeld_) Choose(item_);
}

void MenuTracker::Character(const MSG& msg) {
  auto c = static_cast<char>(msg.wParam);
  // Enter, Escape and the other control characters are keys here.
  if (static_cast<unsigned char>(c) <= ' ') return;
  if (!popup_) {
    int title = FindMnemonic(*Bar(), c);
    if (title < 0) return MessageBeep(0);
    return SelectTitle(title, true, true);
  }
  const Menu* popup = Popup();
  int item = popup ? FindMnemonic(*popup, c) : -1;
  // The first item with the letter decides; if it is greyed or disabled this beeps and does not
  // look for a later one.
  if (item < 0 || !IsChoosable(popup->items[static_cast<std::size_t>(item)])) return MessageBeep(0);
  SelectItem(item);
  Choose(item);
}

void MenuTracker::MouseMove(const MSG& msg) {
  int title = TitleAtScreenPoint(owner_, msg.pt);
  if (title >= 0) {
    // With no popup open and no button held, moving over the bar changes nothing, so a title
    // selected by F10 stays selected.
    if (title != title_ && (popup_ || buttonDown_)) SelectTitle(title, true, false);
    return;
  }
  if (!InPopup(msg.pt)) return;
  int item = ItemAtScreenPoint(popup_, msg.pt);
  const Menu* popup = Popup();
  bool choosable = popup && item >= 0 && IsChoosable(popup->items[static_cast<std::size_t>(item)]);
  // Over a separator or a greyed item the selection is dropped; outside the popup, above, it is
  // kept.
  SelectItem(choosable ? item : -1);
}

void MenuTracker::ButtonDown(const MSG& msg) {
  int title = TitleAtScreenPoint(owner_, msg.pt);
  if (title < 0 && !InPopup(msg.pt)) return Leave();
  buttonDown_ = true;
  // A press inside the popup only selects; ButtonUp does the choosing.
  if (title < 0) return MouseMove(msg);
  // A press on the open title closes the menu, as it opened it.
  if (title == title_ && popup_) return Leave();
  SelectTitle(title, true, false);
}

void MenuTracker::ButtonUp(const MSG& msg) {
  // Kept before the flag is cleared, since the test below needs to know whether a press came
  // first.
  bool dragged = buttonDown_;
  buttonDown_ = false;
  // Released on a title, the menu stays open, so a click works as well as a drag.
  if (TitleAtScreenPoint(owner_, msg.pt) >= 0) return;
  if (!InPopup(msg.pt)) {
    // Pressed on a title and released away from the menu.
    if (dragged) Leave();
    return;
  }
  MouseMove(msg);
  // Nothing is selected over a separator or a greyed item, and the menu then stays open.
  if (item_ >= 0) Choose(item_);
}

void MenuTracker::SelectTitle(int title, bool open, bool selectFirst) {
  // Closed even when the title stays the same, so the popup opens afresh. It also has to go while
  // title_ still names the title it belongs to.
  ClosePopup();
  if (title != title_) {
    SetHilite(Bar(), title_, false);
    title_ = title;
    SetHilite(Bar(), title_, true);
    if (IsWindow(owner_)) DrawMenuBar(owner_);
  }
  if (open) OpenPopup(selectFirst);
  access::NotifyMenuHighlight();
}

void MenuTracker::StepTitle(int step) {
  int count = static_cast<int>(Bar()->items.size());
  // Adding count keeps the remainder from going negative: with 3 titles, one step left of title 0
  // is (-1 + 3) % 3 = 2. A popup opens only if one was open before.
  SelectTitle(((title_ + step) % count + count) % count, popup_ != HWND(), true);
}

// Up and Down open the popup; inside it they go round its choosable items.
void MenuTracker::StepItem(int step) {
  if (!popup_) return OpenPopup(true);
  const Menu* popup = Popup();
  int count = popup ? static_cast<int>(popup->items.size()) : 0;
  // With nothing selected, Down starts before the first item and Up after the last: of 4 items,
  // Down tries 0 first and Up tries 3.
  int from = item_ >= 0 ? item_ : (step > 0 ? -1 : count);
  // The last round comes back to the starting item, so a lone choosable item stays selected. With
  // none choosable the selection doesn't change.
  for (int i = 1; i <= count; ++i) {
    int candidate = ((from + i * step) % count + count) % count;
    if (IsChoosable(popup->items[static_cast<std::size_t>(candidate)])) return SelectItem(candidate);
  }
}

void MenuTracker::Enter() {
  if (!popup_) return OpenPopup(true);
  enterHeld_ = item_ >= 0;
}

// The first Escape closes the popup and leaves its title selected; the next one leaves the menu.
void MenuTracker::Escape() {
  if (!popup_) return Leave();
  ClosePopup();
  access::NotifyMenuHighlight();
}

void MenuTracker::OpenPopup(bool selectFirst) {
  const Menu* bar = Bar();
  HMENU menu = bar ? bar->items[static_cast<std::size_t>(title_)].popup : HMENU();
  if (!LookupMenu(menu)) return;
  // Sent before the window is made, so that items the program greys or checks now are drawn that
  // way and skipped by StepItem.
  SendMessage(owner_, WM_INITMENUPOPUP, MenuWord(menu), MAKELONG(static_cast<WORD>(title_), 0));
  // The handler may have ended the menu or destroyed this popup's menu.
  if (!StillRunning() || !LookupMenu(menu)) return;
  popupMenu_ = menu;
  popup_ = OpenPopupWindow(owner_, menu, TitleOnScreen(owner_, title_));
  if (popup_ && selectFirst) StepItem(1);
}

void MenuTracker::ClosePopup() {
  // Must come before popupMenu_ is cleared, because Popup() looks the menu up through it. The
  // highlight is kept in the menu's record, which outlives the window, and would show again at the
  // next opening.
  SetHilite(Popup(), item_, false);
  if (IsWindow(popup_)) DestroyWindow(popup_);
  popup_ = HWND();
  popupMenu_ = HMENU();
  item_ = -1;
  enterHeld_ = false;
}

void MenuTracker::SelectItem(int item) {
  // Small mouse moves over the same item end here, so they neither redraw it nor cancel a held
  // Enter.
  if (item == item_) return;
  SetHilite(Popup(), item_, false);
  RedrawItem(popup_, item_);
  item_ = item;
  enterHeld_ = false;
  SetHilite(Popup(), item_, true);
  RedrawItem(popup_, item_);
  access::NotifyMenuHighlight();
}

void MenuTracker::Choose(int item) {
  const Menu* popup = Popup();
  // Tested again because the item's flags may have changed since it was selected.
  if (!popup || item < 0 || !IsChoosable(popup->items[static_cast<std::size_t>(item)])) return;
  chosen_ = popup->items[static_cast<std::size_t>(item)].id;
  done_ = true;
}

bool MenuTracker::InPopup(POINT screen) const {
  RECT r;
  return IsWindow(popup_) && GetWindowRect(popup_, &r) && PtInRect(&r, screen);
}

}  // namespace win::detail
