#include "ui/coach_keeper.h"

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <future>
#include <optional>

#include "platform/api/win_user.h"
#include "ui/main_timers.h"

using namespace win;

namespace {

constexpr UINT PollMs = 50;

std::optional<CoachTable> table;
std::future<CoachTable> worker;

// The quit signals stay with the message loop's thread: the worker, and
// the threads it starts, inherit a mask that blocks them.
std::future<CoachTable> StartWorker() {
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
  std::future<CoachTable> started = std::async(std::launch::async, [] { return BuildCoachTable(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

}  // namespace

const CoachTable* CoachTableOrStart(HWND mainWindow) {
  if (table) return &*table;
  if (!worker.valid()) worker = StartWorker();
  // Set again for each window: a window made later polls as well.
  SetTimer(mainWindow, CoachPollTimer, PollMs, nullptr);
  return nullptr;
}

bool CollectCoachTable(HWND mainWindow) {
  if (!table && worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  KillTimer(mainWindow, CoachPollTimer);
  if (table) return false;
  table.emplace(worker.get());
  return true;
}

void WaitForCoachWorker() {
  if (worker.valid()) worker.wait();
}
