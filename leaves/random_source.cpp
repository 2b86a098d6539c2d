/*
 * Sends every draw through LeafRandom, which picks the replacement if one is set, else a generator
 * built on first use.
 */
#include "leaves/random_source.h"

#include <ctime>

namespace {

TwisterRandom& Generator() {
  static TwisterRandom generator;
  return generator;
}

RandomSource* Replacement = nullptr;

}  // namespace

RandomSource& LeafRandom() { return Replacement ? *Replacement : Generator(); }

// A replacement put in after this call gets no seed from it.
void SeedLeafRandomFromTime() { LeafRandom().Seed(static_cast<std::uint32_t>(std::time(nullptr))); }

std::int32_t DrawBelow(std::int32_t n) { return LeafRandom().Draw() % n; }

void ReplaceLeafRandom(RandomSource* source) { Replacement = source; }
