// The accessibility room's runtime: the watcher thread that wakes the loop
// for descriptors, and the program's calls reaching a running module.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "layer_fixture.h"
#include "platform/access/access_runtime.h"
#include "platform/access/descriptor_watch.h"
#include "platform/access/nodes.h"
#include "platform/api/win_access.h"

namespace win::test {
namespace {

using access::Host;
using access::NodeId;

// Checks the path from the outside into an accessibility module: a watcher thread notices a ready
// descriptor or a timeout, ServeAccess picks that up on the loop's side and has the module
// dispatch, and the program's notify calls arrive as node ids. The module here writes each call
// down as one line of text and counts its dispatches. Pipes serve as descriptors that a test makes
// readable when it likes. A watch has to be armed again after each firing.
struct Recorder : access::Module {
  std::vector<std::string> heard;
  int dispatches = 0;
  void Changed(NodeId node, access::Change change) override {
    heard.push_back("changed " + std::to_string(node) + " " + std::to_string(static_cast<int>(change)));
  }
  void FocusMoved(NodeId node) override { heard.push_back("focus " + std::to_string(node)); }
  void Announce(NodeId node, const std::string& utf8) override {
    heard.push_back("say " + std::to_string(node) + " " + utf8);
  }
  bool KeyEvent(const access::Key&) override { return false; }
  void Dispatch() override { ++dispatches; }
};

struct Pipe {
  int fds[2];
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    close(fds[0]);
    close(fds[1]);
  }
  void Write() const { EXPECT_EQ(write(fds[1], "x", 1), 1); }
  // Asks for POLLIN with revents cleared, so a bit found there later was set by the watch.
  Host::Descriptor Readable() const { return {fds[0], POLLIN, 0}; }
};

class AccessRuntimeTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    auto recorder = std::make_unique<Recorder>();
    // Kept before the move below empties the unique_ptr.
    module = recorder.get();
    access::UseModule(std::move(recorder));
  }

  // Serves the loop's side until the watch fired, for at most two seconds
  // of real time (the watcher is a real thread).
  bool ServedWithin(std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      // Polled every millisecond, since the watcher thread may fire at any moment; a false only
      // means not yet.
      if (access::ServeAccess()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  Recorder* module = nullptr;
};

TEST_F(AccessRuntimeTest, AReadyDescriptorWakesTheLoopOnceWithItsEvents) {
  Pipe quiet, busy;
  access::ArmDescriptorWatch({quiet.Readable(), busy.Readable()}, -1);
  EXPECT_FALSE(ServedWithin(std::chrono::milliseconds(30)));
  busy.Write();
  ASSERT_TRUE(ServedWithin());
  EXPECT_EQ(module->dispatches, 1);
  const std::vector<Host::Descriptor>& fired = access::FiredDescriptors();
  // The fired list keeps the quiet descriptor too, in the order armed, so index 1 is the busy one.
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].revents, 0);
  EXPECT_TRUE(fired[1].revents & POLLIN);
  // A watch fires once: still readable, nothing more until it is armed again.
  EXPECT_FALSE(ServedWithin(std::chrono::milliseconds(30)));
  // The byte was never read from the pipe, so this new watch finds it readable without another
  // write.
  access::ArmDescriptorWatch({busy.Readable()}, -1);
  EXPECT_TRUE(ServedWithin());
  EXPECT_EQ(module->dispatches, 2);
}

TEST_F(AccessRuntimeTest, TheTimeoutFiresAndANewWatchReplacesTheOld) {
  Pipe first, second;
  // With no descriptors, only the timeout can end this watch.
  access::ArmDescriptorWatch({}, 5);
  EXPECT_TRUE(ServedWithin());
  access::ArmDescriptorWatch({first.Readable()}, -1);
  access::ArmDescriptorWatch({second.Readable()}, -1);
  // This pipe belonged to the replaced watch, so its byte must wake nobody.
  first.Write();
  EXPECT_FALSE(ServedWithin(std::chrono::milliseconds(30)));
  second.Write();
  EXPECT_TRUE(ServedWithin());
  EXPECT_TRUE(access::FiredDescriptors().at(0).revents & POLLIN);
}

TEST_F(AccessRuntimeTest, TheProgramsCallsReachTheModuleAsNodes) {
  const HWND hwnd(0x10002);
  NotifyAccessFocus(hwnd, 3);
  // Part 0 stands for the window itself, hence the window node in the second line expected below.
  NotifyAccessFocus(hwnd, 0);
  NotifyAccessChange(hwnd);
  AccessAnnounce(hwnd, "Caf\xE9");
  // A null text is dropped: five calls leave four lines.
  AccessAnnounce(hwnd, nullptr);
  const NodeId part = access::MakeNode(access::NodeKind::Part, hwnd, 3);
  const NodeId window = access::MakeNode(access::NodeKind::Window, hwnd);
  EXPECT_THAT(module->heard,
              ::testing::ElementsAre("focus " + std::to_string(part), "focus " + std::to_string(window),
                                     "changed " + std::to_string(window) + " " +
                                         std::to_string(static_cast<int>(access::Change::Children)),
                                     "say " + std::to_string(window) + " Caf\xC3\xA9"));
}

// Without a module every call is a check of one pointer and nothing else.
TEST_F(LayerTest, WithoutAModuleTheCallsDoNothing) {
  // Uses the plain LayerTest fixture, whose tests install no module of their own.
  EXPECT_EQ(access::TheModule(), nullptr);
  NotifyAccessFocus(HWND(1), 1);
  NotifyAccessChange(HWND(1));
  AccessAnnounce(HWND(1), "x");
  EXPECT_FALSE(access::ServeAccess());
}

}  // namespace
}  // namespace win::test
