#pragma once

#include "playtest/Counter.h"
#include "playtest/ShoppingList.h"

#include <cmath>

namespace playtest {

/// Runs the club as a sensible player would: always the most pressing job, one at a time.
class Owner {
public:
    Owner(Session& session, Hands& hands);

    /// Does one job, or idles for a moment. A job that goes wrong is left, but too many in a row are a `Failure`.
    void Work();

private:
    // Each tells whether there was such a job to do.
    bool FreeHands();
    bool ChaseRunaway();
    bool TakeReservation();
    bool TakePayment();
    bool CleanTable();
    bool ServeOrder();
    bool FetchBox();
    bool GoShopping(const ShoppingList& list);
    bool SweepFloor();

    bool DoMostPressingJob();
    void PutAwayComponent(const game::PCComponentConfig& component);
    void PutAwayProducts(const game::ProductData* product);
    /// A shelf with room for it, or none.
    const game::ShelfContainer* ShelfFor(const game::ProductData* product) const;
    /// A table that is free now, where the model is missing or better than what is there.
    const game::Table* TableFor(const game::PCComponentConfig& component) const;
    /// No table would be the better for it.
    bool IsSpare(const game::PCComponentConfig& component) const;

    Session& _session;
    const Club& _club;
    Hands& _hands;
    Counter _counter;
    int _setbacksInARow = 0;
    float _lastShopping = -INFINITY; ///< game time
};

} // namespace playtest
