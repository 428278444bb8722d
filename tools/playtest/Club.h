#pragma once

#include "engine/scene/Scene.h"
#include "game/club/Garbage.h"
#include "game/club/SellView.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/core/BatController.h"
#include "game/core/BroomController.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/InteractController.h"
#include "game/core/MoneyManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIButtonsManager.h"
#include "game/customers/ClientReservationUI.h"
#include "game/customers/CustomerNPC.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ProductsManager.h"
#include "game/goods/ShelfContainer.h"
#include "game/goods/TrashCart.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"
#include "game/payment/CheckoutManager.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OfferBase.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/TutorialManager.h"

namespace playtest {

/// The parts of the scene that the tool reads. It never calls what would change them.
struct Club {
    explicit Club(engine::Scene& scene);

    /// The boxes that exist for the player, on the floor or in the hand, trays apart.
    std::vector<game::BoxBase*> Boxes() const;
    std::vector<game::Table*> ShownTables() const;
    /// Those that have spawned and are still about, the fallen too.
    std::vector<game::CustomerNPC*> Customers() const;
    /// The one that waits for the player in the state of that name, or none.
    game::CustomerNPC* WaitingIn(std::string_view state) const;
    game::CustomerNPC* Runaway() const;
    game::HandInstrumentControllerBase* ToolInHand() const;
    game::InstrumentHolder& StandOf(const game::HandInstrumentControllerBase& tool) const;
    /// A shelf that holds the product, or none.
    game::ShelfContainer* ShelfWith(const game::ProductData* product) const;

    engine::Scene& scene;
    game::PlayerController& player;
    game::InteractController& interaction;
    game::UIButtonsManager& buttons;
    game::BoxController& hand;
    game::MoneyManager& money;
    game::TableManager& tables;
    game::ProductsManager& products;
    game::BoxSaveSystem& boxSaves;
    game::TrashCart& cart;
    game::AdminPC& admin;
    game::OnlineShopManager& shop;
    game::OnlineShopView& shopWindow;
    game::SellView& sale;
    game::ClientReservationUI& reservation;
    game::CheckoutManager& checkout;
    game::CardPaymaentPanel& terminal;
    game::CashPaymentPanel& drawer;
    game::TutorialManager& tutorial;
    game::BatController& bat;
    game::BroomController& broom;
    std::vector<game::InstrumentHolder*> stands;
    std::vector<game::CustomerNPC*> allCustomers;
    std::vector<game::Garbage*> litter;
    /// Those that the scene comes with, which the save system does not know.
    std::vector<engine::Ref<game::BoxBase>> placedBoxes;
};

/// The name of the state's class; empty before the customer has spawned.
std::string_view StateOf(const game::CustomerNPC& customer);
/// The model in a component box, or none.
const game::PCComponentConfig* ComponentIn(const game::BoxBase* box);
/// What is inside a product box, or none.
const game::Container* ProductsIn(const game::BoxBase* box);

} // namespace playtest
