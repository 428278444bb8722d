#pragma once

#include "engine/device/Advertising.h"

namespace engine {

/// Advertising with no network: it loads at once, and pauses the application under the scene's `AdvertisementCard`.
class LocalAdvertising : public Advertising {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, AdvertisingListener& listener) override;
    void Load(const std::string& placement, AdvertisingListener& listener) override;
    void Show(const std::string& placement, AdvertisingListener& listener) override;

private:
    bool _initialized = false;
};

} // namespace engine
