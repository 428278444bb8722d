#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
class PcComponentOffer;
class ProductOffer;
} // namespace game

// The templates of the shop's rows.
namespace content {

game::PcComponentOffer& BuildPcComponentOffer(engine::SceneObject& root);
game::ProductOffer& BuildProductOffer(engine::SceneObject& root);

} // namespace content
