// A stand-in for Windows' Screen Saver Settings page: makes the window a
// preview goes into, starts the real saver with "/p <handle>" and reports
// what it sees, one line a command, for tests/e2e/win32/preview_*.sh.
//
//   preview_host SAVER        SAVER: the saver's path as Windows names it
//
// Commands on standard input, one at a time (each waits for the answer to
// the one before), answers on standard output:
//   open W H top|control  the preview's window N, with a W x H client area:
//                         a top-level window, or a control inside one at
//                         (30, 40) of its client area, as the Settings
//                         page's monitor picture is
//                         -> "host N X Y" (N's client origin on the screen)
//   start TEXT            runs SAVER with TEXT as its command line, "{}"
//                         replaced by N -> "started PID"
//   child                 waits up to 15 s for a window of the saver's
//                         process among N's children
//                         -> "child C L T R B STYLE" (C's rectangle in N's
//                            client coordinates) or "nochild"
//   status                -> "running" or "exited CODE"
//   priority              the saver process's priority class -> "priority HEX"
//   destroy-host          destroys N
//   close-child           posts WM_CLOSE to the saver's window (another
//                         process cannot destroy it)
//                         both -> "ended CODE MS" (the saver ended MS after)
//                         or "running MS" (still running 5 s later)
//   dead                  makes a window and destroys it -> "dead HANDLE"
//   quit                  ends the saver if it still runs, closes N, exits
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string SaverPath;
HWND Frame = nullptr;  // the top-level window
HWND Host = nullptr;   // N: the frame itself, or a control in it
PROCESS_INFORMATION Saver{};
HWND SaverChild = nullptr;

void Answer(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stdout, format, arguments);
  va_end(arguments);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Handles the window messages (the saver's child sends its parent
// notifications, which wait for this thread) until done() or the time is up.
template <typename Done>
bool PumpUntil(DWORD milliseconds, Done done) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) return true;
    const DWORD spent = GetTickCount() - start;
    if (spent >= milliseconds) return false;
    const DWORD waitFor = milliseconds - spent < 10 ? milliseconds - spent : 10;
    if (Saver.hProcess) {
      MsgWaitForMultipleObjects(1, &Saver.hProcess, FALSE, waitFor, QS_ALLINPUT);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, waitFor, QS_ALLINPUT);
    }
  }
}

bool SaverEnded() { return Saver.hProcess && WaitForSingleObject(Saver.hProcess, 0) == WAIT_OBJECT_0; }

DWORD SaverExitCode() {
  DWORD code = 0;
  GetExitCodeProcess(Saver.hProcess, &code);
  return code;
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterFrameClass() {
  WNDCLASSA record{};
  record.lpfnWndProc = FrameProcedure;
  record.hInstance = GetModuleHandleA(nullptr);
  record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  record.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  record.lpszClassName = "PreviewHostFrame";
  RegisterClassA(&record);
}

void Open(int width, int height, bool asControl) {
  if (Frame && IsWindow(Frame)) DestroyWindow(Frame);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  RECT outer{0, 0, asControl ? width + 60 : width, asControl ? height + 80 : height};
  AdjustWindowRect(&outer, style, FALSE);
  Frame = CreateWindowA("PreviewHostFrame", "preview host", style, 40, 40, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  Host = asControl ? CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 30, 40, width, height, Frame,
                                   nullptr, GetModuleHandleA(nullptr), nullptr)
                   : Frame;
  ShowWindow(Frame, SW_SHOWNORMAL);
  UpdateWindow(Frame);
  // Let the window manager place and map it before its place is read.
  PumpUntil(500, [] { return false; });
  POINT origin{0, 0};
  ClientToScreen(Host, &origin);
  Answer("host %lu %ld %ld", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(Host)), origin.x, origin.y);
}

void Start(std::string text) {
  const std::string handle = std::to_string(reinterpret_cast<UINT_PTR>(Host));
  const std::size_t mark = text.find("{}");
  if (mark != std::string::npos) text.replace(mark, 2, handle);
  std::string commandLine = "\"" + SaverPath + "\" " + text;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  SaverChild = nullptr;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &Saver)) {
    Answer("failed %lu", GetLastError());
    return;
  }
  Answer("started %lu", Saver.dwProcessId);
}

HWND ChildOfSaver() {
  for (HWND child = GetWindow(Host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    DWORD process = 0;
    GetWindowThreadProcessId(child, &process);
    if (process == Saver.dwProcessId) return child;
  }
  return nullptr;
}

void Child() {
  if (!PumpUntil(15000, [] { return (SaverChild = ChildOfSaver()) != nullptr; })) {
    Answer("nochild");
    return;
  }
  // Its rectangle once it is laid out and shown.
  PumpUntil(300, [] { return false; });
  RECT area{};
  GetWindowRect(SaverChild, &area);
  MapWindowPoints(HWND_DESKTOP, Host, reinterpret_cast<POINT*>(&area), 2);
  Answer("child %lu %ld %ld %ld %ld %lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(SaverChild)), area.left,
         area.top, area.right, area.bottom, static_cast<unsigned long>(GetWindowLongA(SaverChild, GWL_STYLE)));
}

void ReportEnd() {
  const DWORD start = GetTickCount();
  const bool ended = PumpUntil(5000, SaverEnded);
  const DWORD spent = GetTickCount() - start;
  if (ended) {
    Answer("ended %lu %lu", SaverExitCode(), spent);
  } else {
    Answer("running %lu", spent);
  }
}

void Dead() {
  const HWND window = CreateWindowA("PreviewHostFrame", "gone", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  DestroyWindow(window);
  Answer("dead %lu", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
}

// One line a command, read on its own thread and handed to the window
// thread, which must keep handling messages meanwhile.
constexpr UINT CommandMessage = WM_APP + 1;

DWORD WINAPI ReadCommands(void* windowThread) {
  char line[512];
  const DWORD thread = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(windowThread));
  while (std::fgets(line, sizeof line, stdin)) {
    line[std::strcspn(line, "\r\n")] = '\0';
    PostThreadMessageA(thread, CommandMessage, 0, reinterpret_cast<LPARAM>(new std::string(line)));
  }
  PostThreadMessageA(thread, CommandMessage, 0, reinterpret_cast<LPARAM>(new std::string("quit")));
  return 0;
}

// False after "quit".
bool Run(const std::string& line) {
  const std::size_t blank = line.find(' ');
  const std::string command = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (command == "open") {
    int width = 0, height = 0;
    char kind[16] = "";
    if (std::sscanf(rest.c_str(), "%d %d %15s", &width, &height, kind) != 3) {
      Answer("bad %s", line.c_str());
    } else {
      Open(width, height, std::strcmp(kind, "control") == 0);
    }
  } else if (command == "start") {
    Start(rest);
  } else if (command == "child") {
    Child();
  } else if (command == "status") {
    if (SaverEnded()) {
      Answer("exited %lu", SaverExitCode());
    } else {
      Answer("running");
    }
  } else if (command == "priority") {
    Answer("priority %lx", GetPriorityClass(Saver.hProcess));
  } else if (command == "destroy-host") {
    DestroyWindow(Host);
    ReportEnd();
  } else if (command == "close-child") {
    PostMessageA(SaverChild, WM_CLOSE, 0, 0);
    ReportEnd();
  } else if (command == "dead") {
    Dead();
  } else if (command == "quit") {
    return false;
  } else {
    Answer("bad %s", line.c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: preview_host SAVER\n");
    return 2;
  }
  SaverPath = argv[1];
  RegisterFrameClass();
  MSG msg;
  // The thread's queue exists before the reader posts to it.
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  CreateThread(nullptr, 0, ReadCommands, reinterpret_cast<void*>(static_cast<UINT_PTR>(GetCurrentThreadId())), 0,
               nullptr);
  bool running = true;
  while (running && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == nullptr && msg.message == CommandMessage) {
      const std::string* line = reinterpret_cast<const std::string*>(msg.lParam);
      running = Run(*line);
      delete line;
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (Saver.hProcess && !SaverEnded()) TerminateProcess(Saver.hProcess, 1);
  if (Frame && IsWindow(Frame)) DestroyWindow(Frame);
  return 0;
}
