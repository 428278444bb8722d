#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

namespace game {

class AudioManager;
class CheckoutManager;
class CustomerNPC;
class MessageManager;

/// What the two payment games share: sliding in with the bill, telling the result, and handing over the money.
/// A panel starts active, under an object with a canvas group of its own.
class PaymaentPanel : public engine::Component {
public:
    static constexpr float TWEEN_DURATION = 0.5f; ///< seconds of the slide
    static constexpr float Tolerance = 0.001f;    ///< dollars by which two amounts may differ and be the same

    // Set by the scene.
    engine::Ref<engine::Label> _totalText;
    engine::AudioClip _openSfx;
    engine::AudioClip _successSfx;
    engine::AudioClip _failedSfx;
    engine::AudioClip _clickSfx;

    engine::Event<> onFailedTransaction;
    engine::Event<bool> onSuccessfulTransaction; ///< with whether too much change was given

    void Construct(MessageManager& messageManager, CheckoutManager& checkoutManager, AudioManager& audioManager);

    virtual void Show(CustomerNPC& customerNPC);
    virtual void Hide();

    // The keys.
    virtual void CheckTransaction() = 0;
    virtual void EnterValue(float number) = 0;
    virtual void Delete() = 0;
    virtual void Clear() = 0;

    /// The bill; after a success, the amount to credit.
    float TotalAmount() const { return _totalAmount; }
    bool IsShowingResult() const { return _isShowText; }

protected:
    virtual void InitPaymentPanel() = 0;
    /// Shows `customText`, or the bill when that is empty.
    virtual void RenderTotalAmount(const std::string& customText);
    virtual void AnimateTextScale();
    virtual void SuccessfulTransaction(bool isOverpaid);
    virtual void FailedTransaction();
    virtual void UpdateDisplay() = 0;

    static std::string Dollars(float amount);
    void Pulse(engine::Label& label) const;
    void ExplainFailure(std::string_view key) const;

    engine::Ref<AudioManager> _audioManager;
    float _totalAmount = 0;

private:
    void OnStart() override;
    void SlideTo(engine::Vec3 localPosition);
    void SetShown(bool shown);
    engine::Routine ShowText(std::string message, bool done);

    engine::Ref<MessageManager> _messageManager;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<CheckoutManager> _checkoutManager;
    // Local positions, so that they hold when the window changes size.
    engine::Vec3 _showPos{0};
    engine::Vec3 _hidePos{0};
    engine::Tween _slide;
    bool _isShowText = false;
    float _scaleDuration = 0.5f; ///< seconds of half a pulse
    float _maxScale = 1.2f;
    engine::Vec3 _initialScale{1};
};

} // namespace game
