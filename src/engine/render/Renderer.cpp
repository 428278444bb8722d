#include "engine/render/Renderer.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Parallel.h"
#include "engine/render/draw/FrameComposer.h"
#include "engine/render/draw/Rehearsal.h"
#include "engine/render/draw/View.h"
#include "engine/render/gl/Antialiaser.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/PolylinePainter.h"
#include "engine/render/gl/StillPicture.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <functional>
#include <future>
#include <span>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The nearest share of the depth range belongs to what is in the hand, which puts that over the world.
constexpr float ON_HAND_DEPTH = 0.1f;

/// The share of haze below which nobody misses it.
constexpr float FAINTEST_HAZE = 0.02f;

/// Tells a scene from a later one at the same address.
struct SceneIdentity : System, Entity {};

std::optional<View> MainView(Scene& scene, Antialiasing antialiasing) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) {
        return std::nullopt;
    }
    const Atmosphere& atmosphere = scene.GetSystem<Atmosphere>();
    View view(*camera, scene.GetSystem<Interior>());
    view.clearAir = Lerp(atmosphere.hazeStart, atmosphere.hazeEnd, FAINTEST_HAZE);
    view.supersampled = antialiasing != Antialiasing::EdgeFilter;
    return view;
}

/// Where a picture of what stands still would be kept from, if it is kept at all: only a picture that is smoothed
/// afterwards is drawn into a framebuffer of the renderer's own, and only one of the screen's size is worth the memory.
std::optional<Viewpoint> KeptFrom(const std::optional<View>& view, Antialiasing antialiasing,
                                  const Atmosphere& atmosphere) {
    if (!view || antialiasing != Antialiasing::EdgeFilter) {
        return std::nullopt;
    }
    return Viewpoint{view->viewProjection, view->eye,         Screen::Size(), atmosphere.haze,
                     atmosphere.hazeStart, atmosphere.hazeEnd};
}

} // namespace

class Renderer::Passes {
    /// How much of what stands still is drawn anew.
    enum class Still {
        Unkept,    ///< all of it
        Kept,      ///< all of it, into a picture that is kept
        CopiedOut, ///< none: the picture kept is copied
    };

public:
    explicit Passes(RendererSettings settings) : _settings(std::move(settings)) {}

    void Rehearse(Antialiasing antialiasing) {
        const Frame& frame = _rehearsal.GetFrame();
        Begin(antialiasing);
        const bool keeps = antialiasing == Antialiasing::EdgeFilter;
        if (keeps) {
            _still.Begin(Screen::Size(), colors::BLACK);
        } else {
            ClearBound(colors::BLACK);
        }
        DrawScenery(frame);
        if (keeps) {
            _still.Keep({}, {});
            _still.CopyOut();
            _still.Forget();
        }
        glDepthRangef(ON_HAND_DEPTH, 1);
        DrawSolids(frame);
        DrawRest(frame);
    }

    void Prepare(Scene& scene) {
        const auto textures = Texture::Living();
        auto lit = Meanwhile([&] { _composer.emplace(scene, _settings.lightFile); });
        ParallelFor(textures.size(), [&](std::size_t index) { textures[index]->Pixels(); });
        lit.Wait();
        _composed = scene.GetSystem<SceneIdentity>();
        _uploaded = false;
    }

    RenderStats Draw(Scene& scene, Antialiasing antialiasing) {
        try {
            return DrawFrame(scene, antialiasing);
        } catch (...) {
            // The next frame is drawn into what this one was to be.
            _antialiaser.Abandon();
            throw;
        }
    }

    void DrawEmpty() {
        const CanvasQuad cover{.max = Screen::Size()};
        Clear(Antialiasing::None, colors::BLACK);
        DrawOnScreen({&cover, 1});
    }

private:
    /// Scenery that other cores compose for `DrawBehind`, which waits for it. The frame holds it, so that it is waited
    /// for before the view that it reads goes, even when the frame fails.
    struct SceneryComposed {
        Pending backdrop;
        Pending trimmings;
    };

    /// Every piece of work that it hands to other cores is done when it returns or throws.
    RenderStats DrawFrame(Scene& scene, Antialiasing antialiasing) {
        std::vector<Pending> decoding;
        for (std::function<void()>& work : _textures.BeginFrame()) {
            decoding.push_back(Meanwhile(std::move(work)));
        }
        if (_composed != &scene.GetSystem<SceneIdentity>()) {
            Prepare(scene);
        }
        if (!std::exchange(_uploaded, true)) {
            Upload();
            // What was kept of the last scene would pass for this one. It is forgotten here rather than in `Prepare`,
            // which may run while `Rehearse` draws into the picture.
            _still.Forget();
        }
        _stats = {};
        const std::optional<View> view = MainView(scene, antialiasing);
        const Atmosphere& atmosphere = scene.GetSystem<Atmosphere>();
        const Gizmos gizmos = view && _settings.gizmos ? Gizmos::Of(scene, *_settings.gizmos) : Gizmos();
        const std::optional<Viewpoint> viewpoint = KeptFrom(view, antialiasing, atmosphere);
        Still still = ChooseStill(viewpoint);
        // Scenery composed for a frame that the canvases came to hide is waited for as this goes.
        SceneryComposed scenery;
        // The world is drawn meanwhile, unless the canvases hid it the last time: first the scenery, and then, as
        // soon as they are composed, the solids that move or may.
        const bool drawnAhead = view && !_covered;
        CanvasDrawList canvases;
        bool covered = true;
        // Only when it is copied out are the still solids left out, as long as they are what it shows.
        const StillContent* shown = still == Still::CopiedOut ? _still.Content() : nullptr;
        std::promise<void> movingComposed;
        std::future<void> moving = movingComposed.get_future();
        // Only that core reads the scene until the canvases are laid out and the world is composed.
        auto rest = Meanwhile([&] {
            if (drawnAhead) {
                try {
                    _composer->ComposeMoving(_moving, *view, shown);
                    movingComposed.set_value();
                } catch (...) {
                    movingComposed.set_exception(std::current_exception());
                    throw;
                }
            }
            if (const auto& fill = scene.GetSystem<CanvasSource>().fill) {
                fill(canvases);
            }
            covered = DropWhatIsCovered(canvases, Screen::Size()) || !view;
            if (!covered) {
                if (!drawnAhead) {
                    _composer->ComposeMoving(_moving, *view, shown);
                }
                _composer->ComposeRest(_rest, *view, std::move(canvases.world), gizmos);
            }
        });
        if (view && still != Still::CopiedOut) {
            scenery = ComposeScenery(*view);
        }
        if (drawnAhead) {
            Begin(antialiasing);
            DrawBehind(still, *view, atmosphere, scenery);
            moving.get();
            DrawMoving(still, viewpoint, *view, atmosphere, scenery);
        }
        rest.Wait();
        _covered = covered;
        if (covered) {
            _antialiaser.Abandon();
            Clear(Antialiasing::None, colors::BLACK);
        } else {
            if (!drawnAhead) {
                Begin(antialiasing);
                DrawBehind(still, *view, atmosphere, scenery);
                DrawMoving(still, viewpoint, *view, atmosphere, scenery);
            }
            // A flush sets the GPU to work while this thread gets on with what follows. Where the cores stand in for
            // it, they must be free by now: whoever is still composing would be pushed aside for milliseconds.
            glFlush();
            _meshes.Upload(_rest);
            DrawRest(_rest);
        }
        DrawOnScreen(canvases.screen);
        return _stats;
    }

    void Upload() {
        for (const auto& texture : Texture::Living()) {
            if (texture->GetSampling() == Texture::Sampling::Mipmapped) {
                _textures.Bind(0, *texture);
            }
        }
        _meshes.SetScenery(_composer->GetScenery());
    }

    void Clear(Antialiasing antialiasing, Color color) {
        Begin(antialiasing);
        ClearBound(color);
    }

    void Begin(Antialiasing antialiasing) {
        _antialiaser.Begin(antialiasing, Screen::Size());
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    }

    static void ClearBound(Color color) {
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    /// Behind what moves, a picture is kept once the camera has held still for a frame, and copied while it holds.
    Still ChooseStill(const std::optional<Viewpoint>& viewpoint) {
        const std::optional<Viewpoint> last = std::exchange(_lastViewpoint, viewpoint);
        if (!viewpoint) {
            return Still::Unkept;
        }
        return _still.IsFrom(*viewpoint) ? Still::CopiedOut : viewpoint == last ? Still::Kept : Still::Unkept;
    }

    /// Has other cores compose the scenery for `DrawBehind`.
    SceneryComposed ComposeScenery(const View& view) {
        return {Meanwhile([this, &view] { _composer->ComposeBackdrop(_backdrop, view); }),
                Meanwhile([this, &view] { _composer->ComposeTrimmings(_trimmings, view); })};
    }

    /// Draws the scenery into what `Begin` bound, or into a picture to keep, or copies the picture kept.
    void DrawBehind(Still still, const View& view, const Atmosphere& atmosphere, SceneryComposed& scenery) {
        _meshes.SetView(view, atmosphere);
        if (still == Still::CopiedOut) {
            _still.CopyOut();
            return;
        }
        if (still == Still::Kept) {
            _still.Begin(Screen::Size(), atmosphere.haze);
        } else {
            ClearBound(atmosphere.haze);
        }
        scenery.backdrop.Wait();
        DrawScenery(_backdrop);
        scenery.trimmings.Wait();
        DrawScenery(_trimmings);
    }

    void DrawScenery(const Frame& frame) {
        _meshes.Upload(frame);
        glEnable(GL_DEPTH_TEST);
        glDepthRangef(ON_HAND_DEPTH, 1);
        _meshes.Draw(frame.scenery);
        glDepthRangef(1, 1);
        _meshes.Draw(frame.sky, MeshPainter::Look::Sky);
    }

    /// Draws the solids that move or may, first keeping a new picture of what stands still if it has changed.
    void DrawMoving(Still& still, const std::optional<Viewpoint>& viewpoint, const View& view,
                    const Atmosphere& atmosphere, SceneryComposed& scenery) {
        if (still == Still::CopiedOut && !_still.Shows(_moving.still)) {
            // Something that stood still has moved, or something has come to a stop.
            scenery = ComposeScenery(view);
            still = Still::Kept;
            DrawBehind(still, view, atmosphere, scenery);
        }
        _meshes.Upload(_moving);
        glDepthRangef(ON_HAND_DEPTH, 1);
        if (still != Still::CopiedOut) {
            _meshes.Draw(_moving.stillSolids);
        }
        if (still == Still::Kept) {
            _still.Keep(*viewpoint, _moving.still);
            _still.CopyOut();
            glDepthRangef(ON_HAND_DEPTH, 1);
        }
        DrawSolids(_moving);
    }

    /// `frame` must have been uploaded.
    void DrawSolids(const Frame& frame) {
        _meshes.Draw(frame.solids);
        // The stencil is marked where drawing hides them too, as it is for the outline's mask.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
        _meshes.Draw(frame.outlinedSolids);
        glDisable(GL_STENCIL_TEST);
    }

    /// `frame` must have been uploaded.
    void DrawRest(const Frame& frame) {
        glDepthRangef(ON_HAND_DEPTH, 1);
        _meshes.Draw(frame.shadowSprites, MeshPainter::Look::Shadow);
        _meshes.Draw(frame.translucent);
        _meshes.Draw(frame.airSprites, MeshPainter::Look::Glow);
        glFlush();
        _canvases.Draw(frame.worldCanvases);
        DrawOutlines(frame);
        glDepthRangef(0, ON_HAND_DEPTH);
        _meshes.Draw(frame.onHand);
        _antialiaser.End();
        glDisable(GL_DEPTH_TEST);
        _canvases.Draw(frame.gizmos);
    }

    void DrawOutlines(const Frame& frame) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        _meshes.Draw(frame.outlineMask);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, 0, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glEnable(GL_DEPTH_TEST);
        _polylines.Draw(frame.outlines);
        glDisable(GL_STENCIL_TEST);
    }

    void DrawOnScreen(std::span<const CanvasQuad> quads) {
        glDisable(GL_DEPTH_TEST);
        CanvasMesh mesh;
        mesh.Add(quads, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
        _canvases.Draw(mesh);
    }

    RendererSettings _settings;
    RenderStats _stats;
    GpuTextures _textures;
    MeshPainter _meshes{_textures, _stats};
    CanvasPainter _canvases{_textures, _stats};
    PolylinePainter _polylines{_stats};
    Antialiaser _antialiaser{_stats};
    StillPicture _still{_stats};
    std::optional<Viewpoint> _lastViewpoint;
    Ref<SceneIdentity> _composed;
    bool _uploaded = false;
    /// The canvases hid the whole world in the last frame.
    bool _covered = false;
    std::optional<FrameComposer> _composer;
    Rehearsal _rehearsal;
    Frame _backdrop;
    Frame _trimmings;
    Frame _moving;
    Frame _rest;
};

Renderer::Renderer(RendererSettings settings) : _passes(std::make_unique<Passes>(std::move(settings))) {}

Renderer::~Renderer() = default;

void Renderer::Rehearse(Antialiasing antialiasing) {
    _passes->Rehearse(antialiasing);
}

void Renderer::Prepare(Scene& scene) {
    _passes->Prepare(scene);
}

RenderStats Renderer::Draw(Scene& scene, Antialiasing antialiasing) {
    return _passes->Draw(scene, antialiasing);
}

void Renderer::DrawEmpty() {
    _passes->DrawEmpty();
}

} // namespace engine
