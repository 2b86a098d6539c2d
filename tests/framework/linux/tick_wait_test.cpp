// The tick clock read from the monotonic clock, and how long a wait lasts
// that ends as the tick count reaches a given tick: the rest of the
// current millisecond counts, a tick reached already gives no wait, and
// the 32-bit tick wraps where the monotonic clock does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/linux/tick_wait.h"

namespace {

using fw::linux_saver::TickOf;
using fw::linux_saver::TimeUntilTick;

constexpr std::uint32_t MaxTick = std::numeric_limits<std::uint32_t>::max();
// The monotonic second at which the tick count is 2^32 - 296 at its start:
// 4294967 s is 4294967000 ms.
constexpr time_t SecondBeforeTheWrap = 4294967;

struct TickCase {
  const char* Name;
  timespec Now;
  std::uint32_t Tick;
  timespec Wait;
};

const TickCase TickCases[] = {
    {"OnAMillisecond", {10, 0}, 10051, {0, 51'000'000}},
    {"PartWayThroughAMillisecond", {10, 400'000}, 10051, {0, 50'600'000}},
    {"LastNanosecondOfAMillisecond", {10, 999'999}, 10001, {0, 1}},
    {"TheNextTick", {10, 250'000}, 10001, {0, 750'000}},
    {"TheTickNow", {10, 250'000}, 10000, {0, 0}},
    {"ATickPassed", {10, 0}, 9999, {0, 0}},
    {"LongPassed", {10, 0}, 10000 - 0x7FFFFFFFu, {0, 0}},
    {"MoreThanASecond", {10, 500'000}, 11500, {1, 499'500'000}},
    {"AcrossTheWrap", {SecondBeforeTheWrap, 295'000'000}, 4, {0, 5'000'000}},
    {"AcrossTheWrapPartWay", {SecondBeforeTheWrap, 295'700'000}, 4, {0, 4'300'000}},
    {"ToTheLastTickBeforeTheWrap", {SecondBeforeTheWrap, 290'000'000}, MaxTick, {0, 5'000'000}},
    {"PassedAcrossTheWrap", {SecondBeforeTheWrap + 1, 0}, MaxTick - 10, {0, 0}},
};

class TimeUntilTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TimeUntilTickTest, EndsAsTheTickCountReachesTheTick) {
  const TickCase& c = GetParam();
  const timespec wait = TimeUntilTick(c.Now, c.Tick);
  EXPECT_EQ(wait.tv_sec, c.Wait.tv_sec);
  EXPECT_EQ(wait.tv_nsec, c.Wait.tv_nsec);
  // The moment the wait ends reads as the tick, and a nanosecond earlier
  // as the tick before it, unless the tick had been reached already.
  timespec end = {c.Now.tv_sec + wait.tv_sec, c.Now.tv_nsec + wait.tv_nsec};
  if (end.tv_nsec >= 1'000'000'000) end = {end.tv_sec + 1, end.tv_nsec - 1'000'000'000};
  if (wait.tv_sec != 0 || wait.tv_nsec != 0) {
    EXPECT_EQ(TickOf(end), c.Tick);
    const timespec justBefore = end.tv_nsec > 0 ? timespec{end.tv_sec, end.tv_nsec - 1}
                                                : timespec{end.tv_sec - 1, 999'999'999};
    EXPECT_EQ(TickOf(justBefore), c.Tick - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, TimeUntilTickTest, ::testing::ValuesIn(TickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ReadingCase {
  timespec Monotonic;
  std::uint32_t Tick;
};

const ReadingCase ReadingCases[] = {
    {{0, 0}, 0},
    {{0, 999'999}, 0},
    {{0, 1'000'000}, 1},
    {{12, 345'678'901}, 12345},
    {{SecondBeforeTheWrap, 295'999'999}, MaxTick},
    {{SecondBeforeTheWrap, 296'000'000}, 0},
    {{2 * SecondBeforeTheWrap, 592'000'000}, 0},
};

TEST(TickOfTest, CountsWholeMillisecondsModulo2To32) {
  for (const ReadingCase& c : ReadingCases) {
    EXPECT_EQ(TickOf(c.Monotonic), c.Tick) << c.Monotonic.tv_sec << " s " << c.Monotonic.tv_nsec << " ns";
  }
}

}  // namespace
