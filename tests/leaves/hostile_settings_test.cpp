// Hand-edited settings of every odd kind: each starts the leaf window and
// runs 10,000 frames with paints (under the sanitizers of the native
// build), and the window reads what the conversion rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "app/cpu_cutoff.h"
#include "framework/headless/headless.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr int Frames = 10000;
constexpr int PaintEvery = 10;

struct HostileCase {
  const char* Name;
  std::string Section;  // the lines of [Ecrandeveille_Sorbel], as a hand edit left them
  std::int32_t LeafCount;
  std::int32_t TargetSpeed;
  std::int32_t RotationA, RotationB;
  std::int32_t Seconds;
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.Name; }

// Defaults: 20 leaves, speed 30, rotations 3 and 2, no cut-off.
HostileCase Count(const char* name, const std::string& text, std::int32_t count) {
  return {name, "Nombre=" + text + "\n", count, 30, 3, 2, 0};
}
HostileCase Speed(const char* name, const std::string& text, std::int32_t speed) {
  return {name, "Vitesse=" + text + "\n", 20, speed, 3, 2, 0};
}
HostileCase Rotations(const char* name, const std::string& text, std::int32_t a, std::int32_t b) {
  return {name, "Rotations=" + text + "\n", 20, 30, a, b, 0};
}
HostileCase Seconds(const char* name, const std::string& text, std::int32_t seconds) {
  return {name, "NbSec0CPU=" + text + "\n", 20, 30, 3, 2, seconds};
}

const HostileCase HostileCases[] = {
    Count("CountEmpty", "", 3),
    Count("CountBlanks", "    ", 3),
    Count("CountWord", "beaucoup", 3),
    Count("CountMinusAlone", "-", 3),
    Count("CountPlusAlone", "+", 3),
    Count("CountTwoSigns", "+-3", 3),
    Count("CountHex", "0x1F", 1),
    Count("CountDecimal", "2.9", 2),
    // The reader sees 31 characters: the 7 at the 31st counts, at the 32nd not.
    Count("Count31Characters", std::string(30, '0') + "7", 7),
    Count("Count32Characters", std::string(31, '0') + "7", 1),
    Count("Count100Characters", "4" + std::string(99, '9'), 50),
    Count("CountIntMin", "-2147483648", 1),
    Count("CountIntMax", "2147483647", 50),
    Count("CountBytesAbove127", "\xE9\xE8\xFF", 3),
    Count("CountControlCharacters", "\x01\x02\x1b", 3),
    Count("CountAfterSpaceCharacters", "\t\v\f 12", 12),
    Speed("SpeedIntMin", "-2147483648", Min),
    Speed("SpeedIntMax", "2147483647", Max),
    Speed("Speed2To31", "2147483648", Max),
    Speed("Speed10To20", "100000000000000000000", Max),
    Speed("SpeedMinus10To20", "-100000000000000000000", Min),
    Speed("SpeedDigitsThenBytesAbove127", "12\xC3\xA9", 12),
    Seconds("SecondsNegative", "-1", -1),
    Seconds("SecondsHuge", "99999999999", Max),
    Seconds("SecondsPastTheMillisecondClock", "4294968", 4294968),
    Rotations("RotationsHugeFirst", "99999999999 5", Max, 5),
    Rotations("RotationsHugeSecond", "5 99999999999", 5, Max),
    Rotations("RotationsNegativeHugeFirstAlone", " -99999999999", Min, 2),
    Rotations("RotationsLimitsBothWays", "2147483647 -2147483648", Max, Min),
    Rotations("RotationsBytesAbove127", "\xC3\xA9 5", 3, 2),
    // A lone carriage return does not end a line of the file: the rest of
    // the line is part of the value, and Vitesse is not a key of its own.
    {"CarriageReturnInsideAValue", "Nombre=7\rVitesse=9\n", 7, 30, 3, 2, 0},
    // Line feeds end lines: each key stands on its own.
    {"LineFeedsBetweenValues", "Nombre=7\nVitesse=9\r\n", 7, 9, 3, 2, 0},
};

class HostileSettingsTest : public LeafTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSettingsTest, RunTenThousandFramesWithPaints) {
  const HostileCase& c = GetParam();
  WriteProfile("[Ecrandeveille_Sorbel]\n" + c.Section);
  TestLeafWindow& w = BuildOnScreen(160, 120);
  EXPECT_EQ(w.LeafCount, c.LeafCount);
  EXPECT_EQ(w.TargetSpeed, c.TargetSpeed);
  EXPECT_EQ(w.RotationA, c.RotationA);
  EXPECT_EQ(w.RotationB, c.RotationB);
  EXPECT_EQ(ZeroCpuAfterSeconds, c.Seconds);
  w.Show(fw::Sw::Show);
  fw::headless::SetTickCount(1000);
  for (int frame = 0; frame < Frames; ++frame) {
    w.AdvanceFrame();
    fw::headless::AdvanceTicks(51);
    if (frame % PaintEvery == 0) {
      fw::TMessage paint{w.GetHandle(), fw::Wm::Paint};
      w.ReceiveMessage(paint);
    }
    fw::headless::ClearLogs();
  }
  // One speed step of 2 per frame, up to the target; none below 1.
  const std::int64_t ramped = c.TargetSpeed > 0 ? std::min<std::int64_t>(c.TargetSpeed, 2 * Frames) : 0;
  EXPECT_EQ(w.Speed, ramped);
  EXPECT_TRUE(fw::headless::GdiErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileSettingsTest, ::testing::ValuesIn(HostileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
