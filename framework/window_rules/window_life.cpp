/*
 * Carries a window through creation, showing, moving, invalidation and destruction, changing its
 * WindowRecord and sending the messages that belong to each change. A handler may destroy the
 * window during any Send, so code that goes on afterwards keeps the handle and asks FindLive for
 * the record again. Create and Destroy both end a window through Retire, which takes the record
 * out of use after its last message.
 */
#include "framework/window_rules/window_life.h"

#include <algorithm>
#include <limits>

#include "framework/window_rules/default_processing.h"

namespace fw::window_rules {
namespace {

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

LParam ClientSizeParam(const WindowRecord& record) {
  const TRect client = record.ClientRect();
  return MakeLParam(client.right, client.bottom);
}

LParam ClientOriginParam(const WindowRecord& record) { return MakeLParam(record.Rect.left, record.Rect.top); }

bool ActivatingShowCommand(int showCommand) {
  // SW_HIDE, SW_SHOWNOACTIVATE, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_SHOWNA.
  return showCommand != 0 && showCommand != 4 && showCommand != 6 && showCommand != 7 && showCommand != 8;
}

// The end of a window, also when a handler of its last messages threw.
void Retire(NativeWindows& native, WindowHandle window) {
  WindowRecord* record = native.FindLive(window);
  if (!record) return;
  record->Destroyed = true;
  record->Visible = false;
  // The record lets go of the TWindow here, so nothing reaches the object through it afterwards.
  record->Object = nullptr;
  record->BeingDestroyed = false;
  record->Region.Clear();
  native.Retire(*record);
}

// As a local, its destructor runs after the last Send of the scope, or while an exception from a
// handler unwinds.
struct RetireAtEnd {
  NativeWindows& Native;
  WindowHandle Window;
  ~RetireAtEnd() { Retire(Native, Window); }
};

}  // namespace

// Negative sizes become 0, and the far edges are summed in 64 bits: x = 2147483600 with width 100
// gives right = 2147483647 instead of overflowing.
TRect RectAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  return {x, y, ClampToInt32(std::int64_t{x} + width), ClampToInt32(std::int64_t{y} + height)};
}

// A window that is no longer live gives 0, which callers cannot tell from a handler's own 0.
LResult Send(NativeWindows& native, WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  WindowRecord* record = native.FindLive(window);
  return record ? Deliver(record->Object, {window, message, wParam, lParam, 0}) : 0;
}

WindowHandle Create(NativeWindows& native, const WindowClasses& classes, TWindow& window,
                    const std::string& className, InstanceHandle instance) {
  const TWindowClass* windowClass = classes.Find(className, instance);
  if (!windowClass) return nullptr;
  WindowRecord& record = native.AddRecord();
  record.ClassName = windowClass->ClassName;
  record.Title = window.GetTitle();
  record.Style = window.Attr.Style;
  record.ExStyle = window.Attr.ExStyle;
  record.Owner = window.GetParent() ? window.GetParent()->GetHandle() : nullptr;
  record.Rect = native.InitialRect(window.Attr);
  native.MakeNative(record, window, instance);
  record.Object = &window;
  // The record reference is not used past this point, since the messages below may end the window.
  const WindowHandle handle = record.Handle;
  WindowBinding::Bind(window, handle);

  if (Send(native, handle, Wm::NcCreate) == 0) {
    // With the mark set, a Destroy called from the WM_NCDESTROY handler returns at once. A window
    // refused here gets no WM_DESTROY, unlike one that fails WM_CREATE below.
    if (WindowRecord* refused = native.FindLive(handle)) refused->BeingDestroyed = true;
    RetireAtEnd retire{native, handle};
    Send(native, handle, Wm::NcDestroy);
    return nullptr;
  }
  if (Send(native, handle, Wm::Create) == -1) {
    Destroy(native, handle);
    return nullptr;
  }
  if (const WindowRecord* created = native.FindLive(handle)) {
    Send(native, handle, Wm::Size, SizeType::Restored, ClientSizeParam(*created));
  }
  if (const WindowRecord* created = native.FindLive(handle)) {
    Send(native, handle, Wm::Move, 0, ClientOriginParam(*created));
  }
  if (native.FindLive(handle) && (window.Attr.Style & Ws::Visible)) Show(native, handle, Sw::Show);
  // A window that its own creation messages destroyed was not created.
  return native.FindLive(handle) ? handle : nullptr;
}

void Destroy(NativeWindows& native, WindowHandle window) {
  WindowRecord* record = native.FindLive(window);
  // Stops a second destruction started from a handler, and also the recursion if windows own each
  // other in a circle.
  if (!record || record->BeingDestroyed) return;
  record->BeingDestroyed = true;
  RetireAtEnd retire{native, window};

  // Handles are collected first because each destruction changes the live windows. They go in
  // reverse: owned A, B, C are destroyed as C, B, A, all before this window's own WM_DESTROY.
  std::vector<WindowHandle> owned;
  for (WindowRecord* other : native.LiveWindows()) {
    if (other->Owner == window) owned.push_back(other->Handle);
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) Destroy(native, *it);

  if (WindowRecord* self = native.FindLive(window)) {
    // Once hidden, the window takes no new invalid rectangles through AddInvalid and is passed
    // over for WM_PAINT while its last messages run.
    self->Visible = false;
    self->Region.Clear();
    native.DestructionBegins(*self);
  }
  Send(native, window, Wm::Destroy);
  Send(native, window, Wm::NcDestroy);
}

// The result is whether the window was visible before, not whether the call worked; a window that
// is gone also gives false.
bool Show(NativeWindows& native, WindowHandle window, int showCommand) {
  WindowRecord* record = native.FindLive(window);
  if (!record) return false;
  const bool wasVisible = record->Visible;
  const bool show = showCommand != Sw::Hide;
  if (show != wasVisible) {
    record->Visible = show;
    if (show) {
      native.Map(*record);
      InvalidateWholeClient(native, *record, true);
    } else {
      native.Unmap(*record);
      record->Region.Clear();
    }
    Send(native, window, Wm::ShowWindow, show ? 1 : 0, 0);
  }
  // The WM_SHOWWINDOW handler may have destroyed or hidden the window. Showing one that is already
  // visible skips the block above but can still activate it.
  record = native.FindLive(window);
  if (show && record && record->Visible && record->TopLevel() && ActivatingShowCommand(showCommand)) {
    native.Activate(window);
  }
  return wasVisible;
}

bool SetPosition(NativeWindows& native, WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                 int height, std::uint32_t flags) {
  WindowRecord* record = native.FindLive(window);
  if (!record) return false;
  const TRect old = record->Rect;
  const bool move = !(flags & Swp::NoMove);
  const bool size = !(flags & Swp::NoSize);
  // With only SWP_NOSIZE set, a window at (10, 10, 110, 60) moved to 30, 40 becomes (30, 40, 130,
  // 90).
  const TRect rect = RectAt(move ? x : old.left, move ? y : old.top,
                            size ? width : static_cast<std::int32_t>(old.Width()),
                            size ? height : static_cast<std::int32_t>(old.Height()));
  // Only a null insertAfter raises; any other value leaves the record's z-order as it was.
  const bool raise = !(flags & Swp::NoZOrder) && insertAfter == nullptr;
  // When Place returns false, the record keeps its old rectangle and no message is sent from here,
  // yet the call still succeeds.
  if (!native.Place(*record, rect, raise)) return true;
  if (raise) RaiseToTop(*record);
  NoteNewRect(native, *record, rect);
  return true;
}

// Stores the rectangle before sending, so handlers see the new one. Dragging the left edge from 0
// to 10 with the right edge fixed counts as both moved and sized, and sends WM_MOVE, then WM_SIZE.
void NoteNewRect(NativeWindows& native, WindowRecord& record, const TRect& rect) {
  const TRect old = record.Rect;
  record.Rect = rect;
  const WindowHandle window = record.Handle;
  const bool moved = rect.left != old.left || rect.top != old.top;
  const bool sized = rect.Width() != old.Width() || rect.Height() != old.Height();
  if (sized && record.Visible && native.Drawable(record)) InvalidateWholeClient(native, record, true);
  if (moved) Send(native, window, Wm::Move, 0, ClientOriginParam(record));
  if (!sized) return;
  // The WM_MOVE handler may have destroyed or resized the window, so WM_SIZE carries the size the
  // record has now.
  if (const WindowRecord* current = native.FindLive(window)) {
    Send(native, window, Wm::Size, SizeType::Restored, ClientSizeParam(*current));
  }
}

bool GetRect(NativeWindows& native, WindowHandle window, TRect& rect) {
  if (window == native.Desktop()) {
    rect = native.DesktopRect();
    return true;
  }
  const WindowRecord* record = native.FindLive(window);
  if (!record) return false;
  rect = record->Rect;
  return true;
}

bool Invalidate(NativeWindows& native, WindowHandle window, const TRect* rect, bool erase) {
  if (!window) {
    for (WindowRecord* record : native.LiveWindows()) AddInvalid(native, *record, rect, erase);
    return true;
  }
  if (window == native.Desktop()) return true;
  WindowRecord* record = native.FindLive(window);
  if (!record) return false;
  AddInvalid(native, *record, rect, erase);
  return true;
}

void AddInvalid(NativeWindows& native, WindowRecord& record, const TRect* rect, bool erase) {
  // The order of the tests matters: Add changes the region, so it must not run for a hidden or
  // undrawable window. Invalidated is called only if something was added.
  if (record.Visible && native.Drawable(record) && record.Region.Add(rect, record.ClientRect(), erase)) {
    native.Invalidated();
  }
}

void InvalidateWholeClient(NativeWindows& native, WindowRecord& record, bool erase) {
  const TRect client = record.ClientRect();
  // Read before Clear resets it, so an erase asked for earlier survives a call that asks for none.
  const bool eraseAsked = record.Region.EraseRequested() || erase;
  record.Region.Clear();
  if (client.IsEmpty()) return;  // nothing there to paint
  record.Region.Add(nullptr, client, eraseAsked);
  native.Invalidated();
}

// The region is emptied even for a hidden window, which gets no clip although paintRect and erase
// are still filled in.
std::vector<TRect> TakePaintArea(WindowRecord& record, TRect& paintRect, bool& erase) {
  PaintArea area = record.Region.TakeForPaint(record.ClientRect(), erase);
  paintRect = area.Box;
  if (!record.Visible) return {};
  return std::move(area.Clip);
}

}  // namespace fw::window_rules
