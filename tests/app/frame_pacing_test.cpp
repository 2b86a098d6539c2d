// Frame pacing and the processor cut-off, on the headless clock.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_pacing.h"
#include "shell_fixture.h"
#include "test_apps.h"

namespace {

constexpr std::uint32_t MaxTick = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t MinSeconds = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxSeconds = std::numeric_limits<std::int32_t>::max();

// --- The cut-off limit -------------------------------------------------------

struct LimitCase {
  std::int32_t Seconds;
  std::optional<std::uint32_t> Limit;
};

const LimitCase LimitCases[] = {
    {0, std::nullopt},
    {-1, std::nullopt},
    {-4294968, std::nullopt},
    {MinSeconds, std::nullopt},
    {1, 1000u},
    {60, 60000u},
    {2147483, 2147483000u},  // past the signed 32-bit range of milliseconds
    {4294967, 4294967000u},  // the largest exact limit
    {4294968, MaxTick},      // would wrap to 704 ms
    {MaxSeconds, MaxTick},
};

class CutOffLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CutOffLimitTest, CountsSecondsInUnsignedMilliseconds) {
  EXPECT_EQ(CutOffLimitMilliseconds(GetParam().Seconds), GetParam().Limit);
}

INSTANTIATE_TEST_SUITE_P(Seconds, CutOffLimitTest, ::testing::ValuesIn(LimitCases), [](const auto& info) {
  const std::int32_t s = info.param.Seconds;
  return (s < 0 ? "Minus" + std::to_string(-static_cast<std::int64_t>(s)) : std::to_string(s)) + "Seconds";
});

// --- Pacing, for both idle hooks ---------------------------------------------

enum class Hook { Base, WithCutOff };

struct PaceCase {
  const char* Name;
  std::uint32_t StartTick;
  std::uint32_t Elapsed;  // from the set-up to the idle call
  bool Frame;
};

const PaceCase PaceCases[] = {
    {"AtOnce", 1000, 0, false},
    {"Fifty", 1000, 50, false},
    {"FiftyOne", 1000, 51, true},
    {"LongAfter", 1000, 0x80000000u, true},
    {"FiftyAcrossTheWrap", MaxTick - 20, 50, false},
    {"FiftyOneAcrossTheWrap", MaxTick - 20, 51, true},
    {"FiftyOneEndingAtTheWrap", MaxTick - 50, 51, true},
};

class PacingTest : public ShellTest, public ::testing::WithParamInterface<std::tuple<Hook, PaceCase>> {
 protected:
  template <class Shell>
  void Check(Shell& app) {
    const PaceCase& c = std::get<1>(GetParam());
    constexpr std::uint32_t frameDuration = 7;
    app.Record.FrameDuration = frameDuration;
    fw::headless::SetTickCount(c.StartTick);
    app.ConfigMode = true;
    app.SetUpMainWindow();
    EXPECT_FALSE(app.ConfigMode);
    EXPECT_EQ(app.StartTick, c.StartTick);
    EXPECT_EQ(app.LastFrameTick, c.StartTick);

    const std::uint32_t now = c.StartTick + c.Elapsed;
    fw::headless::SetTickCount(now);
    EXPECT_TRUE(app.IdleStep(0));
    EXPECT_EQ(app.Record.Frames, c.Frame ? 1 : 0);
    // The frame's end is read after the frame has run.
    const std::uint32_t frameEnd = c.Frame ? now + frameDuration : c.StartTick;
    EXPECT_EQ(app.LastFrameTick, frameEnd);
    EXPECT_EQ(app.StartTick, c.StartTick);
    // Frame or not, the hook says when the next one is due: 51 ms after
    // the last one ended, across the wrap too.
    EXPECT_EQ(fw::headless::NothingDueBeforeTicks(), std::vector<std::uint32_t>{frameEnd + 51});
  }
};

TEST_P(PacingTest, AFrameOnlyWhenMoreThanFiftyMillisecondsHavePassed) {
  if (std::get<0>(GetParam()) == Hook::Base) {
    TBaseShell app;
    Check(app);
  } else {
    TCutOffShell app;
    Check(app);
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, PacingTest,
                         ::testing::Combine(::testing::Values(Hook::Base, Hook::WithCutOff),
                                            ::testing::ValuesIn(PaceCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Hook::Base ? "Base" : "CutOff") +
                                  std::get<1>(info.param).Name;
                         });

// The tick the hook names is the first one at which it advances a frame:
// one less and it would wake the loop for nothing, one more and the frame
// would come late.
TEST_F(ShellTest, TheTickNamedIsTheFirstAtWhichAFrameComes) {
  for (const std::uint32_t start : {1000u, MaxTick - 50, MaxTick - 10, MaxTick}) {
    TBaseShell app;
    fw::headless::SetTickCount(start);
    app.SetUpMainWindow();
    EXPECT_TRUE(app.IdleStep(0));
    const std::vector<std::uint32_t> said = fw::headless::NothingDueBeforeTicks();
    ASSERT_FALSE(said.empty());
    const std::uint32_t due = said.back();
    fw::headless::SetTickCount(due - 1);
    EXPECT_TRUE(app.IdleStep(1));
    EXPECT_EQ(app.Record.Frames, 0) << "start " << start;
    fw::headless::SetTickCount(due);
    EXPECT_TRUE(app.IdleStep(2));
    EXPECT_EQ(app.Record.Frames, 1) << "start " << start;
  }
}

// The period counts from the end of the previous frame, not its start.
TEST_F(ShellTest, PeriodCountsFromTheEndOfTheFrame) {
  TCutOffShell app;
  app.Record.FrameDuration = 30;
  fw::headless::SetTickCount(MaxTick - 60);
  app.SetUpMainWindow();
  fw::headless::SetTickCount(MaxTick - 9);  // 51 after the set-up
  EXPECT_TRUE(app.IdleStep(0));
  ASSERT_EQ(app.Record.Frames, 1);
  const std::uint32_t frameEnd = MaxTick - 9 + 30;  // wrapped: 20
  EXPECT_EQ(app.LastFrameTick, frameEnd);

  fw::headless::SetTickCount(frameEnd + 50);
  EXPECT_TRUE(app.IdleStep(1));
  EXPECT_EQ(app.Record.Frames, 1);
  fw::headless::SetTickCount(frameEnd + 51);
  EXPECT_TRUE(app.IdleStep(2));
  EXPECT_EQ(app.Record.Frames, 2);
}

// --- The cut-off in the idle hook ---------------------------------------------

struct CutOffCase {
  const char* Name;
  std::int32_t Seconds;
  std::uint32_t Used;  // how long after the start the previous frame ended
  bool Frame;
  std::uint32_t CallDelay = 51;  // from the end of the previous frame to the idle call
};

const CutOffCase CutOffCases[] = {
    {"NoCutOff", 0, MaxTick, true},
    {"EndedAtTheLimit", 1, 1000, true},
    {"EndedAtTheLimitCalledLate", 1, 1000, true, 60000},
    {"EndedPastTheLimit", 1, 1001, false},
    {"LongPastTheLimit", 1, MaxTick, false},
    {"MinusOneIsNoCutOff", -1, MaxTick, true},
    {"MostNegativeIsNoCutOff", MinSeconds, 1001, true},
    {"LargestExactAtTheLimit", 4294967, 4294967000u, true},
    {"LargestExactPastTheLimit", 4294967, 4294967001u, false},
    {"TooLargeDoesNotWrapShort", 4294968, 705, true},
    {"TooLargeGivesTheLargestLimit", 4294968, MaxTick, true},
    {"MostPositiveGivesTheLargestLimit", MaxSeconds, MaxTick, true},
};

class CutOffTest : public ShellTest, public ::testing::WithParamInterface<CutOffCase> {};

TEST_P(CutOffTest, StopsOnceThePreviousFrameEndedPastTheLimit) {
  const CutOffCase& c = GetParam();
  ZeroCpuAfterSeconds = c.Seconds;
  // The start lies 1000 ms before the wrap, so the used time wraps too.
  const std::uint32_t start = MaxTick - 999;
  TCutOffShell app;
  fw::headless::SetTickCount(start);
  app.SetUpMainWindow();
  app.LastFrameTick = start + c.Used;
  const std::uint32_t now = app.LastFrameTick + c.CallDelay;
  fw::headless::SetTickCount(now);

  EXPECT_EQ(app.IdleStep(0), c.Frame);
  EXPECT_EQ(app.Record.Frames, c.Frame ? 1 : 0);
  EXPECT_EQ(app.LastFrameTick, c.Frame ? now : start + c.Used);
  // Halted, the hook names no tick: the loop blocks until input comes.
  EXPECT_EQ(fw::headless::NothingDueBeforeTicks(),
            c.Frame ? std::vector<std::uint32_t>{now + 51} : std::vector<std::uint32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Limits, CutOffTest, ::testing::ValuesIn(CutOffCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Between frames the cut-off is not even looked at: the hook keeps asking
// to be called again.
TEST_F(ShellTest, CutOffHookPollsWhileNoFrameIsDue) {
  ZeroCpuAfterSeconds = 1;
  TCutOffShell app;
  app.SetUpMainWindow();
  app.LastFrameTick = 5000;
  fw::headless::SetTickCount(5050);
  EXPECT_TRUE(app.IdleStep(0));
  EXPECT_EQ(app.Record.Frames, 0);
  EXPECT_EQ(fw::headless::NothingDueBeforeTicks(), std::vector<std::uint32_t>{5051});
}

}  // namespace
