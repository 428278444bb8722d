#pragma once

#include "playtest/Club.h"

#include <map>

namespace playtest {

/// The club's money and goods, reckoned apart from the game: from the catalogue and what is seen to happen.
class Ledger : public engine::Entity {
public:
    struct Tally {
        int card = 0;
        int cash = 0;
        int delivered = 0;
        int caught = 0;
    };

    explicit Ledger(const Club& club);

    const Tally& GetTally() const { return _tally; }
    /// After every frame. Throws a `Failure` when the game's count has differed for longer than anything takes to
    /// settle.
    void Check();

private:
    void WatchShop();
    void WatchSales();
    void WatchCheckout();
    void WatchCustomers();
    void NoteCaughtCustomers();
    void NoteNewTables();
    /// A shelf counts a product from when it is sent off, and holds it only once it lands.
    void CheckLandings();
    int ComponentsInClub() const;
    int ProductsInClub() const;
    std::string Difference() const;

    const Club& _club;
    Tally _tally;
    long _cents;
    long _billCents = 0; ///< of the payment under way
    int _components = 0;
    int _products = 0;
    std::size_t _shownTables = 0;
    std::vector<const game::CustomerNPC*> _fallen;
    int _framesOutOfStep = 0;
    struct Landings {
        int shown;
        int held;
        float since; ///< game time of the last change
    };
    std::map<const game::ShelfContainer*, Landings> _landings;
};

} // namespace playtest
