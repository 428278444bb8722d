#pragma once

#include "game/customers/PlayGameState.h"

namespace game {

/// The play of a tutorial customer: it lasts until a step ends it, the order is the catalogue's first product, and
/// the customer always pays.
class PlayGameTutorialState : public PlayGameState {
public:
    std::string_view TypeName() const override { return "PlayGameTutorialState"; }

    void SetCanRequestProduct(bool value) { _canRequestProduct = value; }
    /// Ends the play; for a customer still on its way, as soon as it has taken its seat.
    void CallExitPc();

private:
    void Update() override;
    void EnterPc() override;
    void NextState() override;
    void RequestProduct() override;

    bool _endsOnceSeated = false;
};

} // namespace game
