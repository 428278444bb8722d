/*
 * Runs the application in fixed frames of 1/60 second and feeds it the input that `Send` has
 * queued. All waiting goes through `Step`, which plays a frame, closes an advertisement that has
 * paused the game, and then raises `OnFrame`, so listeners act, and may throw, in the middle of
 * any wait.
 */
#include "playtest/Session.h"

#include "content/world/ClubScene.h"
#include "engine/render/OffscreenView.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiQueries.h"
#include "playtest/Failure.h"

#include <cmath>

namespace playtest {
namespace {

constexpr int ADVERTISEMENT_FINGER = 9;

} // namespace

using namespace engine;

Session::ErrorCounter::ErrorCounter() {
    Log::OnLine().Add(this,
                      [this](Log::Level level, const std::string&) { count += level == Log::Level::Error ? 1 : 0; });
}

Session::Session(const Options& options)
    : _options(options),
      _application({.dataFolder = options.dataFolder, .seed = options.seed, .screenSize = options.size}) {
    _application.Load(content::BuildClubScene);
    StepApplication();
    _club.emplace(_application.GetScene());
    // If the scene has no such object, `IsAdvertisementDue` stays false.
    _countdown = _application.GetScene().FindObject("AdCountdownCanvas");
}

// Defined here because the header only declares `OffscreenView`, and the `unique_ptr` needs the
// whole type to delete it.
Session::~Session() = default;

OffscreenView& Session::View() {
    if (!_view) {
        _view = std::make_unique<OffscreenView>(RendererSettings{.lightFile = AssetPath(content::CLUB_LIGHT_FILE)});
    }
    return *_view;
}

void Session::Step() {
    StepApplication();
    // This pause was asked for by `SetPaused`. Taken for an advertisement, it would end in a
    // `Failure`, as there is nothing to close.
    if (_inBackground) {
        return;
    }
    if (_application.IsPaused()) {
        CloseAdvertisement();
    }
    OnFrame.Raise();
}

void Session::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

void Session::Pass(float seconds) {
    // At a scale of 2, ten game seconds take five seconds of frames. The scale is read once,
    // before the wait.
    Wait(seconds / Time::Scale());
}

// The condition is tested before each frame and once more after the last, so one that holds
// already costs no frame, and 0 seconds just tests it.
bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / FRAME); frames > 0 && !condition(); --frames) {
        Step();
    }
    return condition();
}

void Session::SetPaused(bool paused) {
    _inBackground = paused;
    _application.SetPaused(PauseReason::Background, paused);
}

void Session::Shot(std::string_view name) {
    if (!_options.shots.empty()) {
        std::filesystem::create_directories(_options.shots);
        View().SaveScreenshot(_application.GetScene(),
                              _options.shots / fmt::format("{:02}-{}.png", ++_shotCount, name));
    }
}

void Session::StepApplication() {
    _application.Step(FRAME, _events);
    // Each event reaches the game once; what a listener sends during `OnFrame` waits for the next
    // frame.
    _events.clear();
}

// Plays its frames with `StepApplication`, since `Step` would see the pause and call this again.
void Session::CloseAdvertisement() {
    StepApplication();
    OnAdvertisement.Raise();
    for (const SceneObject* control : ReachableControls(_application.GetScene())) {
        if (control->Name() == "CloseAd") {
            const Vec2 point = control->Get<Rectangle>().ScreenBounds().Centre();
            Send(PointerEvent{PointerEvent::Kind::Down, ADVERTISEMENT_FINGER, point});
            Send(PointerEvent{PointerEvent::Kind::Up, ADVERTISEMENT_FINGER, point});
        }
    }
    StepApplication();
    StepApplication();
    if (_application.IsPaused()) {
        throw Failure("the advertisement cannot be closed");
    }
}

} // namespace playtest
