// The headless platform's state: one instance for the process, shared by
// the backend's windows, queue, clock, input and observation code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend_table.h"
#include "framework/headless/headless.h"
#include "framework/headless/window_registry.h"
#include "framework/window_rules/message_order.h"
#include "framework/window_rules/window_classes.h"
#include "framework/window_rules/window_life.h"
#include "framework/window_rules/window_table.h"

namespace fw::headless::detail {

struct WindowRecord : window_rules::WindowRecord {
  InstanceHandle Instance = nullptr;
  DefaultHandler DialogDefault;
};

struct PlatformState {
  // Windows and classes.
  window_rules::WindowTable<WindowRecord> Windows;
  window_rules::WindowClasses Classes;
  WindowHandle ActiveWindow = nullptr;
  bool AppActive = false;

  // Desktop and cursor.
  int DesktopWidth = 1024;
  int DesktopHeight = 768;
  TPoint Cursor;
  int CursorCount = 0;

  // Clock.
  std::uint32_t Ticks = 0;
  std::uint32_t TickStep = 0;
  std::vector<std::uint32_t> NothingDueLog;  // every NothingDueBefore tick

  // Queue: posted messages, then the quit message, then input, then paint.
  window_rules::MessageOrder Queue;
  bool QuitWasPosted = false;

  // Blocking points.
  std::function<void()> WaitHandler;
  std::function<void()> IdleHandler;
  int Waits = 0;
  std::uint64_t EmptyPeeksInARow = 0;

  // Logs.
  std::vector<PostedMessage> PostedLog;
  std::vector<TMessage> DefaultLog;
  std::vector<Invalidation> InvalidationLog;
  std::vector<MessageBoxRecord> MessageBoxLog;
  std::vector<PriorityRequest> PriorityLog;
  std::vector<WindowPositionRequest> WindowPositionLog;
};

PlatformState& State();

// The record of a window made since the last Reset, destroyed or not;
// null for any other handle (the desktop, a stale handle, null).
WindowRecord* FindRecord(WindowHandle window);
// The same, but null once the window is destroyed.
WindowRecord* FindLiveRecord(WindowHandle window);

// A fresh handle value, never handed out before in this process (so a
// handle kept from before a Reset never names a new window).
WindowHandle NewWindowHandle();

// Anything that could give the program something to do happened: the
// polling guard of the queue starts counting again.
void NoteActivity();

// Reports a misuse of the platform that a test must not survive (the
// program would block or poll forever) and aborts.
[[noreturn]] void Fatal(const std::string& what);

// The client rectangle in client coordinates: (0, 0, width, height). The
// platform models no frame, so the client area is the whole window.
TRect ClientRect(const WindowRecord& record);

// The backend's part of the window life cycle (windows.cpp).
window_rules::NativeWindows& Native();

// The queue, cursor and clock parts of the backend's table
// (message_queue.cpp, input.cpp, clock.cpp).
extern const backend::QueueOps QueueOps;
extern const backend::CursorOps CursorOps;
extern const backend::ClockOps ClockOps;

// Window management the other parts of the core use.
void ValidateWindow(WindowRecord& record);
void ValidateHandle(WindowHandle window);
void ResetWindows();
void ResetQueue();

}  // namespace fw::headless::detail
