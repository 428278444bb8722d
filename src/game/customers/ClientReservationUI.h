#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Label;
} // namespace engine

namespace game {

class AudioManager;
class CustomerNPC;
class Table;
class TableManager;

/// The dialogue in which a customer asks for a table. Its object carries a canvas group.
class ClientReservationUI : public engine::Component {
public:
    using TableAction = std::function<void(Table&)>;

    // Set by the scene.
    float _typeSpeed = 0.05f; ///< seconds a character
    engine::Ref<engine::Label> _clientNameText;
    engine::Ref<engine::Label> _clientDescriptionText;
    engine::Ref<engine::Label> _notAvailibeText;
    engine::Ref<engine::Button> _okBtn;
    engine::Ref<engine::Button> _cancelBtn;
    engine::AudioClip _clickSfx;
    engine::AudioClip _showSfx;

    void Construct(TableManager& tableManager, AudioManager& audioManager);

    /// Offers `tableSelect`, or a random free table for none.
    void Show(CustomerNPC& customerNPC, TableAction onSuccessAction, engine::Action onFailedAction, Table* tableSelect);
    void Hide();

    static std::string GetReservationText(int pc, int time, float cost);
    void SetButtonListener(Table* table, TableAction onSuccessAction, engine::Action onFailedAction);
    /// Types plain text character by character, and each highlighted part at once.
    engine::Routine TypeText(std::string description);

private:
    void OnCreate() override;
    void SetShown(bool shown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<TableManager> _tableManager;
    engine::Ref<AudioManager> _audioManager;
    engine::RoutineHandle _typeCoroutine;
};

} // namespace game
