// Helpers for the tests that run the framework on the real Windows API.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/win32/win32_api.h"
#include "tests/support/scripted_app.h"

namespace win32_test {

// Ends a message loop that would otherwise hang: unless cancelled first,
// posts WM_QUIT with TimedOutCode to the thread that made it.
class TWatchdog {
 public:
  static constexpr int TimedOutCode = -99;
  explicit TWatchdog(std::chrono::milliseconds limit = std::chrono::seconds(10))
      : Thread([this, limit, owner = GetCurrentThreadId()] {
          std::unique_lock lock(Mutex);
          if (!Cancelled.wait_for(lock, limit, [this] { return Done; })) PostThreadMessageA(owner, WM_QUIT, TimedOutCode, 0);
        }) {}
  ~TWatchdog() {
    {
      std::lock_guard lock(Mutex);
      Done = true;
    }
    Cancelled.notify_one();
    Thread.join();
  }

 private:
  std::mutex Mutex;
  std::condition_variable Cancelled;
  bool Done = false;
  std::thread Thread;
};

using fwtest::TScriptedApp;

// Handles whatever waits in the thread's queue and drops a pending quit,
// so that one test's leftovers do not reach the next.
inline void DrainQueue() {
  MSG msg{};
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A first base class for fixtures: the queue is drained before the test
// and again after every member (windows, applications) is gone.
class TDrainedQueue {
 protected:
  TDrainedQueue() { DrainQueue(); }
  ~TDrainedQueue() { DrainQueue(); }
};

// The cursor's display count, read without changing it.
inline int CursorDisplayCount() {
  const int raised = ShowCursor(TRUE);
  ShowCursor(FALSE);
  return raised - 1;
}

}  // namespace win32_test
