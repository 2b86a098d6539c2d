// A steady paint of fifty leaves allocates no memory through operator new:
// pens and brushes made for every leaf reuse the GDI's freed records, the
// polygon's points and clip their kept buffers, and the memory context its
// one cairo context. Its own program, since it replaces operator new.
// (cairo's own memory comes from malloc and is not counted.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/gdi.h"
#include "framework/headless/headless.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

bool Counting = false;
long Allocations = 0;

void* Allocate(std::size_t size) {
  if (Counting) ++Allocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using PaintAllocationTest = LeafDrawingTest;

TEST_F(PaintAllocationTest, SteadyPaintsOfFiftyLeavesAllocateNothing) {
  Settings(nullptr, nullptr, "50");
  TestLeafWindow& w = ShowPainted();
  ASSERT_EQ(w.LeafCount, 50);
  const fw::TRect all{0, 0, 1024, 768};
  fw::TScreenDC screen;
  long allocated = 0;
  for (int frame = 0; frame < 20; ++frame) {
    w.AdvanceFrame();  // new leaves take new colour objects: not the paint's
    fw::headless::ClearLogs();
    Counting = true;
    w.Paint(screen, false, all);
    Counting = false;
    // The first paint on this context may size what later ones reuse.
    if (frame > 0) allocated += Allocations;
    Allocations = 0;
  }
  EXPECT_EQ(allocated, 0);
}

}  // namespace
