#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/draw/Frame.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Programs.h"

#include <optional>

namespace engine {

/// From where and through what air the world is seen: all that the scenery's picture depends on but the scenery.
struct Viewpoint {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    glm::ivec2 size{0};
    Color haze;
    float hazeStart = 0;
    float hazeEnd = 0;

    bool operator==(const Viewpoint&) const = default;
};

/// A picture of the scenery and of what stands still, with its depth, kept while the camera holds still. Each
/// frame then begins with a copy of it, and only what moves is drawn again.
class StillPicture {
public:
    explicit StillPicture(RenderStats& stats);

    /// Whether it was kept from this viewpoint.
    bool IsFrom(const Viewpoint& viewpoint) const { return _picture && _viewpoint == viewpoint; }
    /// What it shows of what stands still, if it is kept at all.
    const StillContent* Content() const { return _picture ? &_content : nullptr; }
    /// Whether it shows just this still content.
    bool Shows(const StillContent& content) const { return _picture && _content == content; }

    /// Has what is drawn until `Keep` go into a new picture of that size, cleared to `color`.
    void Begin(glm::ivec2 size, Color color);
    /// Holds on to what was drawn since `Begin`, and binds the framebuffer that was bound before it.
    void Keep(const Viewpoint& viewpoint, StillContent content);
    /// Covers the bound framebuffer with the picture's colour and depth, and clears its stencil.
    void CopyOut();
    void Forget() { _viewpoint.reset(); }

private:
    RenderStats& _stats;
    Programs _programs;
    std::optional<Framebuffer> _picture;
    std::optional<Viewpoint> _viewpoint;
    StillContent _content;
    int _drawnInto = 0;
};

} // namespace engine
