#pragma once

#include "content/models/people/Figure.h"
#include "engine/animation/AnimationClip.h"

#include <string>

namespace content {

/// One of the people of the neighbourhood.
struct Character {
    std::string id; ///< as in the text keys "Text_MaxName_Key" and "Text_MaxLine1_Key"
    float evadeChance;
    std::vector<Body> outfits; ///< the same person in different colours
    engine::ClipPtr idle;
    engine::ClipPtr walk;

    std::string NameKey() const;
    std::vector<std::string> LineKeys() const;
};

const std::vector<Character>& Cast();

} // namespace content
