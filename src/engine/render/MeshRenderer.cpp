/*
 * Keeps a renderer's material slots filled, and on request swaps shared materials for private
 * copies.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : _mesh(std::move(mesh)) {
    SetMaterials(std::move(materials));
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    // Grows to the part count but never shrinks; the new null slots then get the default.
    _materials.resize(std::max(_materials.size(), _mesh ? _mesh->parts.size() : 0));
    std::ranges::replace(_materials, MaterialPtr(), DefaultMaterial());
}

const std::vector<MaterialPtr>& MeshRenderer::OwnMaterials() {
    for (MaterialPtr& material : _materials) {
        // Materials copied by an earlier call are found here and kept.
        if (std::ranges::find(_ownMaterials, material) == _ownMaterials.end()) {
            material = MakeMaterial(*material);
        }
    }
    _ownMaterials = _materials;
    return _materials;
}

} // namespace engine
