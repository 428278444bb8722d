#pragma once

#include "engine/scene/Component.h"

namespace game {

class ProductData;

/// One can or packet, standing in a container.
class Product : public engine::Component {
public:
    const ProductData* productData = nullptr;
};

} // namespace game
