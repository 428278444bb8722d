/*
 * Runs the renderer into an off-screen framebuffer instead of a window. Each drawing call first
 * binds the target at the current screen size, with depth only when the renderer draws straight
 * into it. Captures draw a frame and read that target back, and screenshots save such a capture.
 */
#include "engine/render/OffscreenView.h"

#include "engine/device/Screen.h"
#include "engine/render/Png.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

OffscreenView::OffscreenView(RendererSettings settings) : _context(std::nullopt), _renderer(std::move(settings)) {}

namespace {

/// What is smoothed is drawn elsewhere, with depth, and then laid on the target without.
Framebuffer::Depth TargetDepth(Antialiasing antialiasing) {
    return antialiasing == Antialiasing::None ? Framebuffer::Depth::Fixed : Framebuffer::Depth::None;
}

} // namespace

void OffscreenView::Rehearse() {
    Framebuffer::BindAtSize(_target, Screen::Size(), TargetDepth(Antialiasing::EdgeFilter));
    _renderer.Rehearse(Antialiasing::EdgeFilter);
}

void OffscreenView::Prepare(Scene& scene) {
    _renderer.Prepare(scene);
}

RenderStats OffscreenView::Draw(Scene& scene, Antialiasing antialiasing) {
    Framebuffer::BindAtSize(_target, Screen::Size(), TargetDepth(antialiasing));
    const RenderStats stats = _renderer.Draw(scene, antialiasing);
    // Waits for the GPU, so that a caller timing this call measures the finished frame.
    glFinish();
    return stats;
}

void OffscreenView::DrawEmpty() {
    Framebuffer::BindAtSize(_target, Screen::Size(), TargetDepth(Antialiasing::None));
    _renderer.DrawEmpty();
    glFinish();
}

TexturePtr OffscreenView::Capture(Scene& scene, Antialiasing antialiasing) {
    Draw(scene, antialiasing);
    // The size here is a placeholder; the next line gives the picture the target's size and
    // pixels.
    TexturePtr picture = Texture::Blank({1, 1});
    picture->SetPixels(_target->Size(), _target->Read());
    return picture;
}

bool OffscreenView::SaveScreenshot(Scene& scene, const std::filesystem::path& path) {
    return SavePng(*Capture(scene), path);
}

} // namespace engine
