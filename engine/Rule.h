#pragma once

namespace pellix {

// What taking the last card does: the classic game here loses by it; the other
// common rule wins by it.
enum class Rule {
    LastCardLoses,
    LastCardWins,
};

} // namespace pellix
