// The window operations of a backend whose windows follow the rules of
// this folder (headless, x11, wayland): each one the rule applied to the
// backend's table of windows and its classes, so that a backend names
// only those.
//   Backend::Native()   its window_rules::NativeWindows
//   Backend::Classes()  its window_rules::WindowClasses
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/backend_table.h"
#include "framework/window_rules/default_processing.h"
#include "framework/window_rules/window_life.h"
#include "framework/window_rules/window_table.h"

namespace fw::window_rules {

// A new record in the table, with a handle no other record has had.
template <class Record>
Record& AddRecordTo(WindowTable<Record>& table) {
  static std::uintptr_t next = 0x10;
  auto record = std::make_unique<Record>();
  record->Handle = reinterpret_cast<WindowHandle>(next);
  next += 0x10;
  Record& added = table.Add(std::move(record));
  RaiseToTop(added);
  return added;
}

// CW_USEDEFAULT places at the origin and sizes at a quarter of the desktop.
inline TRect DefaultPlacement(const TWindowAttr& attr, const TRect& desktop) {
  const bool defaultPlace = attr.X == UseDefault;
  const bool defaultSize = attr.W == UseDefault;
  const std::int32_t x = defaultPlace ? 0 : attr.X;
  const std::int32_t y = defaultPlace || attr.Y == UseDefault ? 0 : attr.Y;
  const auto w = defaultSize ? static_cast<std::int32_t>(desktop.Width() / 2) : attr.W;
  const auto h = defaultSize || attr.H == UseDefault ? static_cast<std::int32_t>(desktop.Height() / 2) : attr.H;
  return RectAt(x, y, w, h);
}

template <class Backend>
struct RuleWindowOps {
  static bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
    return Backend::Classes().Find(className, instance) != nullptr;
  }
  static bool RegisterWindowClass(const TWindowClass& windowClass) { return Backend::Classes().Register(windowClass); }
  static WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
    return Create(Backend::Native(), Backend::Classes(), window, className, instance);
  }
  static void DestroyWindowHandle(WindowHandle window) { Destroy(Backend::Native(), window); }
  static bool ShowWindowHandle(WindowHandle window, int showCommand) {
    return Show(Backend::Native(), window, showCommand);
  }
  static LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    return Send(Backend::Native(), window, message, wParam, lParam);
  }
  static void ValidateWindow(WindowHandle window) {
    if (WindowRecord* record = Backend::Native().FindLive(window)) record->Region.Clear();
  }
  static LResult DefaultWindowProcessing(const TMessage& msg) {
    static constexpr WindowActions Actions{DestroyWindowHandle, SendToWindow, ValidateWindow};
    return DefaultProcessing(msg, Actions);
  }
  static WindowHandle DesktopWindow() { return Backend::Native().Desktop(); }
  static bool GetWindowRectangle(WindowHandle window, TRect& rect) { return GetRect(Backend::Native(), window, rect); }
  static bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                                std::uint32_t flags) {
    return SetPosition(Backend::Native(), window, insertAfter, x, y, width, height, flags);
  }
  // No dialog-class window titled "Desktop" exists to own the settings
  // dialog: it runs unowned, as on a Windows desktop without one.
  static WindowHandle FindWindowByAtom(std::uint16_t, const char*) { return nullptr; }

  static constexpr backend::WindowOps Table() {
    return {IsClassRegistered, RegisterWindowClass, CreateWindowFor,    DestroyWindowHandle, ShowWindowHandle,
            DefaultWindowProcessing, DesktopWindow, GetWindowRectangle, SetWindowPosition, FindWindowByAtom};
  }
};

}  // namespace fw::window_rules
