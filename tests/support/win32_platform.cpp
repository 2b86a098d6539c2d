// The test platform on the real Windows API.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "config/settings.h"
#include "framework/win32/win32_api.h"
#include "tests/support/test_platform.h"
#include "tests/framework/win32/win32_test_support.h"

namespace testbed {

namespace {

std::string WinIniPath() {
  char folder[MAX_PATH] = {};
  GetWindowsDirectoryA(folder, MAX_PATH);
  return std::string(folder) + "\\win.ini";
}

// The file's text before the test's first hand edit, to put back after it.
std::optional<std::string>& SavedWinIni() {
  // No value means the test has not edited the file by hand; that differs from a saved text that
  // happens to be empty.
  static std::optional<std::string> saved;
  return saved;
}

// The system's profile code keeps the file's text and reads it again only
// when the file's time has changed; two writes within the file system's
// clock tick would look alike, so every write gets a time of its own.
void StampWinIni(const std::string& path) {
  static ULONGLONG stamp = 0;
  // The right to write attributes is enough for SetFileTime, and the sharing flags let the open
  // succeed while others have the file open for reading or writing.
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER time{};
  time.LowPart = now.dwLowDateTime;
  time.HighPart = now.dwHighDateTime;
  // File times count units of 100 ns, so 10,000,000 is one second. Two writes 5 ms apart get T and
  // T + 1 s, the second slightly in the future; once the clock is further ahead than that, the
  // clock's time is used.
  stamp = std::max<ULONGLONG>(stamp + 10'000'000, time.QuadPart);  // a second apart at least
  time.QuadPart = stamp;
  const FILETIME written{time.LowPart, time.HighPart};
  SetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
}

void ReplaceWinIni(const std::string& content) {
  const std::string path = WinIniPath();
  // The temporary stream is closed by the end of this statement, before the stamp; a later flush
  // or close could replace the stamped time with the current one.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  StampWinIni(path);
}

// A file that cannot be opened reads as empty text.
std::string ReadWinIni() {
  std::ifstream file(WinIniPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void FreshPlatform(int width, int height) {
  (void)width;
  (void)height;
  win32_test::DrainQueue();
}

void PrepareDesktop(int width, int height) {
  (void)width;
  (void)height;
}

void PlaceWindow(fw::WindowHandle window, int width, int height) {
  // SWP_NOZORDER makes the null insert-after handle meaningless, so the window keeps its place in
  // the stack.
  SetWindowPos(fw::win32::ToHwnd(window), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void UseScratchProfile(const std::string& testName) {
  (void)testName;
  SavedWinIni().reset();
  // A null key name deletes the whole section, so the test starts with none of the saver's
  // settings stored.
  WriteProfileStringA(SettingsSection, nullptr, nullptr);
}

void RemoveScratchProfile() {
  // The old text goes back first and the section is removed afterwards, so the removal applies to
  // the restored file. Without a hand edit only the section is removed.
  if (SavedWinIni()) ReplaceWinIni(*SavedWinIni());
  SavedWinIni().reset();
  WriteProfileStringA(SettingsSection, nullptr, nullptr);
}

void WriteProfileFile(const std::string& content) {
  // Only the first edit saves the text; a second one would otherwise save the test's own content
  // as the original.
  if (!SavedWinIni()) SavedWinIni() = ReadWinIni();
  ReplaceWinIni(content);
}

fw::ColorRef WindowPixel(fw::WindowHandle window, int x, int y) {
  HWND handle = fw::win32::ToHwnd(window);
  HDC dc = GetDC(handle);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(handle, dc);
  return pixel;
}

std::vector<fw::ColorRef> WindowPixels(fw::WindowHandle window, int width, int height) {
  HWND handle = fw::win32::ToHwnd(window);
  HDC windowDc = GetDC(handle);
  HDC copyDc = CreateCompatibleDC(windowDc);
  // Made compatible with the window's context, not the copy's: a new memory context holds a
  // monochrome bitmap, and a bitmap made to match it would lose the colours.
  HBITMAP copy = CreateCompatibleBitmap(windowDc, width, height);
  HGDIOBJ initial = SelectObject(copyDc, copy);
  BitBlt(copyDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a context, so it is taken out before
  // the read.
  SelectObject(copyDc, initial);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // At 32 bits a pixel the rows need no padding, so width times height elements hold the image
  // exactly.
  std::vector<std::uint32_t> bgr(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  GetDIBits(copyDc, copy, 0, static_cast<UINT>(height), bgr.data(), &info, DIB_RGB_COLORS);
  DeleteObject(copy);
  DeleteDC(copyDc);
  ReleaseDC(handle, windowDc);

  // A 32-bit DIB holds blue in the low byte; a COLORREF holds red there.
  std::vector<fw::ColorRef> pixels;
  pixels.reserve(bgr.size());
  // For example 0x00FF8000 in the DIB is red FF, green 80, blue 00, and becomes the COLORREF
  // 0x000080FF.
  for (const std::uint32_t p : bgr) pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  return pixels;
}

void FillWindow(fw::WindowHandle window, fw::ColorRef color) {
  HWND handle = fw::win32::ToHwnd(window);
  RECT client{};
  GetClientRect(handle, &client);
  HDC dc = GetDC(handle);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &client, brush);
  // FillRect leaves the brush unselected, so it can be deleted while the context is still held.
  DeleteObject(brush);
  ReleaseDC(handle, dc);
}

fw::ColorRef ScreenPixel(int x, int y) {
  // A null window gives the context of the whole screen, with its origin at the top left corner.
  HDC screen = GetWindowDC(nullptr);
  const COLORREF pixel = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return pixel;
}

void FillScreen(fw::ColorRef color) {
  HDC screen = GetWindowDC(nullptr);
  RECT desktop{};
  GetWindowRect(GetDesktopWindow(), &desktop);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(screen, &desktop, brush);
  DeleteObject(brush);
  ReleaseDC(nullptr, screen);
}

void StartGdiAccount() {}
void ExpectGdiAccountSettled() {}

}  // namespace testbed
