/*
 * Walks a canvas's objects depth first, parents before children, and hands the visitor each
 * graphic that can show. The appearance is passed down by value, so what one object changes
 * reaches its descendants but not its siblings. An object that is inactive or has no rectangle
 * ends its branch.
 */
#include "engine/ui/VisibleGraphics.h"

#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

constexpr float FAINTEST_ALPHA = 1.0f / 255;
// Also keeps a world canvas with a flattened matrix from being inverted.
constexpr float SMALLEST_SCALE = 1e-6f;

struct Walk {
    const GraphicVisitor& visit;
    /// None for an overlay, which is drawn in its world space.
    std::optional<Mat4> worldToCanvas;

    void Enter(const SceneObject& object, Appearance appearance) const {
        const Rectangle* rectangle = object.IsActive() ? object.Find<Rectangle>() : nullptr;
        if (!rectangle) {
            return;
        }
        // Alphas multiply on the way down: 0.5 under 0.5 gives 0.25. The cap keeps a group from
        // making its contents stronger than what lies above.
        if (const CanvasGroup* group = CanvasGroup::InForceOn(object)) {
            appearance.alpha *= std::min(group->Alpha(), 1.0f);
        }
        if (appearance.alpha < FAINTEST_ALPHA || std::abs(object.LocalScale().x) < SMALLEST_SCALE) {
            return;
        }
        const Mat4 matrix = worldToCanvas ? *worldToCanvas * object.WorldMatrix() : object.WorldMatrix();
        // The x axis, the y axis and the origin; depth is dropped.
        appearance.transform = {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
        if (const Button* button = object.Find<Button>()) {
            // Once set it stays set, so everything below a locked button is dimmed too.
            appearance.dimmed |= !button->IsInteractable();
        }

        const Area bounds = rectangle->LocalArea().Transformed(appearance.transform);
        const Graphic* graphic = object.Find<Graphic>();
        // A graphic that fails this test is skipped, but its children are still walked.
        if (graphic && graphic->IsEnabled() && graphic->GetColor().a > 0 && bounds.Touches(appearance.clip)) {
            visit(*graphic, rectangle->LocalArea(), appearance);
        }
        // Narrowed after the visit, so the clip applies to the children and not to the view's own
        // graphic.
        if (object.Find<ScrollView>()) {
            appearance.clip = appearance.clip.Intersection(bounds);
        }
        for (const SceneObject* child : object.Children()) {
            Enter(*child, appearance);
        }
    }
};

} // namespace

void VisitVisibleGraphics(const Canvas& canvas, const GraphicVisitor& visit) {
    const SceneObject& top = canvas.Object();
    if (canvas.IsOverlay()) {
        Walk{visit, std::nullopt}.Enter(top, {.clip = {Vec2(0), Screen::Size()}});
    } else if (std::abs(top.Scale().x) >= SMALLEST_SCALE) {
        Walk{visit, glm::inverse(top.WorldMatrix())}.Enter(top, {});
    }
}

} // namespace engine
