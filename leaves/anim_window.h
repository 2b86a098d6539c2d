// animWindow: the saver window of the leaf animation. Up to fifty flat
// leaves, each a copy of one outline in a colour of its own, come toward
// the viewer from the depth of a black screen, turning as they come.
//
// The model and its construction live in leaf_model.cpp, the frame step
// in frame_step.cpp, the double-buffered drawing in drawing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "config/settings.h"
#include "framework/gdi.h"
#include "saver/scrnsav_window.h"

// A point of the leaf outline, seen from the leaf's centre.
struct PolarPoint {
  double Angle;   // radians, between -π/2 and 3π/2
  double Radius;  // distance from the centre
};

inline constexpr int LeafSlots = MaxLeafCount;
inline constexpr int PointsPerRow = 50;
inline constexpr int OutlinePoints = 25;

class animWindow : public TScrnSavWindow {
 public:
  animWindow(fw::TWindow* parent, const char* title, fw::TModule* module);
  ~animWindow() override;

  // One frame: speed, motion and re-entry, spin, depth order, projection,
  // and the invalidation of what changed.
  void AdvanceFrame() override;

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void GetWindowClass(fw::TWindowClass& windowClass) override;
  void Paint(fw::TDC& dc, bool erase, const fw::TRect& paintRect) override;

  // WM_SIZE: keeps the off-screen bitmap as large as the client area.
  void EvSize(fw::TMessage& msg);
  void RebuildBackBitmap();

  void BuildOutline();
  static PolarPoint ToPolar(std::int32_t x, std::int32_t y);
  static std::unique_ptr<fw::TColor> RandomLeafColor();
  // Farthest first; a selection sort, so leaves of equal depth may swap.
  void SortLeavesByDepth();

  // Per slot; only slots below LeafCount are in use, bar the colours,
  // which exist for every slot.
  std::array<std::unique_ptr<fw::TColor>, LeafSlots> LeafColors;
  std::array<double, LeafSlots> LeafSpinA{};
  std::array<double, LeafSlots> LeafSpinB{};
  std::array<std::int32_t, LeafSlots> LeafX{};
  std::array<std::int32_t, LeafSlots> LeafDepth{};
  std::array<std::int32_t, LeafSlots> LeafY{};

  std::int32_t RotationA = 0;
  std::int32_t RotationB = 0;
  double SpinStepA = 0;
  double SpinStepB = 0;

  // Row i: the screen points of slot i's outline as last projected. All
  // at (0, 0) until the first frame.
  std::array<std::array<fw::TPoint, PointsPerRow>, LeafSlots> LeafPoints{};
  std::int32_t LeafCount = 0;
  std::int32_t OutlineCount = 0;
  std::array<PolarPoint, OutlinePoints> Outline{};

  std::int32_t Speed = 0;
  std::int32_t TargetSpeed = 0;
  std::uint32_t LastRampTick = 0;

  std::unique_ptr<fw::TMemoryDC> MemDC;
  std::unique_ptr<fw::TBitmap> BackBitmap;
  std::int32_t BackWidth = 0;
  std::int32_t BackHeight = 0;

 private:
  void LoadSettings();
  void MoveLeaf(int slot, bool& reentered);
  void ReenterLeaf(int slot);
  void ProjectLeaf(int slot);

  static const fw::MessageEntry<animWindow> Messages[];
};
