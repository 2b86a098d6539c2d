// The painting part of the Linux displays' tables: InvalidateRect, and
// BeginPaint and EndPaint for windows that follow window_rules/ and whose
// paints draw through a cairo_gdi::WindowSink: the backend's paint record
// says where the drawing goes.
//   Record(window, clip)  a WindowSink, with a member Dc and Finish(), run
//                         after Dc is closed; clip: the paint context's
//                         rectangles (client coordinates)
#pragma once

#include <utility>
#include <vector>

#include "framework/cairo/window_dc.h"
#include "framework/window_rules/window_life.h"

namespace fw::linux_saver {

template <window_rules::NativeWindows& (*Native)(), class Record>
struct SinkPaintOps {
  static bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
    return window_rules::Invalidate(Native(), window, rect, erase);
  }

  static DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
    state = nullptr;
    window_rules::WindowRecord* record = Native().FindLive(window);
    if (!record) {
      paintRect = {};
      erase = false;
      return nullptr;
    }
    const TRect client = record->ClientRect();
    std::vector<TRect> clip = window_rules::TakePaintArea(*record, paintRect, erase);
    auto* paint = new Record(window, std::move(clip));
    paint->Dc = cairo_gdi::OpenWindowDc(*paint, {client.right, client.bottom}, paint->Clip);
    state = paint;
    return paint->Dc;
  }

  static void EndPaint(WindowHandle, void* state) {
    auto* paint = static_cast<Record*>(state);
    if (!paint) return;
    cairo_gdi::CloseWindowDc(paint->Dc);
    paint->Finish();
    delete paint;
  }
};

}  // namespace fw::linux_saver
