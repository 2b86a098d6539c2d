// Reads the settings dialog of a running Orvalie.scr back from the window
// manager and checks that its layout fits at the screen's DPI:
//   dpi_layout_probe SECONDS
// waits up to SECONDS for the dialog, prints its DPI, the common controls
// library its process loaded, its client size and every control's
// rectangle in client pixels, then checks that
//   - every control lies inside the client area;
//   - every label's text, in the dialog's font, fits its control unclipped;
//   - what the controls draw (a label's text, an edit field, a button, a
//     frame) overlaps nothing else, and a group box holds the controls
//     over it wholly inside its frame, below its caption.
// Each fault is a "FAIL:" line; the status is 1 if there was one, 2 if the
// dialog did not come. The probe is per-monitor aware itself, so that it
// reads the dialog's own pixels whatever the dialog's awareness.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

const wchar_t* const DialogCaption = L"\u00C9cran de veille Orvalie";
const wchar_t* const DialogClass = L"#32770";
// The template's font: IDD_CONFIGURE's FONT statement.
const wchar_t* const DialogFontName = L"MS Sans Serif";
constexpr int DialogFontPoints = 8;
// The template's size in dialog units.
constexpr int DialogUnitsWide = 246;
constexpr int DialogUnitsHigh = 189;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  for (char& c : out) {
    if (c == '\n') c = '|';
  }
  return out;
}

// What a control draws, in the dialog's client pixels.
enum class Kind { Label, GroupBox, Other };

struct Control {
  HWND Window = nullptr;
  std::wstring ClassName;
  std::wstring Text;
  int Id = 0;
  LONG Style = 0;
  Kind What = Kind::Other;
  RECT Box{};   // the window, in client pixels
  RECT Drawn{}; // what it draws there
};

int Failures = 0;

void Fail(const std::string& fault) {
  std::printf("FAIL: %s\n", fault.c_str());
  ++Failures;
}

std::string Name(const Control& control) {
  char text[256];
  std::snprintf(text, sizeof text, "%s %d \"%s\"", Utf8(control.ClassName).c_str(), control.Id,
                Utf8(control.Text).c_str());
  return text;
}

std::string Describe(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

void BecomePerMonitorAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  const auto set = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
  if (!set || !set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)))) SetProcessDPIAware();
}

UINT WindowDpi(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  const auto get = reinterpret_cast<GetDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  return get ? get(window) : 0;
}

// 0 unaware, 1 system aware, 2 per-monitor aware; -1 unknown.
int WindowAwareness(HWND window) {
  using GetContext = HANDLE(WINAPI*)(HWND);
  using GetAwareness = int(WINAPI*)(HANDLE);
  HMODULE user = GetModuleHandleA("user32.dll");
  const auto context = reinterpret_cast<GetContext>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetWindowDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<GetAwareness>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
  return context && awareness ? awareness(context(window)) : -1;
}

HWND WaitForDialog(int seconds) {
  for (int tenth = 0; tenth < seconds * 10; ++tenth) {
    HWND dialog = FindWindowW(DialogClass, DialogCaption);
    if (dialog && IsWindowVisible(dialog)) return dialog;
    Sleep(100);
  }
  return nullptr;
}

BOOL CALLBACK AddControl(HWND window, LPARAM controls) {
  Control control;
  control.Window = window;
  wchar_t text[256] = {};
  GetClassNameW(window, text, 256);
  control.ClassName = text;
  text[0] = L'\0';
  GetWindowTextW(window, text, 256);
  control.Text = text;
  control.Id = GetDlgCtrlID(window);
  control.Style = GetWindowLongW(window, GWL_STYLE);
  reinterpret_cast<std::vector<Control>*>(controls)->push_back(control);
  return TRUE;
}

// The file of the common controls library the dialog's process loaded:
// the side-by-side one of version 6 when the manifest took effect.
std::wstring CommonControlsOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return L"(the process cannot be read)";
  std::wstring found = L"(none)";
  HMODULE modules[512];
  DWORD bytes = 0;
  if (EnumProcessModules(process, modules, sizeof modules, &bytes)) {
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
      wchar_t path[MAX_PATH] = {};
      GetModuleFileNameExW(process, modules[i], path, MAX_PATH);
      const wchar_t* name = wcsrchr(path, L'\\');
      if (name && lstrcmpiW(name + 1, L"comctl32.dll") == 0) found = path;
    }
  }
  CloseHandle(process);
  return found;
}

// The dialog's font as the dialog manager makes it from the template, at
// the dialog's DPI.
HFONT DialogFont(UINT dpi) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(DialogFontPoints, static_cast<int>(dpi), 72);
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = PROOF_QUALITY;
  lstrcpynW(font.lfFaceName, DialogFontName, LF_FACESIZE);
  return CreateFontIndirectW(&font);
}

// The dialog base units of the font in DC: the average width of the
// letters, rounded, and the character height.
SIZE BaseUnits(HDC dc) {
  const wchar_t* letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{};
  GetTextExtentPoint32W(dc, letters, 52, &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

// Where a label draws its text: its lines as the static control wraps
// them, from the top of its box, aligned as its style says.
RECT LabelText(HDC dc, const Control& label) {
  RECT box = label.Box;
  const UINT align = (label.Style & SS_TYPEMASK) == SS_CENTER  ? DT_CENTER
                     : (label.Style & SS_TYPEMASK) == SS_RIGHT ? DT_RIGHT
                                                               : DT_LEFT;
  RECT text = box;
  DrawTextW(dc, label.Text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | align);
  const LONG width = text.right - text.left;
  const LONG height = text.bottom - text.top;
  RECT drawn;
  drawn.top = box.top;
  drawn.bottom = box.top + height;
  if (align == DT_RIGHT) {
    drawn.right = box.right;
    drawn.left = box.right - width;
  } else if (align == DT_CENTER) {
    drawn.left = box.left + (box.right - box.left - width) / 2;
    drawn.right = drawn.left + width;
  } else {
    drawn.left = box.left;
    drawn.right = box.left + width;
  }
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  BecomePerMonitorAware();
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  HWND dialog = WaitForDialog(seconds);
  if (!dialog) {
    std::printf("FAIL: no dialog titled \"%s\" within %d s\n", Utf8(DialogCaption).c_str(), seconds);
    return 2;
  }
  // Let the dialog finish WM_INITDIALOG and its first layout.
  Sleep(500);

  const UINT dpi = WindowDpi(dialog);
  HDC screen = GetDC(nullptr);
  std::printf("dpi system=%d window=%u awareness=%d\n", GetDeviceCaps(screen, LOGPIXELSY), dpi,
              WindowAwareness(dialog));

  std::printf("comctl32 %s\n", Utf8(CommonControlsOf(dialog)).c_str());

  RECT client{};
  GetClientRect(dialog, &client);
  std::printf("client %ld %ld\n", client.right, client.bottom);

  HFONT font = DialogFont(dpi ? dpi : static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY)));
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const SIZE base = BaseUnits(dc);
  std::printf("font height=%ld base=%ld,%ld\n", metrics.tmHeight, base.cx, base.cy);
  // The probe measures with the font the dialog was laid out with: the
  // client area is the template's size in that font's dialog units.
  const LONG wantWidth = MulDiv(DialogUnitsWide, base.cx, 4);
  const LONG wantHeight = MulDiv(DialogUnitsHigh, base.cy, 8);
  if (client.right != wantWidth || client.bottom != wantHeight) {
    char fault[160];
    std::snprintf(fault, sizeof fault,
                  "the client area is %ldx%ld, not the template's size in the dialog font's units (%ldx%ld)",
                  client.right, client.bottom, wantWidth, wantHeight);
    Fail(fault);
  }

  std::vector<Control> controls;
  EnumChildWindows(dialog, AddControl, reinterpret_cast<LPARAM>(&controls));
  if (controls.empty()) Fail("the dialog has no control");

  for (Control& control : controls) {
    GetWindowRect(control.Window, &control.Box);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.Box), 2);
    control.Drawn = control.Box;
    const bool isStatic = lstrcmpiW(control.ClassName.c_str(), L"Static") == 0;
    const bool isButton = lstrcmpiW(control.ClassName.c_str(), L"Button") == 0;
    if (isStatic && (control.Style & SS_TYPEMASK) <= SS_RIGHT && !control.Text.empty()) {
      control.What = Kind::Label;
      control.Drawn = LabelText(dc, control);
    } else if (isButton && (control.Style & BS_TYPEMASK) == BS_GROUPBOX) {
      control.What = Kind::GroupBox;
    }
    std::printf("control %s at %s draws %s\n", Name(control).c_str(), Describe(control.Box).c_str(),
                Describe(control.Drawn).c_str());

    if (!Inside(control.Box, client)) Fail(Name(control) + " lies outside the client area at " + Describe(control.Box));
    if (control.What == Kind::Label && !Inside(control.Drawn, control.Box))
      Fail("the text of " + Name(control) + " needs " + Describe(control.Drawn) + ": it is clipped");
  }

  for (const Control& group : controls) {
    if (group.What != Kind::GroupBox) continue;
    SIZE caption{};
    GetTextExtentPoint32W(dc, group.Text.c_str(), static_cast<int>(group.Text.size()), &caption);
    // The caption sits on the frame's top edge, a character in from its
    // left; the frame's inside starts below it.
    if (base.cx + caption.cx > group.Box.right - group.Box.left)
      Fail("the caption of " + Name(group) + " is wider than its frame");
    RECT inside = group.Box;
    inside.top += metrics.tmHeight;
    InflateRect(&inside, -1, -1);
    for (const Control& control : controls) {
      if (&control == &group || !Overlap(control.Drawn, group.Box)) continue;
      if (!Inside(control.Drawn, inside)) Fail(Name(control) + " crosses the frame of " + Name(group));
    }
  }

  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].What == Kind::GroupBox) continue;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[j].What == Kind::GroupBox) continue;
      if (Overlap(controls[i].Drawn, controls[j].Drawn))
        Fail(Name(controls[i]) + " and " + Name(controls[j]) + " overlap");
    }
  }

  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  std::printf("%zu controls, %d faults\n", controls.size(), Failures);
  return Failures ? 1 : 0;
}
