#pragma once

#include <cstdint>

namespace pellix {

// The game's only source of chance. Every random choice reseeds first and then
// draws; tests substitute a source that replays chosen draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // A non-negative pseudo-random integer.
    virtual std::int32_t Draw() = 0;
};

// Seeded afresh from the high-resolution clock at every Reseed, so two games
// that reach the same position do not, as a rule, make the same choice.
class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    void Reseed() override;
    std::int32_t Draw() override;

private:
    std::uint64_t state = 0;
};

} // namespace pellix
