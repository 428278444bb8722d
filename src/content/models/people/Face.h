#pragma once

#include "content/models/people/Figure.h"

namespace content {

enum class Mouth { Smile, Grin, Smirk };

struct Features {
    Color iris;
    Color brows;
    Mouth mouth = Mouth::Smile;
    float nose = 1; ///< size
    float browWeight = 1;
    bool lashes = false;
    bool ears = true;    ///< left out under hair or headphones
    float mouthLift = 0; ///< metres, to lie on a beard
};

/// The eyes' distance from the middle of the face, in metres.
inline constexpr float EYE_X = 0.057f;

/// Eyes, nose and ears, and the brows and mouth of both expressions.
void AddFeatures(Figure& figure, const Features& features);
void AddFreckles(Figure& figure);
void AddBlush(Figure& figure);

} // namespace content
