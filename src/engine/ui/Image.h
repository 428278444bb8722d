#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The shape of a plain image, in canvas units. The image's alpha fades all of it.
struct ImageStyle {
    /// Held to half the shorter side, so a large one makes a pill or a disc.
    float cornerRadius = 0;
    /// Above 0, only a frame this thick is drawn.
    float ringWidth = 0;
    /// The brightness of the bottom edge, relative to the top.
    float bottomShade = 1;
    float borderWidth = 0;
    Color borderColor = colors::CLEAR;
    float shadowBlur = 0;
    Vec2 shadowOffset{0};
    /// A symbol takes any colour here for the dark edge that a text can have.
    Color shadowColor = colors::CLEAR;
};

/// A tinted sprite. A plain one fills the rectangle, pictures and symbols keep their proportions in its middle, and
/// none draws nothing.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    ImageStyle& Style() { return _style; }

    /// The part of a shape or a picture that shows, clockwise from the top. It is held to 0..1, and a non-number counts
    /// as 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Paint(Painter& painter, const Area& area) const override;

private:
    Sprite _sprite = Sprite::Plain();
    ImageStyle _style;
    float _fillAmount = 1;
};

} // namespace engine
