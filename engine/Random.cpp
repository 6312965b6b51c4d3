#include "Random.h"

#include <chrono>

namespace pellix {

ClockRandom::ClockRandom()
{
    Reseed();
}

void ClockRandom::Reseed()
{
    state = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// SplitMix64: cheap to reseed, and every bit of the clock reading reaches the draw.
std::int32_t ClockRandom::Draw()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::int32_t>(z >> 33);
}

} // namespace pellix
