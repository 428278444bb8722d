#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns a pause, and the key F10, into the signal on which everything writes its file.
class SaveManager : public engine::Component {
public:
    static inline engine::Event<> OnSave;

    static void Save();

private:
    void Update() override;
    void OnPause(bool paused) override;
};

} // namespace game
