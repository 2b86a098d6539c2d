#include "framework/system.h"
#include "leaves/anim_window.h"

namespace {
const fw::TColor Black(fw::Rgb(0, 0, 0));
}

const fw::MessageEntry<animWindow> animWindow::Messages[] = {
    {fw::Wm::Size, &animWindow::EvSize},
};

bool animWindow::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || TScrnSavWindow::LookupMessage(msg);
}

void animWindow::GetWindowClass(fw::TWindowClass& windowClass) {
  TScrnSavWindow::GetWindowClass(windowClass);
  windowClass.Background = fw::StockNullBrush();
}

void animWindow::EvSize(fw::TMessage& msg) {
  // The frame window records the window's size first: the frame step
  // centres the leaves on it.
  fw::TFrameWindow::EvSize(msg);
  const fw::TSize size = msg.Size();
  if (size.cx != BackWidth || size.cy != BackHeight) {
    BackWidth = size.cx;
    BackHeight = size.cy;
    if (BackWidth % 2 != 0) ++BackWidth;
    RebuildBackBitmap();
  }
  fw::InvalidateWindowRect(GetHandle(), nullptr, false);
}

void animWindow::RebuildBackBitmap() {
  // The old bitmap is still selected into MemDC; it is deleted only once
  // MemDC has put its initial bitmap back.
  std::unique_ptr<fw::TBitmap> previous = std::move(BackBitmap);
  {
    fw::TScreenDC screen;
    BackBitmap = std::make_unique<fw::TBitmap>(screen, BackWidth, BackHeight);
  }
  MemDC->RestoreObjects();
  previous.reset();
  MemDC->SelectObject(*BackBitmap);
}

void animWindow::Paint(fw::TDC& dc, bool erase, const fw::TRect& paintRect) {
  (void)erase;  // every pixel comes from the bitmap; nothing is erased
  // Pens and brushes go to MemDC by value: each one is freed as soon as the
  // next of its kind replaces it.
  MemDC->SelectObject(fw::TBrush(Black));
  MemDC->SelectObject(fw::TPen(Black, 0, fw::Ps::Solid));
  MemDC->Rectangle(paintRect);

  // Slot 0 is the farthest leaf: nearer ones cover it.
  for (int i = 0; i < LeafCount; ++i) {
    const fw::TColor& color = *LeafColors[i];
    MemDC->SelectObject(fw::TBrush(color));
    MemDC->SelectObject(fw::TPen(color, 0, fw::Ps::Solid));
    MemDC->Polygon(LeafPoints[i].data(), OutlineCount);
  }

  dc.BitBlt(paintRect.left, paintRect.top, static_cast<int>(paintRect.Width()), static_cast<int>(paintRect.Height()),
            *MemDC, paintRect.left, paintRect.top, fw::Rop::SrcCopy);
}
