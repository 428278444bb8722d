/*
 * Draws one skin at random and sets every skin's visibility in the same pass, which also hides the
 * body of an earlier draw.
 */
#include "game/customers/RandomSkinChanger.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/customers/Skin.h"

namespace game {

Skin* RandomSkinChanger::GetRandomSkin() {
    if (_skins.empty()) {
        return nullptr;
    }
    Skin* picked = engine::Random::Current().Pick(_skins);
    for (Skin* skin : _skins) {
        skin->Object().SetActive(skin == picked);
    }
    return picked;
}

} // namespace game
