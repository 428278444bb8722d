/*
 * Plays the lid clips and flips `isOpen` at once, without waiting for the clip to end.
 */
#include "game/goods/BoxContainer.h"

#include "engine/animation/ClipPlayer.h"

namespace game {

void BoxContainer::Open() {
    isOpen = true;
    _animation->Play("Open");
}

void BoxContainer::Close() {
    isOpen = false;
    _animation->Play("Close");
}

} // namespace game
