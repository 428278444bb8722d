#include "engine/render/OffscreenView.h"

#include "engine/device/Screen.h"
#include "engine/render/Png.h"
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace engine {

OffscreenView::OffscreenView(RendererSettings settings) : _context(std::nullopt), _renderer(std::move(settings)) {}

OffscreenView::~OffscreenView() = default;

RenderStats OffscreenView::Draw(Scene& scene) {
    BindPlainTarget();
    const RenderStats stats = _renderer.Draw(scene);
    glFinish();
    return stats;
}

void OffscreenView::DrawEmpty() {
    BindPlainTarget();
    _renderer.DrawEmpty();
    glFinish();
}

TexturePtr OffscreenView::Capture(Scene& scene) {
    const Framebuffer target(Screen::Size(), GlContext::ANTIALIASING_SAMPLES);
    _renderer.Draw(scene);
    TexturePtr picture = Texture::Blank({1, 1});
    picture->SetPixels(target.Size(), target.Read());
    return picture;
}

bool OffscreenView::SaveScreenshot(Scene& scene, const std::filesystem::path& path) {
    return SavePng(*Capture(scene), path);
}

void OffscreenView::BindPlainTarget() {
    if (!_plainTarget || _plainTarget->Size() != glm::ivec2(Screen::Size())) {
        _plainTarget = std::make_unique<Framebuffer>(Screen::Size(), 0);
    }
    _plainTarget->Bind();
}

} // namespace engine
