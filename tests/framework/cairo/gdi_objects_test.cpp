// GDI objects and contexts: selection, putting back, ownership, counting,
// and the report of misuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "framework/headless/headless.h"
#include "framework/headless/paint_target.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::backend::SelectGdiObject;
using ::testing::HasSubstr;

TEST_F(DrawingTest, SelectionAnswersThePreviousObjectOfItsKind) {
  fw::TMemoryDC memory;
  fw::TPen red{fw::TColor(Red)};
  fw::TPen blue{fw::TColor(Blue)};
  fw::TBrush green{fw::TColor(Green)};
  const fw::DcHandle dc = memory.GetHandle();
  // The initial pen and brush are kept so that they can be put back at the end. The wrappers are
  // destroyed before the context, and deleting an object that is still selected would be reported.
  const fw::GdiHandle initialPen = SelectGdiObject(dc, red.GetHandle());
  const fw::GdiHandle initialBrush = SelectGdiObject(dc, green.GetHandle());
  ASSERT_NE(initialPen, nullptr);
  ASSERT_NE(initialBrush, nullptr);
  EXPECT_NE(initialPen, initialBrush);
  EXPECT_EQ(SelectGdiObject(dc, blue.GetHandle()), red.GetHandle());  // a pen replaces a pen only
  EXPECT_EQ(SelectGdiObject(dc, initialPen), blue.GetHandle());
  EXPECT_EQ(SelectGdiObject(dc, initialBrush), green.GetHandle());
}

TEST_F(DrawingTest, RestoreObjectsPutsBackTheInitialObjects) {
  fw::TScreenDC screen;
  fw::TPen pen{fw::TColor(Red)};
  fw::TBrush brush{fw::TColor(Green)};
  fw::TBitmap bitmap(screen, 8, 8);
  fw::TPen probePen{fw::TColor(Blue)};
  fw::TBrush probeBrush{fw::TColor(Blue)};
  fw::TBitmap probeBitmap(screen, 2, 2);
  // What a context holds of each kind, seen through a probe selection
  // that is put back at once.
  const auto held = [&](const fw::TDC& dc) {
    std::vector<fw::GdiHandle> objects;
    for (const fw::TGdiObject* probe : std::initializer_list<const fw::TGdiObject*>{&probePen, &probeBrush, &probeBitmap}) {
      // Selecting the probe answers the object held until then, and the next call puts that one
      // back, so looking leaves the context as it was. The handles come out in the order pen,
      // brush, bitmap.
      objects.push_back(SelectGdiObject(dc.GetHandle(), probe->GetHandle()));
      SelectGdiObject(dc.GetHandle(), objects.back());
    }
    return objects;
  };
  // Never selected into, this context shows what a new one holds, so the test need not know the
  // initial handles themselves.
  fw::TMemoryDC reference;
  fw::TMemoryDC memory;
  memory.SelectObject(pen);
  memory.SelectObject(brush);
  memory.SelectObject(bitmap);
  EXPECT_EQ(held(memory), (std::vector<fw::GdiHandle>{pen.GetHandle(), brush.GetHandle(), bitmap.GetHandle()}));
  memory.RestoreObjects();
  EXPECT_EQ(held(memory), held(reference));
  // Had anything of ours stayed selected, deleting it at the end of the
  // test would be reported.
}

// A pen or brush passed as a temporary belongs to the context, which frees it when another of its
// kind replaces it or when the objects are restored. That keeps the count at 2 after the second
// pair instead of 4.
TEST_F(DrawingTest, ContextOwnedPensAndBrushesLiveOnlyAsLongAsTheirSelection) {
  fw::TMemoryDC memory;
  memory.SelectObject(fw::TPen(fw::TColor(Red)));
  memory.SelectObject(fw::TBrush(fw::TColor(Red)));
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 2);
  memory.SelectObject(fw::TPen(fw::TColor(Green)));  // the red pen is released
  memory.SelectObject(fw::TBrush(fw::TColor(Green)));
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 2);
  memory.RestoreObjects();
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 0);
}

TEST_F(DrawingTest, MemoryContextReleasesItsObjectsWhenDestroyed) {
  {
    fw::TScreenDC screen;
    fw::TBitmap bitmap(screen, 8, 8);
    {
      fw::TMemoryDC memory;
      memory.SelectObject(bitmap);
      memory.SelectObject(fw::TPen(fw::TColor(Red)));
      memory.SelectObject(fw::TBrush(fw::TColor(Red)));
      // The bitmap, the pen and the brush; the contexts counted next are the screen's and the
      // memory one.
      EXPECT_EQ(fw::headless::LiveGdiObjects(), 3);
      EXPECT_EQ(fw::headless::LiveDeviceContexts(), 2);
    }
    // The pen and brush went with their context, while the bitmap belongs to its own wrapper and
    // outlives it.
    EXPECT_EQ(fw::headless::LiveGdiObjects(), 1);  // the bitmap, deselected
  }
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 0);
}

TEST_F(DrawingTest, StockObjectsAreNotCountedAndNeverDeleted) {
  const fw::GdiHandle nullBrush = fw::StockNullBrush();
  // Deleting a stock object answers true but does nothing, as the selections below show: both
  // brushes still work after their deletion.
  EXPECT_TRUE(fw::backend::DeleteGdiObject(nullBrush));
  fw::TMemoryDC memory;
  const fw::GdiHandle initialBrush = SelectGdiObject(memory.GetHandle(), nullBrush);
  EXPECT_TRUE(fw::backend::DeleteGdiObject(initialBrush));
  EXPECT_EQ(SelectGdiObject(memory.GetHandle(), initialBrush), nullBrush);
  // A bitmap of no size is the stock one-pixel bitmap, as in Windows.
  fw::TBitmap empty(memory, 0, 0);
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 0);
}

// Each case misuses the GDI once; the report names what went wrong.
struct MisuseCase {
  const char* Name;
  // Besides its one misuse, a case must tidy up without a fault, since a second report would fail
  // the test. It may also check the answers of the calls it makes.
  std::function<void()> Misuse;
  const char* Report;
};

// Tests are listed under their case names.
void PrintTo(const MisuseCase& c, std::ostream* out) { *out << c.Name; }

class MisuseTest : public DrawingTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(MisuseTest, IsReported) {
  // Without collecting, the first misuse would abort the whole test program, as the death test
  // below shows.
  fw::headless::CollectGdiErrors(true);
  GetParam().Misuse();
  const auto errors = fw::headless::GdiErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(GetParam().Report));
  fw::headless::detail::ResetDrawing(64, 48);  // the report was the point
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MisuseTest,
    ::testing::Values(
        MisuseCase{"DeleteSelectedPen",
                   [] {
                     fw::TMemoryDC memory;
                     // Made through the backend, the pen has no wrapper to delete it, so the case
                     // must do so itself once the refused deletion has left it alive.
                     const fw::GdiHandle pen = fw::backend::CreatePen(fw::Ps::Solid, 0, Red);
                     const fw::GdiHandle initial = SelectGdiObject(memory.GetHandle(), pen);
                     EXPECT_FALSE(fw::backend::DeleteGdiObject(pen));
                     SelectGdiObject(memory.GetHandle(), initial);  // still alive: put back and delete
                     EXPECT_TRUE(fw::backend::DeleteGdiObject(pen));
                   },
                   "is selected into device context"},
        MisuseCase{"DeleteSelectedBitmap",
                   [] {
                     fw::TScreenDC screen;
                     fw::TMemoryDC memory;
                     auto bitmap = std::make_unique<fw::TBitmap>(screen, 4, 4);
                     // The handle is saved because the wrapper is gone after the reset. The
                     // refused deletion leaves the bitmap without an owner, and it can be deleted
                     // by handle only after the context lets go of it.
                     const fw::GdiHandle handle = bitmap->GetHandle();
                     memory.SelectObject(*bitmap);
                     bitmap.reset();  // deleted while selected: refused
                     memory.RestoreObjects();
                     EXPECT_TRUE(fw::backend::DeleteGdiObject(handle));
                   },
                   "bitmap"},
        MisuseCase{"SelectDeletedBrush",
                   [] {
                     fw::TMemoryDC memory;
                     const fw::GdiHandle brush = fw::backend::CreateSolidBrush(Red);
                     // This deletion is correct, as nothing holds the brush; only the selection
                     // that follows is the misuse, and it answers null.
                     fw::backend::DeleteGdiObject(brush);
                     EXPECT_EQ(SelectGdiObject(memory.GetHandle(), brush), nullptr);
                   },
                   "was deleted"},
        MisuseCase{"DeleteObjectTwice",
                   [] {
                     const fw::GdiHandle brush = fw::backend::CreateSolidBrush(Red);
                     fw::backend::DeleteGdiObject(brush);
                     EXPECT_FALSE(fw::backend::DeleteGdiObject(brush));
                   },
                   "was deleted"},
        MisuseCase{"DeleteContextTwice",
                   [] {
                     const fw::DcHandle dc = fw::backend::CreateScreenCompatibleDc();
                     EXPECT_TRUE(fw::backend::DeleteDc(dc));
                     EXPECT_FALSE(fw::backend::DeleteDc(dc));
                   },
                   "was deleted or released"},
        MisuseCase{"DrawOnReleasedScreenContext",
                   [] {
                     const fw::DcHandle dc = fw::backend::GetScreenDc();
                     fw::backend::ReleaseScreenDc(dc);
                     EXPECT_FALSE(fw::backend::DrawRectangle(dc, 0, 0, 4, 4));
                   },
                   "was deleted or released"},
        MisuseCase{"DeleteScreenContext",
                   [] {
                     const fw::DcHandle dc = fw::backend::GetScreenDc();
                     EXPECT_FALSE(fw::backend::DeleteDc(dc));
                     // The refused DeleteDc leaves the context open, so giving it back the proper
                     // way adds no second report.
                     fw::backend::ReleaseScreenDc(dc);
                   },
                   "the screen's context"},
        MisuseCase{"BitmapInTwoContexts",
                   [] {
                     fw::TMemoryDC first;
                     fw::TMemoryDC second;
                     fw::TScreenDC screen;
                     fw::TBitmap bitmap(screen, 4, 4);
                     first.SelectObject(bitmap);
                     second.SelectObject(bitmap);
                     // Only the first context holds the bitmap, as the second selection was
                     // refused. The bitmap is destroyed before both contexts, so the first must
                     // let go of it here to avoid another report.
                     first.RestoreObjects();
                   },
                   "already selected into"},
        MisuseCase{"BitmapIntoScreenContext",
                   [] {
                     fw::TScreenDC screen;
                     fw::TBitmap bitmap(screen, 4, 4);
                     // Null shows that the selection was refused, so the bitmap is free when it is
                     // destroyed and nothing has to be put back.
                     EXPECT_EQ(SelectGdiObject(screen.GetHandle(), bitmap.GetHandle()), nullptr);
                   },
                   "not a memory context"},
        MisuseCase{"ContextHandleAsObject",
                   [] {
                     fw::TMemoryDC memory;
                     // The cast gets a context handle past the compiler, so the backend has to
                     // tell the two kinds of handle apart at run time.
                     SelectGdiObject(memory.GetHandle(), reinterpret_cast<fw::GdiHandle>(memory.GetHandle()));
                   },
                   "is not a GDI object"},
        MisuseCase{"RasterOperationOtherThanCopy",
                   [] {
                     fw::TScreenDC screen;
                     screen.BitBlt(0, 0, 4, 4, screen, 8, 8, 0x00EE0086);  // SRCPAINT
                   },
                   "only SRCCOPY"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The statement runs in a child process, so the abort does not end the other tests. It resets the
// drawing state itself, having no fixture, and the pattern allows any handle value since that
// changes from run to run.
TEST(GdiErrorDeathTest, UncollectedMisuseAbortsWithAReport) {
  EXPECT_DEATH(
      {
        fw::headless::Reset();
        fw::TMemoryDC memory;
        const fw::GdiHandle pen = fw::backend::CreatePen(fw::Ps::Solid, 0, Red);
        SelectGdiObject(memory.GetHandle(), pen);
        fw::backend::DeleteGdiObject(pen);
      },
      "GDI error: DeleteObject: pen 0x[0-9a-f]+ is selected into device context");
}

TEST_F(DrawingTest, ContextsAreCountedUntilFreed) {
  // A raw handle, which no wrapper frees: it is the one context still counted after the inner
  // scope ends, and it must be closed by hand.
  const fw::DcHandle window = fw::headless::detail::OpenWindowDc({0, 0, 10, 10}, std::array{fw::TRect{0, 0, 10, 10}});
  {
    fw::TScreenDC screen;
    fw::TMemoryDC memory;
    EXPECT_EQ(fw::headless::LiveDeviceContexts(), 3);
  }
  EXPECT_EQ(fw::headless::LiveDeviceContexts(), 1);
  fw::headless::detail::CloseWindowDc(window);
}

}  // namespace
}  // namespace drawtest
