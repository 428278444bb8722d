/*
 * Registers components of the scene with the injector, so that others can name them as parameters
 * of Construct. Three of them are then run ahead of the rest, because others depend on what they
 * set up. A new manager that some Construct asks for needs its binding here.
 */
#include "game/core/GameInstaller.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "game/club/SellView.h"
#include "game/club/TableManager.h"
#include "game/club/VideoGameManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/InteractController.h"
#include "game/core/MoneyManager.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerRotationController.h"
#include "game/core/UIButtonsManager.h"
#include "game/customers/ClientReservationUI.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/QueueManager.h"
#include "game/customers/ResedentNPCManager.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/ProductsManager.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"
#include "game/payment/CheckoutManager.h"
#include "game/payment/PaymentManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HUD.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/MoneyPopupManager.h"
#include "game/presentation/UIInfo.h"
#include "game/presentation/UITargetIndicator.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void GameInstaller::InstallBindings(engine::Injector& injector) {
    // Bound as engine::Initializable as well, the interface that declares its Initialize; the
    // others are bound under their own type alone.
    injector.BindFromScene<GameManager, engine::Initializable>();
    injector.BindFromScene<PlayerRotationController>();
    injector.BindFromScene<engine::Joystick>();
    // Hand tools take it to read CurrentInteractable, which decides whether they may claim the
    // interact button.
    injector.BindFromScene<InteractController>();
    // InteractController and the hand tools must share this one, since both set the action of the
    // same button and each replaces the other's.
    injector.BindFromScene<UIButtonsManager>();
    // Gives a hand tool the parent it hangs from while carried.
    injector.BindFromScene<PlayerController>();
    injector.BindFromScene<HUD>();
    injector.BindFromScene<UIInfo>();
    injector.BindFromScene<CustomerNPCManager>();
    injector.BindFromScene<MoneyManager>();
    injector.BindFromScene<GameTimeManager>();
    injector.BindFromScene<MessageManager>();
    injector.BindFromScene<CheckoutManager>();
    injector.BindFromScene<PaymentManager>();
    injector.BindFromScene<QueueManager>();
    injector.BindFromScene<SellView>();
    // InteractController and the tool stands ask it whether the hand holds a box; the stands do
    // nothing while it does.
    injector.BindFromScene<BoxController>();
    injector.BindFromScene<BoxCreator>();
    injector.BindFromScene<OnlineShopView>();
    injector.BindFromScene<OnlineShopManager>();
    injector.BindFromScene<ProductsManager>();
    injector.BindFromScene<TableManager>();
    injector.BindFromScene<ClientReservationUI>();
    injector.BindFromScene<VideoGameManager>();
    injector.BindFromScene<CardPaymaentPanel>();
    injector.BindFromScene<CashPaymentPanel>();
    injector.BindFromScene<UITargetIndicator>();
    injector.BindFromScene<MoneyPopupManager>();
    injector.BindFromScene<InstructorUI>();
    injector.BindFromScene<AdminPC>();
    injector.BindFromScene<PulsatingButton>();
    injector.BindFromScene<ResedentNPCManager>();
    // Tools and their stands play their sounds through it.
    injector.BindFromScene<AudioManager>();
    // InteractController does not need this binding, as it reads the static IsTutorialCompleted.
    injector.BindFromScene<TutorialManager>();

    // Tables are numbered before they read their files.
    GetScene().RunEarly<TableManager>();
    // The buttons are hidden before the first ray check shows any.
    GetScene().RunEarly<UIButtonsManager>();
    // The tutorial holds the customer spawner back before that starts.
    GetScene().RunEarly<TutorialManager>();
}

} // namespace game
