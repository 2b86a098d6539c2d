// A random source that gives the draws a test scripts, then zeros, and
// counts what was taken.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "leaves/random_source.h"

// Stands in for the leaves' random source from construction to destruction, so two must not
// overlap: destroying either hands ReplaceLeafRandom a null pointer.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() { ReplaceLeafRandom(this); }
  ~ScriptedRandom() override { ReplaceLeafRandom(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  void Seed(std::uint32_t seed) override { Seeds.push_back(seed); }
  std::int32_t Draw() override {
    // Counted before the script is looked at, so the zeros count too: after Queue({3, 7}) three
    // draws give 3, 7, 0 and DrawsTaken is 3.
    ++DrawsTaken;
    if (Script.empty()) return 0;
    const std::int32_t draw = Script.front();
    Script.pop_front();
    return draw;
  }

  void Queue(std::initializer_list<std::int32_t> draws) { Script.insert(Script.end(), draws); }
  std::size_t Unused() const { return Script.size(); }

  std::vector<std::uint32_t> Seeds;
  int DrawsTaken = 0;

 private:
  std::deque<std::int32_t> Script;
};
