/*
 * Both scale up, round to a whole number and scale back: RoundToTenths takes 0.25 to 2.5, 2 and
 * 0.2.
 */
#include "game/core/Rounding.h"

#include <cmath>

namespace game {

float RoundToTenths(float dollars) {
    return std::nearbyint(dollars * 10.0f) / 10.0f;
}

float RoundToCents(float dollars) {
    const double exact = dollars;
    return std::abs(exact) < 1e16 ? static_cast<float>(std::nearbyint(exact * 100) / 100) : dollars;
}

} // namespace game
