#include "content/world/TutorialHints.h"

#include "content/models/Emblems.h"
#include "content/screens/ConditionView.h"
#include "content/screens/SignScale.h"
#include "content/screens/Widget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Area.h"
#include "game/core/LookAtCamera.h"
#include "game/core/UIButtonsManager.h"

#include <cmath>
#include <optional>

namespace content {

using namespace engine;

namespace {

/// Moves its object out along `travel` and back, again and again, while spinning it by degrees a second.
class Bob : public Component {
public:
    explicit Bob(Vec3 travel, float spin = 0) : _travel(travel), _spin(spin) {}

private:
    static constexpr float PERIOD = 1.1f; ///< seconds

    void OnCreate() override { _rest = Object().LocalPosition(); }
    void Update() override {
        Object().SetLocalPosition(_rest + _travel * std::abs(std::sin(Time::Now() * PI / PERIOD)));
        Object().SetLocalEuler(UP * Time::Now() * _spin);
    }

    Vec3 _travel;
    float _spin;
    Vec3 _rest{0};
};

/// Keeps its object on the floor below its parent, or below a place of its own, slowly swelling and shrinking.
class FloorPulse : public Component {
public:
    FloorPulse() = default;
    explicit FloorPulse(Vec3 place) : _place(place) {}

private:
    static constexpr float HEIGHT = 0.06f; ///< metres; above the mats and the shadows on them

    void LateUpdate() override {
        Object().SetPosition(Flattened(_place.value_or(Object().Parent()->Position())) + UP * HEIGHT);
        Object().SetLocalScale(Vec3(1 + 0.08f * std::sin(Time::Now() * PI)));
    }

    std::optional<Vec3> _place;
};

/// Metres that an arrow rises and falls, and less for one that stands just over a box: higher, it would seem to point
/// at the box behind.
constexpr float BOB = 0.12f;
constexpr float BOB_OVER_BOX = 0.05f;

SceneObject& AddHiddenMarker(SceneObject& parent, Vec3 position) {
    SceneObject& marker = parent.AddChild("Marker", position);
    marker.SetActive(false);
    return marker;
}

void AddArrow(SceneObject& holder, float distance, float bob = BOB) {
    SceneObject& arrow = holder.AddChild("Arrow", UP * distance);
    // Drawn over the world, since no indicator shows for a place that is in view but behind the furniture.
    arrow.SetLayer(ON_HAND_LAYER);
    arrow.Add<MeshRenderer>(emblems::MarkerArrow());
    // Beyond a few metres it grows, so that it can be seen across the room.
    constexpr float FARTHEST = 3.5f; ///< metres
    arrow.Add<SignScale>(SIGN_NEAREST, FARTHEST);
    arrow.Add<Bob>(UP * bob, 70);
}

} // namespace

SceneObject& AddMarker(SceneObject& parent, float lift, Vec3 position) {
    SceneObject& marker = AddHiddenMarker(parent, position);
    AddArrow(marker, lift);
    // Whoever has just picked up a box is looking down, with the arrow above the top of the screen.
    SceneObject& ring = marker.AddChild("Ring");
    ring.Add<MeshRenderer>(emblems::MarkerRing());
    ring.Add<FloorPulse>();
    return marker;
}

void FrameArea(SceneObject& marker, Vec3 place, Vec2 size, float lift) {
    SceneObject& ring = *marker.FindChild("Ring");
    SceneObject& arrow = *marker.FindChild("Arrow");
    SceneObject& frame = marker.AddChild("Frame");
    frame.Add<MeshRenderer>(emblems::MarkerFrame(size));
    frame.Add<FloorPulse>(place);
    SceneObject& lower = marker.AddChild("Lower");
    AddArrow(lower, lift, BOB_OVER_BOX);
    const Area area = Area::Around({place.x, place.z}, size);
    marker.Add<ConditionView>(
        [&marker, area] {
            const Vec3 standing = marker.Position();
            return area.Contains({standing.x, standing.z});
        },
        [&ring, &arrow, &frame, &lower](bool there) {
            ring.SetActive(!there);
            arrow.SetActive(!there);
            frame.SetActive(there);
            lower.SetActive(there);
        });
}

SceneObject& AddSideMarker(SceneObject& parent, float lift) {
    SceneObject& marker = AddHiddenMarker(parent, Vec3(0));
    SceneObject& billboard = marker.AddChild("Billboard", UP * lift);
    billboard.Add<game::LookAtCamera>();
    SceneObject& slant = billboard.AddChild("Slant", FORWARD * 0.3f, {0, 0, -60});
    slant.SetLocalScale(Vec3(0.75f));
    AddArrow(slant, 0.42f);
    return marker;
}

void PointDownOnTheFloor(SceneObject& marker, float lift) {
    constexpr float ON_THE_FLOOR = 0.1f; ///< metres; lower than any place that a side marker is meant for
    SceneObject& billboard = *marker.FindChild("Billboard");
    SceneObject& upright = marker.AddChild("Upright");
    AddArrow(upright, lift, BOB_OVER_BOX);
    marker.Add<ConditionView>([&marker] { return marker.Position().y < ON_THE_FLOOR; },
                              [&billboard, &upright](bool low) {
                                  billboard.SetActive(!low);
                                  upright.SetActive(low);
                              });
}

const SceneObject* ShownArrow(const SceneObject& holder) {
    for (const MeshRenderer* arrow : holder.FindAllBelow<MeshRenderer>()) {
        if (arrow->Object().IsActive() && arrow->GetMesh() == emblems::MarkerArrow()) {
            return &arrow->Object();
        }
    }
    return nullptr;
}

SceneObject& AddHandHint(Scene& scene) {
    const Widget hint =
        Widget(scene.Find<game::UIButtonsManager>()->_openButton->Object()).Group("HandHint").Inactive();
    hint.Box("Ring", theme::GOLD, theme::PANEL_RADIUS + 10).Fill(-10).Get<Image>().Style().ringWidth = 6;
    const Widget hand = hint.Group("Hand").At(anchor::LEFT, {-140, -6}, Vec2(130));
    hand.Icon("touch_app", theme::GOLD).Shadow().Object().SetLocalEuler({0, 0, -90});
    hand.Add<Bob>(RIGHT * -36.0f);
    return hint.Object();
}

} // namespace content
