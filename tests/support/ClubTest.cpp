/*
 * Runs the real club scene inside a test and drives it with pointer events and frames. Launch
 * comes first: it replaces the application, resets static game state, stores the tutorial flag and
 * then loads the scene the other helpers act on. Mistranslate only prepares a file, which takes
 * effect at the next Launch.
 */
#include "tests/support/ClubTest.h"

#include "content/catalogue/Components.h"
#include "content/world/ClubScene.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiQueries.h"
#include "game/club/Table.h"
#include "game/core/OpenCloseClub.h"
#include "game/customers/CustomerNPC.h"
#include "game/presentation/LocalizationManager.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"
#include "game/tutorial/OnlineShopProductStep.h"
#include "game/tutorial/TutorialManager.h"

#include <algorithm>

namespace support {
namespace {

using namespace engine;

/// What a new process would start with.
void ResetProcessState() {
    // Relaunch replaces the application object, but these statics last as long as the test
    // process, so one launch would otherwise inherit them from another.
    game::TutorialManager::IsTutorialCompleted = false;
    game::OnlineShopPcComponentStep::IsActive = false;
    game::OnlineShopPcComponentStep::CurrentTutorialType = {};
    game::OnlineShopProductStep::IsActive = false;
    game::OnlineShopProductStep::CurrentTutorialType = {};
    game::OpenCloseClub::State = true;
    game::LocalizationManager::Unload();
}

const SceneObject* FindControl(Scene& scene, std::string_view name) {
    const std::vector<SceneObject*> controls = ReachableControls(scene);
    // If several reachable controls share the name, the first in the list is taken.
    const auto found = std::ranges::find(controls, name, &SceneObject::Name);
    return found == controls.end() ? nullptr : *found;
}

} // namespace

void ClubTest::Launch(Tutorial tutorial, const char* locale) {
    Relaunch(locale);
    ResetProcessState();
    if (tutorial == Tutorial::Completed) {
        // Must be stored before the club is loaded. With AsStored nothing is written, so the data
        // folder decides.
        Preferences::Current().SetInt(game::TutorialManager::TUTORIAL_PREFS, 1);
    }
    if (!_translations.empty()) {
        // The first scene of a process reads the table, and the club's keeps it.
        Load([this](engine::Scene& scene) {
            scene.AddObject("Texts").Add<game::LocalizationManager>()._textFile = _translations;
        });
    }
    Load(content::BuildClubScene);
    Step();
}

void ClubTest::Mistranslate(const std::function<void(std::string& xml)>& edit) {
    // Each call starts from the game's own file, so a second call replaces the first edit and does
    // not add to it.
    std::string xml = ReadFile(AssetPath("localization.xml"));
    edit(xml);
    folder.Write("texts.xml", xml);
    _translations = folder.Path() / "texts.xml";
}

void ClubTest::Save() {
    App().SetPaused(PauseReason::Background, true);
    App().SetPaused(PauseReason::Background, false);
}

game::CustomerNPC* ClubTest::AwaitCustomer(game::Table& table) {
    table.PC().AddConfig(&content::ComponentOf(game::ComponentType::Monitor, 1), [] {});
    // The list is taken once, before the wait, so a customer object created later is not
    // considered.
    const std::vector<game::CustomerNPC*> customers = Scene().FindAll<game::CustomerNPC>();
    const auto hasCome = [](const game::CustomerNPC* one) {
        return one->IsRunning() && one->Skin && one->CanInteract();
    };
    if (!WaitUntil([&] { return std::ranges::any_of(customers, hasCome); }, 60)) {
        return nullptr;
    }
    // WaitUntil returns right after testing the condition, with no frame in between, so a match is
    // still there to dereference.
    return *std::ranges::find_if(customers, hasCome);
}

Vec3 ClubTest::Ahead(float metres) {
    const Ray view = Camera::Main(Scene())->ViewRay();
    return view.origin + view.direction * metres;
}

void ClubTest::Tap(const SceneObject& control, float heldSeconds) {
    // The point is fixed before the press, so a control that moves while held is released at its
    // old place. With heldSeconds 0, down and up fall in two consecutive frames.
    const Vec2 point = control.Get<Rectangle>().ScreenBounds().Centre();
    Step({PointerEvent{PointerEvent::Kind::Down, 0, point}});
    Wait(heldSeconds);
    Step({PointerEvent{PointerEvent::Kind::Up, 0, point}});
}

void ClubTest::Tap(std::string_view name, float heldSeconds) {
    const SceneObject* control = FindControl(Scene(), name);
    // The assertion leaves only this function: the test is marked failed, but its caller carries
    // on.
    ASSERT_TRUE(control) << name << " cannot be tapped";
    Tap(*control, heldSeconds);
}

bool ClubTest::CanTap(std::string_view name) {
    return FindControl(Scene(), name) != nullptr;
}

bool ClubTest::Shows(std::string_view part) {
    // An empty part matches as soon as one text is visible.
    return std::ranges::any_of(VisibleTexts(Scene()),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

} // namespace support
