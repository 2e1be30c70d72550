#include "ui/coach_keeper.h"

#include <pthread.h>

#include <csignal>
#include <future>
#include <optional>

using namespace win;

namespace {

std::optional<CoachTable> table;
// The finished table, ready before the worker posts.
std::future<CoachTable> finished;
std::future<void> worker;

// The quit signals stay with the message loop's thread: the worker, and
// the threads it starts, inherit a mask that blocks them.
void StartWorker(HWND mainWindow) {
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
  std::promise<CoachTable> made;
  finished = made.get_future();
  worker = std::async(std::launch::async, [made = std::move(made), mainWindow]() mutable {
    made.set_value(BuildCoachTable());
    PostMessage(mainWindow, CoachTableReady, 0, 0);
  });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

const CoachTable* CoachTableOrStart(HWND mainWindow) {
  if (table) return &*table;
  if (!worker.valid()) StartWorker(mainWindow);
  return nullptr;
}

void TakeCoachTable() {
  if (!table && finished.valid()) table.emplace(finished.get());
}

bool CoachTableBeingMade() { return !table && worker.valid(); }

void WaitForCoachWorker() {
  if (worker.valid()) worker.wait();
}

void ForgetCoachTable() {
  WaitForCoachWorker();
  table.reset();
  finished = {};
  worker = {};
}
