/*
 * Parses the preview command line and keeps the resulting state in file-level variables that the
 * other backend sources query. ChoosePreviewMode must run before the first window is created,
 * because Host decides everything after it. Window creation then calls TakePreviewPlace and, on
 * success, NotePreviewWindow, from which point input to that window is filtered until
 * ForgetPreviewWindow.
 */
#include "framework/win32/preview.h"

#include <limits>

namespace fw::win32 {
namespace {

HWND Host = nullptr;
HWND PreviewWindow = nullptr;
bool PreviewPlaceTaken = false;
int PreviewCursorCount = 0;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::uintptr_t> PreviewHandleNamed(const std::string& text) {
  std::size_t at = 0;
  if (text.size() < 2 || text[0] != '/' || (text[1] != 'p' && text[1] != 'P')) return std::nullopt;
  at = 2;
  if (at < text.size() && text[at] == ':') {
    ++at;
  } else {
    const std::size_t blanks = at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == blanks) return std::nullopt;  // "/p5", "/px": another command line
  }
  const std::size_t digits = at;
  std::uintptr_t value = 0;
  constexpr std::uintptr_t largest = std::numeric_limits<std::uintptr_t>::max();
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    const auto digit = static_cast<std::uintptr_t>(text[at] - '0');
    // Tested before multiplying so that the value cannot wrap. With a 32-bit maximum of
    // 4294967295, a value of 429496729 accepts the digit 5 but rejects 6.
    if (value > (largest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++at;
  }
  if (at == digits) return std::nullopt;
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at != text.size() || value == 0) return std::nullopt;
  return value;
}

void ChoosePreviewMode(const std::string& commandLineText) {
  const std::optional<std::uintptr_t> named = PreviewHandleNamed(commandLineText);
  if (!named) return;
  const HWND window = reinterpret_cast<HWND>(*named);
  if (IsWindow(window)) Host = window;
}

bool InPreviewMode() { return Host != nullptr; }

HWND PreviewHost() { return Host; }

HWND DesktopOrPreviewHost() { return Host ? Host : GetDesktopWindow(); }

bool PreviewHostRectangle(HWND window, TRect& rect) {
  if (!Host || window != Host) return false;
  RECT client{};
  if (!GetClientRect(Host, &client)) return false;
  rect = {client.left, client.top, client.right, client.bottom};
  return true;
}

bool TakePreviewPlace(TWindowPlace& place) {
  // Later popups, and windows that already have a parent, keep their own place.
  if (!Host || PreviewPlaceTaken || place.Parent || !(place.Style & WS_POPUP)) return false;
  PreviewPlaceTaken = true;
  place.Parent = Host;
  // A child has no caption of its own; the program shows it as it would
  // have shown the popup.
  place.Style = (place.Style & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU)) | WS_CHILD;
  return true;
}

void NotePreviewWindow(HWND window) { PreviewWindow = window; }

void ForgetPreviewWindow(HWND window) {
  // Called for other windows' destruction too, hence the comparison.
  if (window == PreviewWindow) PreviewWindow = nullptr;
}

bool IsInputKeptFromPreview(HWND window, UINT message) {
  // Messages sent during creation still reach the program, as the window is noted only afterwards.
  if (!PreviewWindow || window != PreviewWindow) return false;
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_ACTIVATE || message == WM_ACTIVATEAPP;
}

// Returns the new count, as ShowCursor does: from 0, hiding gives -1.
int CountPreviewCursor(bool show) { return show ? ++PreviewCursorCount : --PreviewCursorCount; }

}  // namespace fw::win32
