/*
 * Declares a component that is also the listener of the advertising service: it passes itself
 * along with each request, and the overridden callbacks move its flags on. The constants set the
 * pace, and the countdown has a canvas of its own that is switched on and off as a whole.
 */
#pragma once

#include "engine/device/Advertising.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class MessageManager;

/// Shows a full-screen advertisement after every two minutes of play, behind a short countdown.
class AdsManager : public engine::Component, public engine::AdvertisingListener {
public:
    void Construct(MessageManager& messageManager);

    void InitializeAds();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    /// Starts the countdown now.
    void ForceShowAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, engine::AdCompletion completion) override;

private:
    void OnCreate() override;
    void OnStart() override { InitializeAds(); }
    void Update() override;

    void CreateCountdownUI();
    void ShowCountdownUI(bool show);
    engine::Routine ShowAdWithCountdown();

    const std::string _androidGameId = "lan-lounge-android";
    const std::string _iosGameId = "lan-lounge-ios";
    const bool _testMode = true;
    const std::string _interstitialId = "Interstitial_Android";
    // Counted from the last completed ad, or from initialisation for the first; time spent in a
    // countdown or an ad is left out.
    const float _interstitialInterval = 120; ///< seconds
    const float _countdownDuration = 2;      ///< seconds
    const engine::Color _countdownOverlayColor{0, 0, 0, 0.5f};

    std::string _gameId;
    // Gates both the clock and loading.
    bool _adsInitialized = false;
    // True from the loaded callback until an ad has been shown to completion.
    bool _isAdReady = false;
    // Covers the countdown as well as the ad itself, and is released on completion, on a failed
    // show, or when no ad was ready.
    bool _isShowingAd = false;
    float _timeSinceLastAd = 0;
    engine::Ref<engine::SceneObject> _countdownCanvas;
    engine::Ref<engine::Image> _overlayImage;
    engine::Ref<engine::Label> _countdownText;
    engine::Ref<MessageManager> _messageManager;
};

} // namespace game
