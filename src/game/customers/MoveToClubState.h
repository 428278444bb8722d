#pragma once

#include "engine/math/Math.h"
#include "game/customers/CustomerState.h"

namespace game {

class TableManager;

/// Walks to the entrance, and there comes in or turns away.
class MoveToClubState : public CustomerState {
public:
    void Construct(TableManager& tableManager);

    void Initialize(NPCBase& npc) override;
    void Enter() override;
    std::string_view TypeName() const override { return "MoveToClubState"; }

private:
    void Update() override;
    bool ClubHasRoom() const;

    engine::Vec3 _clubEntrancePos{0};
    engine::Ref<TableManager> _tableManager;
};

} // namespace game
