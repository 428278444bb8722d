#pragma once

#include "engine/scene/Ambient.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {

enum class AdCompletion { Skipped, Completed };

/// Hears from the advertising service. A component implements it; one that is gone by then hears nothing.
class AdvertisingListener {
public:
    virtual ~AdvertisingListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;
    virtual void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdCompletion completion) = 0;
};

/// Full-screen advertisements. The listener may be called before the request returns.
class Advertising : public Ambient<Advertising> {
public:
    virtual ~Advertising() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, AdvertisingListener& listener) = 0;
    virtual void Load(const std::string& placement, AdvertisingListener& listener) = 0;
    virtual void Show(const std::string& placement, AdvertisingListener& listener) = 0;
};

} // namespace engine
