#include "content/screens/ChangeDish.h"

#include "content/models/Cash.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/payment/CashPaymentPanel.h"

namespace content {

using namespace engine;

namespace {

// In the camera's space.
constexpr Vec3 DISH{-0.17f, -0.14f, 0.6f};
constexpr Vec3 DRAWER{0.24f, -0.12f, 0.6f};
constexpr float METRES_PER_CANVAS_UNIT = 0.0006f;

/// Degrees by which what lies flat is tipped toward a level gaze, which would otherwise see it edge-on.
constexpr float LEAN = 35;

/// Keeps its object tipped toward the camera, relative to its parent, so that it looks the same at any pitch.
class LeanToViewer : public Component {
private:
    void LateUpdate() override {
        const SceneObject& eye = Camera::Main(GetScene())->Object();
        const Quat heading = LookRotation(glm::cross(eye.Right(), UP));
        const Quat lean = eye.Rotation() * FromEuler({-LEAN, 0, 0}) * glm::inverse(heading);
        Object().SetRotation(lean * Object().Parent()->Rotation());
    }
};

/// Shows the dish while the till is shown, as far down as the till has slid.
class DishSlide : public Component {
public:
    DishSlide(SceneObject& dish, SceneObject& till)
        : _dish(dish), _till(till), _group(till.Parent()->Get<CanvasGroup>()), _shownHeight(till.LocalPosition().y) {}

private:
    void LateUpdate() override {
        _dish->SetActive(_group->Alpha() > 0);
        _dish->SetLocalPosition(UP * (_till->LocalPosition().y - _shownHeight) * METRES_PER_CANVAS_UNIT);
    }

    Ref<SceneObject> _dish;
    Ref<SceneObject> _till;
    Ref<CanvasGroup> _group;
    float _shownHeight;
};

/// `offCentre` scatters a small piece over the pile, as it is turned at random.
ObjectTemplate Piece(const std::string& name, const MeshPtr& mesh, float offCentre) {
    return [=](SceneObject& root) {
        root.SetName(name);
        root.SetLayer(ON_HAND_LAYER);
        SceneObject& leaning = root.AddChild("Lean");
        leaning.Add<LeanToViewer>();
        leaning.AddChild("Model", RIGHT * offCentre).Add<MeshRenderer>(mesh);
    };
}

} // namespace

void AddChangeDish(game::CashPaymentPanel& till) {
    SceneObject& rig = Camera::Main(till.GetScene())->Object().AddChild("Change");
    rig.SetLayer(ON_HAND_LAYER);
    SceneObject& pile = rig.AddChild("Pile", DISH);
    SceneObject& dish = pile.AddChild("Dish", Vec3(0), {90 - LEAN, 0, 0});
    dish.Add<MeshRenderer>(cash::ChangeDish());
    dish.SetActive(false);
    rig.Add<DishSlide>(dish, till.Object());

    till._changeTargetPosition = pile;
    till._changeSpawnPosition = rig.AddChild("Drawer", DRAWER);
    till.billTemplate = Piece("Banknote", cash::Banknote(), 0.012f);
    till.coinTemplate = Piece("Coin", cash::Coin(), 0.06f);
}

} // namespace content
