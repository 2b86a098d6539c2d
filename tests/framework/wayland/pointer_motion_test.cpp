// Which pointer events are mouse motions.
#include "framework/wayland/pointer_input.h"

#include <gtest/gtest.h>

namespace {

using fw::TPoint;
using fw::wayland::PointerMotion;

TEST(PointerMotion, TheEnterOfAMappedSurfaceIsNoMotionALaterEnterElsewhereIs) {
  PointerMotion motion;
  // With no earlier point to compare against, the first enter can't be a motion.
  EXPECT_FALSE(motion.Entered({10, 20}));
  EXPECT_FALSE(motion.Entered({10, 20})) << "the same point again (a second surface mapping)";
  EXPECT_TRUE(motion.Entered({1100, 20})) << "crossing onto another output's surface";
  EXPECT_EQ(motion.Last(), (TPoint{1100, 20}));
}

TEST(PointerMotion, AMotionToAnotherPointIsOneToTheSamePointIsNot) {
  PointerMotion motion;
  // This enter comes before BeginBatch on purpose: in the same batch, the motion to {5, 5} would
  // count even though the point is unchanged.
  motion.Entered({5, 5});
  motion.BeginBatch();
  EXPECT_FALSE(motion.Moved({5, 5})) << "a sub-pixel motion";
  EXPECT_TRUE(motion.Moved({6, 5}));
  EXPECT_TRUE(motion.Moved({6, 4}));
}

TEST(PointerMotion, WhereTheCompositorPlacedThePointerIsNoMotionButTheNextPointIsReadFromThere) {
  PointerMotion motion;
  motion.Entered({500, 300});
  motion.Placed({800, 300});  // its output moved from under it
  EXPECT_EQ(motion.Last(), (TPoint{800, 300}));
  EXPECT_FALSE(motion.Entered({800, 300})) << "an enter where it was placed";
  motion.BeginBatch();
  EXPECT_FALSE(motion.Moved({800, 300}));
  // {500, 300} is the point held before Placed. Had Placed not replaced it, this would compare
  // equal and the motion would be lost.
  EXPECT_TRUE(motion.Moved({500, 300})) << "back where it was before is a motion";
  PointerMotion fresh;
  fresh.Placed({1, 2});
  EXPECT_TRUE(fresh.Known());
  EXPECT_FALSE(fresh.Entered({1, 2}));
}

TEST(PointerMotion, AMotionInTheBatchOfAnEnterIsOneEvenToTheEnteredPoint) {
  PointerMotion motion;
  motion.BeginBatch();
  EXPECT_FALSE(motion.Entered({517, 389})) << "the first enter, late";
  EXPECT_TRUE(motion.Moved({517, 389})) << "with a motion in its batch: the pointer moved";
  // A new batch ends the effect of the enter, so the same point is again compared with the last
  // one and found equal.
  motion.BeginBatch();
  EXPECT_FALSE(motion.Moved({517, 389})) << "the same point in a later batch";
  motion.BeginBatch();
  // An enter at the known point is no motion itself, and what it allows a following motion lasts
  // only until the next BeginBatch.
  EXPECT_FALSE(motion.Entered({517, 389})) << "an enter alone, as a surface maps under the pointer";
  motion.BeginBatch();
  EXPECT_FALSE(motion.Moved({517, 389})) << "the enter's batch is over";
}

TEST(PointerMotion, AMotionBeforeAnyEnterIsOne) {
  PointerMotion motion;
  EXPECT_FALSE(motion.Known());
  // {0, 0} is chosen because a point merely initialised to zero would compare equal; the result
  // has to come from no point being known yet.
  EXPECT_TRUE(motion.Moved({0, 0}));
  EXPECT_TRUE(motion.Known());
}

}  // namespace
