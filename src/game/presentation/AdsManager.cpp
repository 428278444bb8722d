/*
 * Keeps one interstitial loaded and shows it when enough play time has passed. Initialisation
 * leads to a load, the loaded callback marks the ad ready, and Update starts the countdown once
 * the clock reaches the interval. The countdown routine ends by asking the service to show the ad,
 * and the completion callback resets the clock and loads the next one. The three flags tie these
 * steps together, since the service answers through callbacks.
 */
#include "game/presentation/AdsManager.h"

#include "engine/device/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/presentation/MessageManager.h"

#include <cmath>

namespace game {
namespace {

using engine::Advertising;
using engine::Log;

engine::SceneObject& AddFilling(engine::SceneObject& parent, std::string name) {
    engine::Rectangle& rectangle = engine::Rectangle::AddTo(parent, std::move(name));
    rectangle.SetAnchors({0, 0}, {1, 1});
    return rectangle.Object();
}

} // namespace

void AdsManager::Construct(MessageManager& messageManager) {
    _messageManager = messageManager;
}

void AdsManager::InitializeAds() {
    Advertising& advertising = Advertising::Current();
    // When the service has to be started, the flag waits for OnInitializationComplete. Otherwise
    // no callback will come from here, so the flag is set and the load requested at once.
    if (!advertising.IsInitialized() && advertising.IsSupported()) {
        advertising.Initialize(_gameId, _testMode, *this);
    } else {
        _adsInitialized = true;
        LoadInterstitialAd();
    }
}

void AdsManager::LoadInterstitialAd() {
    if (_adsInitialized) {
        Log::Info("Загрузка интерстициальной рекламы...");
        Advertising::Current().Load(_interstitialId, *this);
    }
}

void AdsManager::ShowInterstitialAd() {
    if (_isAdReady) {
        Advertising::Current().Show(_interstitialId, *this);
        return;
    }
    Log::Warning("Интерстициальная реклама не готова");
    // Releases the flag that ShowAdWithCountdown has set; without this Update would stay stopped,
    // as no show callback follows.
    _isShowingAd = false;
    LoadInterstitialAd();
}

void AdsManager::ForceShowAd() {
    // The interval is not consulted here, only whether an ad is ready and none is under way.
    if (!_isShowingAd && _isAdReady) {
        StartRoutine(ShowAdWithCountdown());
    } else {
        _messageManager->DisplayCustomMessage("Реклама не готова", engine::colors::YELLOW);
    }
}

void AdsManager::OnInitializationComplete() {
    Log::Info("Рекламный сервис успешно инициализирован");
    _adsInitialized = true;
    LoadInterstitialAd();
}

void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    // _adsInitialized stays false, so Update does not run the clock and LoadInterstitialAd does
    // nothing.
    Log::Error("Ошибка инициализации рекламного сервиса: {} - {}", error, message);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
    if (placement == _interstitialId) {
        Log::Info("Интерстициальная реклама загружена");
        _isAdReady = true;
    }
}

void AdsManager::OnAdFailedToLoad(const std::string& /*placement*/, const std::string& error,
                                  const std::string& message) {
    Log::Error("Ошибка загрузки рекламы: {} - {}", error, message);
}

void AdsManager::OnShowFailure(const std::string& /*placement*/, const std::string& error, const std::string& message) {
    Log::Error("Ошибка показа рекламы: {} - {}", error, message);
    _isShowingAd = false;
    LoadInterstitialAd();
}

void AdsManager::OnShowStart(const std::string& /*placement*/) {
    Log::Info("Начало показа рекламы");
}

void AdsManager::OnShowClick(const std::string& /*placement*/) {
    Log::Info("Клик по рекламе");
}

void AdsManager::OnShowComplete(const std::string& placement, engine::AdCompletion /*completion*/) {
    if (placement == _interstitialId) {
        Log::Info("Показ рекламы завершен");
        _timeSinceLastAd = 0;
        // The ad is used up. The flag is cleared before the next load is requested, so that a
        // loaded callback, however soon it comes, is not overwritten.
        _isAdReady = false;
        _isShowingAd = false;
        LoadInterstitialAd();
    }
}

void AdsManager::OnCreate() {
    CreateCountdownUI();
    ShowCountdownUI(false);
    // InitializeAds passes this id to the service, so it has to be chosen before that call.
    _gameId = engine::IsIPhone() ? _iosGameId : _androidGameId;
}

void AdsManager::Update() {
    if (!_adsInitialized || _isShowingAd) {
        return;
    }
    _timeSinceLastAd += engine::Time::Delta();
    // The clock is not reset here. If no ad is ready at 120 seconds it runs on, and an ad that
    // arrives at 130 starts its countdown on the next update.
    if (_timeSinceLastAd < _interstitialInterval) {
        return;
    }
    if (_isAdReady) {
        StartRoutine(ShowAdWithCountdown());
    } else {
        LoadInterstitialAd();
    }
}

void AdsManager::CreateCountdownUI() {
    _countdownCanvas = GetScene().AddObject("AdCountdownCanvas");
    engine::Canvas::Overlay(*_countdownCanvas, 9999).SetCatchesPointers(false);
    _overlayImage = AddFilling(*_countdownCanvas, "Overlay").Add<engine::Image>();
    _overlayImage->SetColor(_countdownOverlayColor);
    _countdownText = AddFilling(*_countdownCanvas, "CountdownText").Add<engine::Label>();
    _countdownText->SetStyle({.size = 90});
    _countdownText->SetColor(engine::colors::WHITE);
}

void AdsManager::ShowCountdownUI(bool show) {
    _countdownCanvas->SetActive(show);
}

engine::Routine AdsManager::ShowAdWithCountdown() {
    // Set before the first wait, so that neither Update nor ForceShowAd starts a second countdown
    // during this one.
    _isShowingAd = true;
    ShowCountdownUI(true);
    float remaining = _countdownDuration;
    while (remaining > 0) {
        // Rounding up shows 2 from 2.0 down to just above 1.0, then 1 until the time is gone; a
        // zero never appears.
        _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
        co_await engine::NextFrame{};
        remaining -= engine::Time::Delta();
    }
    ShowInterstitialAd();
    ShowCountdownUI(false);
}

} // namespace game
