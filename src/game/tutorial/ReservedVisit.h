#pragma once

#include "engine/scene/Component.h"

namespace game {

class Table;

/// Sends the customer on its object straight to a table when it first appears, as if it had reserved one.
class ReservedVisit : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<Table> _table;
    int _gameTimeInMinutes = 60;

private:
    void OnStart() override;
};

} // namespace game
