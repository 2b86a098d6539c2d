// The leaf animation's random numbers: one sequence for the process,
// seeded once from the calendar time when the leaf window is built.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  // Uniform over 0 to 2^31 - 1.
  virtual std::int32_t Draw() = 0;
};

// The kind of generator the process uses: a Mersenne twister whose 32-bit
// output shifted down by one is uniform over 0 to 2^31 - 1.
class TwisterRandom : public RandomSource {
 public:
  void Seed(std::uint32_t seed) override { Engine.seed(seed); }
  std::int32_t Draw() override { return static_cast<std::int32_t>(Engine() >> 1); }

 private:
  std::mt19937 Engine;
};

// A twister seeded once with a fixed seed, which ignores the seeding from
// the time: a run that can be repeated draw for draw.
class FixedSeedRandom : public RandomSource {
 public:
  explicit FixedSeedRandom(std::uint32_t seed) { Twister.Seed(seed); }
  void Seed(std::uint32_t) override {}
  std::int32_t Draw() override { return Twister.Draw(); }

 private:
  TwisterRandom Twister;
};

// The source the leaves draw from: the process's generator, unless a test
// has put a source of its own in its place.
RandomSource& LeafRandom();
// Seeds the current source with the calendar time in seconds.
void SeedLeafRandomFromTime();
// A draw mod n, for n > 0: from 0 to n - 1.
std::int32_t DrawBelow(std::int32_t n);

// Puts a source in place of the process's generator; null puts the
// generator back. The caller keeps ownership.
void ReplaceLeafRandom(RandomSource* source);
