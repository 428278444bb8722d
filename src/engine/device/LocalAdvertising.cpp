/*
 * Answers every request through the listener before the call returns, except for the end of a
 * show, which is reported when the card runs its close action. A show builds the card into the
 * current scene, reports the start and then pauses the application.
 */
#include "engine/device/LocalAdvertising.h"

#include "engine/Application.h"
#include "engine/device/AdvertisementCard.h"
#include "engine/scene/Scene.h"

namespace engine {

void LocalAdvertising::Initialize(const std::string& /*gameId*/, bool /*testMode*/, AdvertisingListener& listener) {
    _initialized = true;
    listener.OnInitializationComplete();
}

void LocalAdvertising::Load(const std::string& placement, AdvertisingListener& listener) {
    listener.OnAdLoaded(placement);
}

void LocalAdvertising::Show(const std::string& placement, AdvertisingListener& listener) {
    Scene& scene = Application::Current().GetScene();
    const AdvertisementCard& card = scene.GetSystem<AdvertisementCard>();
    if (!card.build) {
        listener.OnShowFailure(placement, "NoCard", "The scene has no advertisement card");
        return;
    }

    // The card's actions outlive this call, so they keep a `Ref` that they test before each
    // report.
    const Ref<AdvertisingListener> viewer(listener);
    scene.Instantiate([&](SceneObject& root) {
        const Action close = [&root, viewer, placement] {
            // A second close finds the root inactive and stops, so completion is reported once.
            if (!root.IsActiveSelf()) {
                return;
            }
            root.SetActive(false);
            root.Destroy();
            // The pause ends even when the listener is gone.
            Application::Current().SetPaused(PauseReason::Advertisement, false);
            if (viewer) {
                viewer->OnShowComplete(placement, AdCompletion::Completed);
            }
        };
        const Action click = [viewer, placement] {
            if (viewer) {
                viewer->OnShowClick(placement);
            }
        };
        card.build(root, close, click);
    });
    listener.OnShowStart(placement);
    Application::Current().SetPaused(PauseReason::Advertisement, true);
}

} // namespace engine
