#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Rectangle;
} // namespace engine

namespace game {

class AudioManager;

/// The panel through which the tutorial speaks. Its object carries a canvas group.
class InstructorUI : public engine::Component {
public:
    // Set by the scene.
    float _popupDuration = 0.5f; ///< seconds
    float _typeSpeed = 0.05f;    ///< seconds a character
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Rectangle> _rectTransform;
    engine::Ref<engine::Image> _image; ///< the background
    engine::AudioClip _sfx;

    /// A text has been typed to its end, not cut short.
    engine::Event<> onTextEnd;

    void Construct(AudioManager& audioManager);

    void Show();
    void Hide();
    void UpdateText(const std::string& description);

    void SetCustomPosition(engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 anchoredPosition,
                           engine::Vec2 pivot);
    void SetStartPosition();
    void SetTransparency(float alpha);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Interrupt();
    engine::Routine TypeText(std::string description);

    engine::Ref<AudioManager> _audioManager;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::RoutineHandle _typeCoroutine;
    engine::Vec2 _startAnchorMin{0};
    engine::Vec2 _startAnchorMax{0};
    engine::Vec2 _startAnchoredPosition{0};
    engine::Vec2 _startPivot{0};
};

} // namespace game
