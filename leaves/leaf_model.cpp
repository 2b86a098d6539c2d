/*
 * Sets the leaf window up before its first frame: settings give the leaf count and spin steps, the
 * outline becomes polar points that the frame step turns by adding an angle, and every slot gets a
 * colour. The constructor loads settings before it places leaves and seeds before it draws
 * colours.
 */
#include <cmath>

#include "app/cpu_cutoff.h"
#include "leaves/anim_window.h"
#include "leaves/leaf_geometry.h"
#include "leaves/leaf_outline.h"
#include "leaves/random_source.h"

namespace {

static_assert(LeafOutline.size() == OutlinePoints);

// Equal to the frame step's near limit, so a first step at speed 2 gives -102 and the leaf
// re-enters at a random place.
constexpr std::int32_t StartDepth = -100;
constexpr fw::ColorRef FirstLeafColor = fw::Rgb(255, 0, 0);

}  // namespace

animWindow::animWindow(fw::TWindow* parent, const char* title, fw::TModule* module)
    : TScrnSavWindow(parent, title, module), MemDC(std::make_unique<fw::TMemoryDC>()) {
  LastRampTick = 0;
  BackWidth = 0;
  BackHeight = 0;
  LoadSettings();
  for (int i = 0; i < LeafCount; ++i) {
    LeafSpinA[i] = 0;
    LeafSpinB[i] = HalfPi;  // facing the viewer
    LeafX[i] = 0;
    LeafDepth[i] = StartDepth;
    LeafY[i] = 0;
  }
  SeedLeafRandomFromTime();
  BuildOutline();
  LeafColors[0] = std::make_unique<fw::TColor>(FirstLeafColor);
  for (int i = 1; i < LeafSlots; ++i) LeafColors[i] = RandomLeafColor();
  Speed = 0;
}

animWindow::~animWindow() {
  // The off-screen bitmap is still selected into MemDC: it may go only once
  // MemDC has put its initial bitmap back.
  const std::unique_ptr<fw::TBitmap> releasedBitmap = std::move(BackBitmap);
  for (auto& color : LeafColors) color.reset();
  // Goes before releasedBitmap, which lives to the end of this scope.
  MemDC.reset();
}

void animWindow::LoadSettings() {
  const SaverSettings settings = LoadSaverSettings();
  RotationA = settings.RotationA;
  RotationB = settings.RotationB;
  SpinStepA = DegreesToRadians(RotationA);
  SpinStepB = DegreesToRadians(RotationB);
  TargetSpeed = settings.TargetSpeed;
  ZeroCpuAfterSeconds = settings.ZeroCpuAfterSeconds;
  LeafCount = settings.LeafCount;
}

void animWindow::BuildOutline() {
  OutlineCount = OutlinePoints;
  for (int k = 0; k < OutlinePoints; ++k) Outline[k] = ToPolar(LeafOutline[k].x, LeafOutline[k].y);
}

PolarPoint animWindow::ToPolar(std::int32_t x, std::int32_t y) {
  const double radius = std::hypot(static_cast<double>(x), static_cast<double>(y));
  // The arc cosine only tells the side: (-30, 20) gives alpha 2.55 and beta 0.59, so the angle is
  // Pi - 0.59. The radius must not be 0.
  const double alpha = std::acos(x / radius);
  const double beta = std::asin(y / radius);
  // Right of the centre the arc sine is the angle; left of it, π minus it.
  const double angle = HalfPi > alpha ? beta : Pi - beta;
  return {angle, radius};
}

std::unique_ptr<fw::TColor> animWindow::RandomLeafColor() {
  // Separate statements fix the order of the draws, so a repeated seed repeats the colours.
  const auto blue = static_cast<std::uint8_t>(DrawBelow(256));
  const auto green = static_cast<std::uint8_t>(DrawBelow(256));
  const auto red = static_cast<std::uint8_t>(DrawBelow(256));
  return std::make_unique<fw::TColor>(fw::Rgb(red, green, blue));
}
