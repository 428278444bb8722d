#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class Skin;
}

namespace content {

struct Character;

/// A hidden child of `person` that is the character: jointed, animated, outlined, and ready to fall. Its outfit is
/// drawn at random, so that two who meet are seldom dressed alike.
game::Skin& AddSkin(engine::SceneObject& person, const Character& character);
/// Puts a card and banknotes into its right hand.
void AddPaymentProps(game::Skin& skin);

} // namespace content
