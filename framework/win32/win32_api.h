// Internal to the Win32 backend: <windows.h> as the backend uses it, and
// the conversions between the framework's opaque handles and the real ones.
// Only framework/win32 sources include this header.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>

#include "framework/backend_table.h"
#include "framework/types.h"

namespace fw::win32 {

// The framework's handles are the Windows handle values themselves.
inline HWND ToHwnd(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }
inline WindowHandle FromHwnd(HWND handle) { return reinterpret_cast<WindowHandle>(handle); }
inline HDC ToHdc(DcHandle handle) { return reinterpret_cast<HDC>(handle); }
inline DcHandle FromHdc(HDC handle) { return reinterpret_cast<DcHandle>(handle); }
inline HGDIOBJ ToGdiObject(GdiHandle handle) { return reinterpret_cast<HGDIOBJ>(handle); }
inline GdiHandle FromGdiObject(HGDIOBJ handle) { return reinterpret_cast<GdiHandle>(handle); }
inline HINSTANCE ToHinstance(InstanceHandle handle) { return reinterpret_cast<HINSTANCE>(handle); }
inline InstanceHandle FromHinstance(HINSTANCE handle) { return reinterpret_cast<InstanceHandle>(handle); }

// The instance that window classes belong to: the given one, or the
// program's own module when there is none (as RegisterClass itself does;
// GetClassInfo would otherwise look among the system's classes).
inline HINSTANCE ClassInstance(InstanceHandle instance) {
  return instance ? ToHinstance(instance) : GetModuleHandleA(nullptr);
}

// The other parts of the backend's table, each defined in the file of its
// name: painting.cpp, gdi.cpp, system.cpp (cursor and clock),
// dialog_box.cpp, profile.cpp.
extern const backend::PaintOps PaintOps;
extern const backend::GdiOps GdiOps;
extern const backend::CursorOps CursorOps;
extern const backend::ClockOps ClockOps;
extern const backend::DialogOps DialogOps;
extern const backend::ProfileOps ProfileOps;

}  // namespace fw::win32
