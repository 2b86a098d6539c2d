// The program's entry on the real API: the priorities it leaves the
// process at, and the leaf window it runs, until a key ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "framework/startup.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

// Presses a key on the saver window once it is there.
class TKeyWhenShown {
 public:
  TKeyWhenShown()
      : Thread([this] {
          // Gives up after 500 tries of 20 ms, about ten seconds, or earlier once the destructor
          // sets Stop.
          for (int tries = 0; tries < 500 && !Stop; ++tries) {
            if (HWND saver = FindWindowA("OWLScreenSaverClass", nullptr); saver && IsWindowVisible(saver)) {
              char title[64] = {};
              GetWindowTextA(saver, title, sizeof title);
              // Stored before the key is posted, so the title is complete by the time that key has
              // ended the run.
              Title = title;
              PostMessageA(saver, WM_KEYDOWN, 'A', 0);
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~TKeyWhenShown() {
    // Stop comes first so that the join waits for little more than one sleep; destroying a thread
    // that is still joinable would terminate the program.
    Stop = true;
    Thread.join();
  }
  std::string Title;

 private:
  std::atomic<bool> Stop{false};
  // Declared last because members are built in order: the thread uses Title and Stop as soon as it
  // starts.
  std::thread Thread;
};

TEST(SaverEntryTest, RunsAtIdlePriorityAndEndsWithZeroOnAKey) {
  win32_test::DrainQueue();
  const DWORD classBefore = GetPriorityClass(GetCurrentProcess());
  const int threadBefore = GetThreadPriority(GetCurrentThread());
  fw::RecordStartup(nullptr, SW_SHOWDEFAULT, "");
  int status = -1;
  std::string title;
  {
    win32_test::TWatchdog watchdog;
    TKeyWhenShown key;
    char name[] = "Orvalie.scr";
    char* argv[] = {name, nullptr};
    status = fw::RunSaverMain(1, argv);
    title = key.Title;
  }
  // The priorities are read first, then restored, and only then checked, so a failed expectation
  // cannot leave later tests in this process running at idle priority.
  const DWORD classAfter = GetPriorityClass(GetCurrentProcess());
  const int threadAfter = GetThreadPriority(GetCurrentThread());
  SetPriorityClass(GetCurrentProcess(), classBefore);
  SetThreadPriority(GetCurrentThread(), threadBefore);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(title, "EncranVeille.Orvalie");
  EXPECT_EQ(classAfter, static_cast<DWORD>(IDLE_PRIORITY_CLASS));
  EXPECT_EQ(threadAfter, THREAD_PRIORITY_LOWEST);
  EXPECT_EQ(win32_test::CursorDisplayCount(), 0) << "the cursor is given back";
}

}  // namespace
