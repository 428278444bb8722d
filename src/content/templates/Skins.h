#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class Skin;
}

namespace content {

struct Character;

/// A hidden child of `person` that is the character: jointed, animated, outlined, and ready to fall. `outfit` counts
/// round its wardrobe.
game::Skin& AddSkin(engine::SceneObject& person, const Character& character, std::size_t outfit = 0);
/// Puts a card and banknotes into its right hand.
void AddPaymentProps(game::Skin& skin);

} // namespace content
