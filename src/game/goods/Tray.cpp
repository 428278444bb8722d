/*
 * Highlights the tray with its product's name and sprite; ProductData must be set.
 */
#include "game/goods/Tray.h"

#include "game/data/ProductData.h"

namespace game {

void Tray::OnRay(bool isRay) {
    Highlight(isRay, ProductData->ProductName(), ProductData->ProductSprite());
}

} // namespace game
