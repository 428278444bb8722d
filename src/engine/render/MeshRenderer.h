#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registered.h"

#include <vector>

namespace engine {

/// Draws a mesh at its object, each part in the material of the same slot.
class MeshRenderer : public Registered<MeshRenderer> {
public:
    /// Slots left out wear the default material.
    explicit MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials = {});

    const MeshPtr& GetMesh() const { return _mesh; }

    /// One for each part of the mesh. They may be shared with other renderers.
    const std::vector<MaterialPtr>& Materials() const { return _materials; }
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// The materials, after replacing the shared ones with copies that this renderer alone wears.
    const std::vector<MaterialPtr>& OwnMaterials();

    bool IsStatic() const { return _static; }
    /// Makes it scenery: active from the start, and never moved, hidden or changed. Scenery has light, shadow and
    /// occlusion baked onto it and casts shadows; everything else is lit by the light baked around it.
    void MakeStatic() { _static = true; }

private:
    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
    std::vector<MaterialPtr> _ownMaterials;
    bool _static = false;
};

} // namespace engine
