// A fixed tree served through the accessibility module, for the bus test:
// loads the module by path, answers as the layer would and runs its own
// loop over the descriptors the module asks it to watch, until SIGTERM.
// Actions, focus and text changes show in the tree itself (the status
// bar's name says what was done), so the checking script sees them.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/access/access_module.h"

namespace {

using namespace win::access;
using win::RECT;

// The ids start at 1 because 0 stands for no node: it is the parent of the top-level windows and
// the focus before any is set.
enum : NodeId { kFrame = 1, kRoll, kHold, kNameLabel, kNameEntry, kCard, kOnes, kOnesScore, kTwos, kTwosScore,
                kStatus, kDialog, kDialogOk, kDice, kSettings, kCloseSettings };

// A node that is not alive can't be found any more. One that is merely not shown is left out of
// its parent's children but can still be looked up by its id.
struct FakeNode {
  NodeId id;
  NodeId parent;
  NodeInfo info;
  bool alive = true;
  bool shown = true;
};

constexpr std::uint32_t kLive = kEnabled | kSensitive | kShowing | kVisible;
constexpr std::uint32_t kControl = kLive | kFocusable;

NodeInfo Info(Role role, std::string name, std::uint32_t states, RECT screen, std::vector<std::string> actions = {}) {
  NodeInfo info;
  info.role = role;
  info.name = std::move(name);
  info.states = states;
  info.screen = screen;
  info.actions = std::move(actions);
  return info;
}

// Cells are 60 wide and 20 high from (110, 300). Row 1, column 1 covers 170 to 230 and 320 to 340,
// ending at the card's own corner.
NodeInfo Cell(std::string name, int row, int column) {
  NodeInfo info = Info(Role::TableCell, std::move(name), kLive | kSelectable, RECT{110 + 60 * column, 300 + 20 * row,
                                                                                 170 + 60 * column, 320 + 20 * row});
  info.row = row;
  info.column = column;
  return info;
}

std::vector<FakeNode> MakeTree() {
  std::vector<FakeNode> nodes = {
      {kFrame, 0, Info(Role::Frame, "Fake Board", kLive | kActive, RECT{100, 100, 500, 400})},
      {kRoll, kFrame, Info(Role::PushButton, "Roll", kControl, RECT{110, 110, 190, 140}, {"click"})},
      {kHold, kFrame, Info(Role::ToggleButton, "Hold", kControl, RECT{200, 110, 280, 140}, {"press"})},
      {kNameLabel, kFrame, Info(Role::Label, "Name:", kLive, RECT{110, 150, 160, 170})},
      {kNameEntry, kFrame, Info(Role::Text, "", kControl | kEditable | kSingleLine, RECT{170, 150, 300, 170})},
      {kCard, kFrame, Info(Role::Table, "Score card", kLive, RECT{110, 300, 230, 340})},
      {kOnes, kCard, Cell("Ones", 0, 0)},
      {kOnesScore, kCard, Cell("3", 0, 1)},
      {kTwos, kCard, Cell("Twos", 1, 0)},
      {kTwosScore, kCard, Cell("6", 1, 1)},
      {kStatus, kFrame, Info(Role::StatusBar, "Ready", kLive, RECT{100, 380, 500, 400})},
      {kSettings, kFrame, Info(Role::PushButton, "Settings", kControl, RECT{300, 110, 380, 140}, {"click"})},
      {kCloseSettings, kFrame, Info(Role::PushButton, "Close", kControl, RECT{390, 110, 470, 140}, {"click"})},
      {kDialog, 0, Info(Role::Dialog, "Doomed", kLive, RECT{150, 150, 350, 250})},
      {kDialogOk, kDialog, Info(Role::PushButton, "OK", kControl, RECT{200, 200, 260, 230}, {"click"})},
      {kDice, kFrame, Info(Role::Label, "Dice: 3 5 5 2 6", kLive, RECT{110, 200, 300, 220}), true, false},
  };
  // Fills in what Info has no parameters for. The caret of 3 stands behind the last letter of
  // "Ann".
  for (FakeNode& node : nodes) {
    if (node.id == kRoll) node.info.keyBinding = "<Alt>r";
    if (node.id == kNameEntry) {
      node.info.hasText = true;
      node.info.text = "Ann";
      node.info.caret = 3;
      node.info.labelledBy = kNameLabel;
    }
    if (node.id == kCard) {
      node.info.rows = 2;
      node.info.columns = 2;
      node.info.columnHeaders = {"Row", "Score"};
      node.info.rowHeaders = {"Ones", "Twos"};
    }
  }
  return nodes;
}

// Requests reach the overrides while RunOnce is in the module's Dispatch. They change nodes_ first
// and notify the module afterwards, so a question the module asks in reply sees the new state.
class FakeHost final : public Host {
 public:
  FakeHost() : nodes_(MakeTree()) {}
  // The module is opened with the host and so can't be passed to the host's constructor. Attach
  // must come before the first RunOnce, since the loop and the notifications use module_.
  void Attach(Module* module, int stopFd) {
    module_ = module;
    stopFd_ = stopFd;
  }

  std::vector<NodeId> Roots() override { return ChildrenOf(0); }
  std::vector<NodeId> Children(NodeId node) override { return Find(node) ? ChildrenOf(node) : std::vector<NodeId>{}; }
  NodeId Parent(NodeId node) override {
    FakeNode* found = Find(node);
    return found ? found->parent : 0;
  }
  // For an unknown or destroyed node, info is left untouched and the result is false.
  bool Describe(NodeId node, NodeInfo& info) override {
    FakeNode* found = Find(node);
    if (found) info = found->info;
    return found != nullptr;
  }
  bool DoAction(NodeId node, int index) override {
    FakeNode* found = Find(node);
    if (!found || index < 0 || static_cast<std::size_t>(index) >= found->info.actions.size()) return false;
    // Announced before the effect, so the status bar already names the click on Settings while its
    // modal loop is still running.
    Say("did " + found->info.actions[index] + " on " + found->info.name);
    if (node == kHold) {
      // Both bits start clear and flip together, so checked and pressed agree.
      found->info.states ^= kChecked | kPressed;
      module_->Changed(node, Change::States);
    }
    if (node == kRoll) Roll();
    if (node == kDialogOk) Destroy(kDialog);
    // Returns only when the modal loop ends. The click on Close that ends it arrives as another
    // DoAction from within that loop.
    if (node == kSettings) RunModal();
    if (node == kCloseSettings) modalOpen_ = false;
    return true;
  }
  bool GrabFocus(NodeId node) override {
    FakeNode* found = Find(node);
    if (!found || !(found->info.states & kFocusable)) return false;
    Activate(TopLevelOf(node));
    // The focused node may have been destroyed with its dialog since, in which case there is no
    // state to clear.
    if (FakeNode* old = Find(focused_)) old->info.states &= ~std::uint32_t{kFocused};
    found->info.states |= kFocused;
    focused_ = node;
    module_->FocusMoved(node);
    return true;
  }
  bool SetText(NodeId node, const std::string& utf8) override {
    FakeNode* found = Find(node);
    if (!found || !(found->info.states & kEditable)) return false;
    found->info.text = utf8;
    found->info.caret = static_cast<int>(utf8.size());
    module_->Changed(node, Change::Name);
    return true;
  }
  bool SetSelection(NodeId node, int start, int end) override {
    FakeNode* found = Find(node);
    if (!found || !found->info.hasText) return false;
    found->info.selectionStart = start;
    found->info.selectionEnd = end;
    found->info.caret = end;
    module_->Changed(node, Change::Caret);
    return true;
  }
  NodeId Focused() override { return focused_; }
  // Replaces the whole set, which takes effect at the next wait. A call during Dispatch is
  // harmless to the current round, as RunOnce polls its own copy.
  void WatchDescriptors(std::vector<Descriptor> descriptors, int timeoutMs) override {
    watched_ = std::move(descriptors);
    timeoutMs_ = timeoutMs;
  }
  std::vector<Descriptor> ReadyDescriptors() override { return ready_; }

  // One wait of the loop; false once asked to stop.
  bool RunOnce() {
    // The stop descriptor comes first, so index 0 is the request to stop and the module's
    // descriptors start at 1.
    std::vector<pollfd> fds{{stopFd_, POLLIN, 0}};
    for (const Descriptor& d : watched_) fds.push_back(pollfd{d.fd, d.events, 0});
    int n = poll(fds.data(), fds.size(), timeoutMs_);
    // An interrupted poll returns true, and the next round finds the byte the signal handler
    // wrote. Any other poll error, or something on the stop descriptor, ends the loop.
    if (n < 0 || fds[0].revents) return n < 0 && errno == EINTR;
    ready_.clear();
    for (std::size_t i = 1; i < fds.size(); ++i) ready_.push_back(Descriptor{fds[i].fd, fds[i].events, fds[i].revents});
    // Runs after a timeout too, when no descriptor is ready, so the module gets its turn at the
    // time it asked for.
    module_->Dispatch();
    return true;
  }

 private:
  // The pointer stays valid because nodes_ never grows or shrinks after construction; destroyed
  // nodes are just marked.
  FakeNode* Find(NodeId node) {
    auto found = std::find_if(nodes_.begin(), nodes_.end(), [&](const FakeNode& n) { return n.id == node; });
    return found != nodes_.end() && found->alive ? &*found : nullptr;
  }
  std::vector<NodeId> ChildrenOf(NodeId parent) {
    std::vector<NodeId> children;
    for (const FakeNode& node : nodes_) {
      if (node.alive && node.shown && node.parent == parent) children.push_back(node.id);
    }
    return children;
  }
  void Say(const std::string& what) {
    Find(kStatus)->info.name = what;
    module_->Changed(kStatus, Change::Name);
  }
  NodeId TopLevelOf(NodeId node) {
    while (Parent(node)) node = Parent(node);
    return node;
  }
  // The focus takes its window along, as the window manager would.
  void Activate(NodeId window) {
    for (NodeId root : Roots()) {
      FakeNode* top = Find(root);
      bool active = root == window;
      // A window whose state already fits is passed over, so the module hears of real changes
      // only.
      if (((top->info.states & kActive) != 0) == active) continue;
      top->info.states ^= kActive;
      module_->Changed(root, Change::States);
    }
  }
  // A modal dialog's loop, as DialogBox runs it inside the click, until
  // Close is clicked.
  void RunModal() {
    modalOpen_ = true;
    // A stop request ends this loop as well. Its byte is never read from the pipe, so the outer
    // loop finds it again and stops too.
    while (modalOpen_ && RunOnce()) {
    }
    Say("settings closed");
  }
  // The dice appear, a score changes among the card's parts, and the roll
  // is announced.
  void Roll() {
    Find(kDice)->shown = true;
    module_->Changed(kDice, Change::Shown);
    Find(kTwosScore)->info.name = "12";
    // The change is reported on the card and not on the cell, so the module has to look at the
    // card's parts to find the new score.
    module_->Changed(kCard, Change::Children);
    module_->Announce(kRoll, "Rolled 3 5 5 2 6");
  }
  void Destroy(NodeId root) {
    // Reaches the root and its direct children, which is enough for the dialog and its one button.
    // A deeper tree would need a walk over the levels.
    for (FakeNode& node : nodes_) {
      if (node.id == root || node.parent == root) node.alive = false;
    }
    module_->Changed(root, Change::Destroyed);
  }

  std::vector<FakeNode> nodes_;
  Module* module_ = nullptr;
  int stopFd_ = -1;
  bool modalOpen_ = false;
  NodeId focused_ = 0;
  std::vector<Descriptor> watched_;
  std::vector<Descriptor> ready_;
  // Until the module asks for another timeout, poll waits without limit.
  int timeoutMs_ = -1;
};

int stopPipe[2];

// Writing to a pipe is allowed in a signal handler and wakes the poll in RunOnce, so the loop ends
// in ordinary code and main can clean up.
void OnStop(int) {
  char byte = 0;
  (void)!write(stopPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  // A failed dlopen skips the lookup, and the message below then reports dlerror for whichever
  // step failed.
  auto open = library ? reinterpret_cast<OpenModuleFunction>(dlsym(library, kOpenModuleSymbol)) : nullptr;
  if (!open) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  FakeHost host;
  Module* module = open(&host);
  // Exit status 3 tells a missing bus apart from a usage or loading error, which gives 2.
  if (!module) {
    std::fprintf(stderr, "the module could not reach the accessibility bus\n");
    return 3;
  }
  // The pipe must exist before the handlers are installed, as they write to it.
  if (pipe(stopPipe) != 0) return 2;
  host.Attach(module, stopPipe[0]);
  signal(SIGTERM, OnStop);
  signal(SIGINT, OnStop);
  std::printf("ready\n");
  // Standard output is buffered when it goes to a pipe, so without the flush a waiting script
  // would not see the line. It is printed once the handlers are in place, so a SIGTERM sent in
  // answer stops the loop properly.
  std::fflush(stdout);
  while (host.RunOnce()) {
  }
  // The module's code lives in the library, so the module has to be deleted before the library is
  // closed.
  delete module;
  dlclose(library);
  return 0;
}
