// What the leaf window does with its drawing objects and the window
// system, seen through the headless platform's records: GDI objects and
// contexts freed, the size handling's invalidation and default
// processing, the registered class.
#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "framework/headless/headless.h"
#include "framework/system.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

using LeafModelTest = LeafTest;

TEST_F(LeafModelTest, DestructionFreesEveryDrawingObject) {
  const int objectsBefore = fw::headless::LiveGdiObjects();
  const int contextsBefore = fw::headless::LiveDeviceContexts();
  {
    TestLeafWindow& w = BuildOnScreen();
    w.AdvanceFrame();
    fw::TMessage paint{w.GetHandle(), fw::Wm::Paint};
    w.ReceiveMessage(paint);
    EXPECT_GT(fw::headless::LiveGdiObjects(), objectsBefore);
    Window.reset();
  }
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objectsBefore);
  EXPECT_EQ(fw::headless::LiveDeviceContexts(), contextsBefore);
  EXPECT_TRUE(fw::headless::GdiErrors().empty());
}

TEST_F(LeafDrawingTest, ASizeMessageOfTheSameSizeKeepsTheBitmapAndRepaintsEverything) {
  TestLeafWindow& w = ShowPainted();
  const fw::TBitmap* bitmap = w.BackBitmap.get();
  const fw::GdiHandle handle = bitmap->GetHandle();
  fw::headless::ClearLogs();
  DeliverSize(w, 1024, 768);
  EXPECT_EQ(w.BackBitmap.get(), bitmap);
  EXPECT_EQ(w.BackBitmap->GetHandle(), handle);
  ASSERT_EQ(fw::headless::Invalidations().size(), 1u);
  EXPECT_TRUE(fw::headless::Invalidations()[0].WholeClient);
  EXPECT_FALSE(fw::headless::Invalidations()[0].Erase);
  // The frame window's own size handling ran too, and passed it on.
  ASSERT_EQ(fw::headless::DefaultProcessed().size(), 1u);
  EXPECT_EQ(fw::headless::DefaultProcessed()[0].Message, fw::Wm::Size);
}

TEST_F(LeafDrawingTest, ANewSizeReplacesTheBitmapAndFreesTheOldOne) {
  TestLeafWindow& w = ShowPainted();
  const int objects = fw::headless::LiveGdiObjects();
  DeliverSize(w, 801, 600);
  EXPECT_EQ(w.BackBitmap->Width(), 802);
  EXPECT_EQ(w.BackBitmap->Height(), 600);
  // The old bitmap and the last paint's pen and brush are gone, the new
  // bitmap is there.
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objects - 2);
  EXPECT_TRUE(fw::headless::GdiErrors().empty());
  DeliverPaint(w);
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objects);
}

TEST_F(LeafDrawingTest, TheClassNeverErasesAndOtherMessagesReachTheSaverWindow) {
  TestLeafWindow& w = ShowPainted();
  const fw::TWindowClass* windowClass = fw::headless::RegisteredClass("OWLScreenSaverClass");
  ASSERT_NE(windowClass, nullptr);
  EXPECT_EQ(windowClass->Background, fw::StockNullBrush());
  EXPECT_EQ(windowClass->Style, fw::Cs::DblClks | fw::Cs::SaveBits);

  fw::headless::ClearLogs();
  fw::TMessage key{w.GetHandle(), fw::Wm::KeyDown, fw::Vk::Space};
  w.ReceiveMessage(key);
  ASSERT_EQ(fw::headless::PostedMessages().size(), 1u);
  EXPECT_EQ(fw::headless::PostedMessages()[0].Message, fw::Wm::Close);
}

}  // namespace
