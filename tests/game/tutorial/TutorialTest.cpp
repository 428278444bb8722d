/*
 * Plays the whole tutorial from its first lesson to the last, and interrupts it in many places by
 * restarts, reloads, skips and lost or outdated save files. Now reads the current step and text,
 * Obey does the one action that this text asks for, and PlayTo repeats both until the wanted
 * moment is reached. Start launches from what is on disk, so calling it again within a test acts
 * as a new process. The tests then check the locks, the money and the number of purchases, so that
 * no interruption blocks the player or charges twice.
 */
#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "content/models/kit/MeshBounds.h"
#include "content/world/Layout.h"
#include "content/world/TutorialHints.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/VisibleGraphics.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/core/GameManager.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/MoneyManager.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ShelfContainer.h"
#include "game/goods/TrashCart.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/LocalizationManager.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/BuildPCStep.h"
#include "game/tutorial/CustomerReservationStep.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/OnlineShopProductStep.h"
#include "game/tutorial/TakeAndPlaceMonitorStep.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/ClubTest.h"

namespace {

using namespace game;

// The order has to match the list of steps in TutorialManager, because Now turns a position in
// that list into one of these values. FINISHED is the position one past the last step. PlayTo also
// relies on the order to compare how far the lessons have come.
enum Lesson { MONITOR, COMPONENTS, BUILD, RESERVATION, PAYMENT, CLEANING, DRINK, FINISHED };

/// A step and the index of its text.
using Moment = std::pair<Lesson, int>;

/// A pupil who does what the current text says, with things in the room used directly and the screens really tapped.
class TutorialTest : public support::ClubTest {
protected:
    void SetUp() override { Start(); }

    void Start() {
        Launch(Tutorial::AsStored);
        // The counter is not reset by a further start, so it adds up the purchases of a whole test
        // over all its restarts.
        OnlineShopManager::OnBuyPcComponent.Add(&The<AdminPC>(), [this](auto) { ++purchases; });
        OnlineShopManager::OnBuyProduct.Add(&The<AdminPC>(), [this](auto) { ++purchases; });
        Wait(0.6f);
    }

    Moment Now() {
        const auto& steps = The<TutorialManager>()._tutorialSteps;
        // Without a current step the search ends past the last one, which reads as FINISHED with
        // text 0.
        const TutorialStep* step = The<TutorialManager>().CurrentStep();
        return {Lesson(std::find(steps.begin(), steps.end(), step) - steps.begin()),
                step ? step->DescriptionIndex() : 0};
    }

    [[nodiscard]] testing::AssertionResult PlayTo(Moment goal) {
        // Pairs compare by lesson first and then by text. The limit of 500 turns, about 300 s of
        // play, ends a lesson that is stuck instead of looping forever.
        for (int turn = 0; turn < 500 && Now() < goal; ++turn) {
            Obey();
            Wait(0.6f);
        }
        // The loop also stops when the goal was overshot, and that has to fail: the test would
        // otherwise go on from the wrong moment.
        return testing::AssertionResult(Now() == goal) << "got to " << testing::PrintToString(Now());
    }

    static void Use(IInteractable& thing) {
        // A locked thing is left alone, as it would be for a player, so a lock that stays on by
        // mistake shows up as a lesson that never moves on.
        if (thing.CanInteract()) {
            thing.Interact();
        }
    }

    /// Taps the first reachable button whose name starts that way.
    bool TapAny(std::string_view prefix) {
        for (const engine::SceneObject* control : engine::ReachableControls(Scene())) {
            if (control->Name().starts_with(prefix)) {
                Tap(*control);
                return true;
            }
        }
        return false;
    }

    void Carry(BoxBase* box, IInteractable& destination) {
        // Does one action per call: take the box, then open it, then use the destination. The box
        // may be null only while one is already in hand.
        if (!The<BoxController>().HasBox()) {
            ASSERT_TRUE(box);
            Use(*box);
        } else if (!TapAny("Open")) {
            Use(destination);
        }
    }

    void ShopForComponents(int text) {
        constexpr const char* TABS[] = {"Monitor tab", "Keyboard tab", "Mouse tab", "Chair tab", "Close shop"};
        if (text == 0) {
            Use(The<AdminPC>());
        } else {
            // Odd texts ask for a purchase and even ones for a button of the window. Text 2 gives
            // index 2 / 2 - 1 = 0, the monitor tab, and text 10 gives index 4, which closes the
            // shop.
            TapAny(text % 2 == 1 ? "Buy " : TABS[text / 2 - 1]);
        }
    }

    void ServeDrink(int text) {
        if (text == 1) {
            Use(The<AdminPC>());
        } else if (text == 2 || text == 3) {
            TapAny(text == 2 ? "Products tab" : "Buy ");
        } else if (text >= 4 && text <= 6 && !TapAny("Close shop")) {
            Carry(LooseBox(), The<ShelfContainer>());
        } else if (text == 7) {
            Use(The<TrashCart>());
        } else if (text == 8 && !The<BoxController>().HasBox()) {
            Use(The<ShelfContainer>());
        } else if (text == 9) {
            Use(The<OnlineShopProductStep>()._firstNpcPlayGameState->Object().Get<CustomerNPC>());
        }
    }

    void Obey() {
        const auto [lesson, text] = Now();
        if (lesson == MONITOR) {
            // The monitor goes to the first table, while the parts bought later build the computer
            // at the second.
            Carry(The<TakeAndPlaceMonitorStep>()._boxBase, TableAt(0));
        } else if (lesson == COMPONENTS) {
            ShopForComponents(text);
        } else if (lesson == BUILD) {
            Carry(LooseBox(), TableAt(1));
        } else if (lesson == CLEANING) {
            Use(TableAt(0));
        } else if (lesson == DRINK) {
            // What is left are the lessons with the customer. The buttons of an open panel come
            // first, and only without one is the customer spoken to.
            ServeDrink(text);
        } else if (!TapAny("AcceptReservation") && !TapAny("Card")) {
            Use(FirstCustomer());
        }
    }

    /// Turns the wheel two notches towards the player over the middle of `control`.
    void WheelOver(const engine::SceneObject& control) {
        Step({engine::WheelEvent{control.Get<engine::Rectangle>().ScreenBounds().Centre(), {0, -2}}});
        Wait(0.5f);
    }

    void ExpectEverythingUnlocked() {
        EXPECT_TRUE(TutorialManager::IsTutorialCompleted);
        EXPECT_TRUE(The<CustomerNPCManager>().IsEnabled());
        EXPECT_TRUE(The<InstrumentHolder>().CanInteract());
        EXPECT_TRUE(The<TrashCart>().CanInteract());
        EXPECT_TRUE(TableAt(0).CanInteract() && TableAt(0).CanShowCleaningSignal);
        // Going through the shop shows that the computer, the tabs, the offers and the wheel all
        // work again, which the flags above cannot tell.
        Use(The<AdminPC>());
        Wait(0.6f);
        Tap("Pc Components tab");
        Tap("Mouse tab");
        EXPECT_TRUE(CanTap("Buy " + content::ComponentOf(ComponentType::Mouse, 2).name));
        const engine::ScrollView& mice = *The<OnlineShopManager>().mouseCategory().ScrollRect;
        WheelOver(mice.Object());
        EXPECT_LT(mice.NormalizedPosition(), 1);
        Tap("Close shop");
        EXPECT_FALSE(The<OnlineShopView>().IsShowing());
        EXPECT_TRUE(log.errors.empty());
    }

    /// Lets the instructor type the whole text, which the card grows with. The advertisements that come meanwhile are
    /// closed.
    void TypeOut(const std::string& text) {
        // Gives the text up to 200 * 0.1 = 20 s to appear.
        for (int turn = 0; turn < 200 && The<InstructorUI>()._descriptionText->Text() != text; ++turn) {
            TapAny("CloseAd");
            Wait(0.1f);
        }
        ASSERT_EQ(The<InstructorUI>()._descriptionText->Text(), text);
    }

    /// The texts and buttons of the shop that show through the instructor's card, on every shape of screen.
    std::vector<std::string> UnderTheInstructor() {
        std::vector<std::string> found;
        // The size is kept so that the test can go on playing on the same screen afterwards.
        const glm::ivec2 played(engine::Screen::Size());
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
            engine::Screen::Current().Resize(size);
            Step();
            // Measured after the step, because the card is laid out anew for each screen size.
            const engine::Area card = The<InstructorUI>()._image->Object().Get<engine::Rectangle>().ScreenBounds();
            std::vector<std::pair<const engine::Graphic*, engine::Area>> shown;
            engine::VisitVisibleGraphics(
                *Scene().FindObject("Shop")->Find<engine::Canvas>(),
                [&](const engine::Graphic& graphic, const engine::Area& area, const engine::Appearance& look) {
                    const engine::Area onScreen = area.Transformed(look.transform).Intersection(look.clip);
                    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
                    // Only a fully opaque plain image counts as a cover. An image with a named
                    // symbol is left out, so what lies under it stays in the list.
                    if (image && look.alpha == 1 && image->GetColor().a == 1 &&
                        image->GetSprite().SymbolName().empty()) {
                        // What was visited earlier lies underneath. It is dropped only if the
                        // cover contains all of it, since a part that sticks out can still be
                        // seen.
                        std::erase_if(shown, [&](const auto& below) {
                            return below.second.Intersection(onScreen) == below.second;
                        });
                    }
                    shown.emplace_back(&graphic, onScreen);
                });
            for (const auto& [graphic, area] : shown) {
                const auto* label = dynamic_cast<const engine::Label*>(graphic);
                const bool matters = (label && !label->Text().empty()) || graphic->Object().Find<engine::Button>();
                // An area that was clipped away is empty and cannot be hidden by the card.
                if (matters && !area.IsEmpty() && !area.Intersection(card).IsEmpty()) {
                    found.push_back(
                        fmt::format("{} at {}x{}", label ? label->Text() : graphic->Object().Name(), size.x, size.y));
                }
            }
        }
        engine::Screen::Current().Resize(played);
        Step();
        return found;
    }

    /// Where the tip of the arrow is that the marker shows now.
    static engine::Vec3 ArrowTip(const engine::SceneObject& marker) {
        if (const engine::SceneObject* arrow = content::ShownArrow(marker)) {
            return arrow->Position();
        }
        ADD_FAILURE() << "no arrow shows";
        // Comparisons with NaN are false, so a missing arrow can never pass for one that stands
        // over a box.
        return engine::Vec3(NAN);
    }

    /// Seen from above the tip is within the box, and it is clear of the box's top by less than the box is high.
    static bool StandsOver(engine::Vec3 tip, const BoxBase& box) {
        const auto& body = box.Object().Get<engine::BoxCollider>();
        // The point of the bounds nearest to a place high above the centre is the middle of the
        // top side.
        const engine::Vec3 top = body.NearestPointOfBounds(body.WorldCenter() + engine::UP * 10.0f);
        // Half of the narrower side keeps the circle around the middle inside the box in both
        // directions.
        const float halfWidth = std::min(body.Size().x, body.Size().z) / 2;
        return glm::distance(engine::Flattened(tip), engine::Flattened(top)) < halfWidth && tip.y > top.y &&
               tip.y < top.y + body.Size().y;
    }

    /// The box that the marker's arrow stands over, if any.
    BoxBase* BoxUnder(const engine::SceneObject& marker) {
        const engine::Vec3 tip = ArrowTip(marker);
        for (BoxBase* box : The<BoxSaveSystem>().LooseBoxes()) {
            if (StandsOver(tip, *box)) {
                return box;
            }
        }
        return nullptr;
    }

    Table& TableAt(int index) { return *The<TableManager>()._tables[index]; }
    CustomerNPC& FirstCustomer() { return *The<CustomerReservationStep>()._customerNPC; }
    BoxBase* LooseBox() {
        const std::vector<BoxBase*> boxes = The<BoxSaveSystem>().LooseBoxes();
        return boxes.empty() ? nullptr : boxes.front();
    }

    // A full run makes six: five components, from the case to the chair, and the drink.
    int purchases = 0;
};

TEST_F(TutorialTest, CompletesOnceAndForAll) {
    EXPECT_FALSE(The<CustomerNPCManager>().IsEnabled());
    EXPECT_FALSE(The<InstrumentHolder>().CanInteract());
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    ExpectEverythingUnlocked();
    for (const char* milestone :
         {"pick_up_pc_component_box", "open_component_box", "build_pc_1", "buy_system_unit", "buy_monitor",
          "build_pc_2", "accept_visitor", "card_payment", "clean_table", "buy_snack", "pick_up_product_box",
          "open_product_box", "place_snack", "deliver_snack"}) {
        EXPECT_TRUE(AnalyticsEventLogger::HasEventBeenLogged(milestone)) << milestone;
    }

    // No Save comes before this start, so the completion must have been stored by the game itself.
    Start();
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted);
    EXPECT_FALSE(The<BoxPcComponent>().Object().IsActive());
}

/// Every English text ends in a stray brace, which only a text with placeholders to fill can trip over.
class MistranslatedTutorial : public TutorialTest {
protected:
    void SetUp() override {
        // The texts are read during the launch, so the file has to be changed before Start.
        Mistranslate([](std::string& xml) {
            // The inserted brace moves the tag one place on, to end + 1. Searching from end + 2
            // skips it; a search from the tag itself would find it again and never finish.
            for (auto end = xml.find("</en>"); end != xml.npos; end = xml.find("</en>", end + 2)) {
                xml.insert(end, "{");
            }
        });
        Start();
    }
};

TEST_F(MistranslatedTutorial, GoesOnWithEveryTextAsWrittenAndReportsTheOnesToBeFilledOnce) {
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    // Only the two texts with values to fill in fail to format, and each is reported once however
    // often it is shown.
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(log.Count("Text_AddedRate_Key"), 1);
    EXPECT_EQ(log.Count("Text_TotalRate_Key"), 1);
}

TEST_F(TutorialTest, TheBuildArrowStandsOverEachBoxToTakeInTurnWithTheWholeAreaFramed) {
    ASSERT_TRUE(PlayTo({BUILD, 0}));
    engine::SceneObject& marker = *The<BuildPCStep>()._arrowTarget;
    const engine::SceneObject& ring = *marker.FindChild("Ring");
    const engine::SceneObject* frame = marker.FindChild("Frame");
    ASSERT_TRUE(frame);
    const Table& table = TableAt(1);
    for (int part = 0; part < 5; ++part) {
        Step();
        ASSERT_TRUE(frame->IsActive()) << "part " << part;
        EXPECT_FALSE(ring.IsActive());
        // The frame's mesh bounds are brought into world space so that they can be compared with
        // the delivery spots.
        const engine::Bounds area =
            content::BoundsOf(*frame->Get<engine::MeshRenderer>().GetMesh()).Transformed(frame->WorldMatrix());
        for (const content::layout::Pose& spot : content::layout::COMPONENT_DELIVERIES) {
            // The height is taken from the area itself, so a distance of 0 means that the spot
            // lies inside when seen from above.
            EXPECT_EQ(area.DistanceTo(engine::Vec3(spot.position.x, area.Centre().y, spot.position.z)), 0);
        }

        BoxBase* shown = BoxUnder(marker);
        ASSERT_TRUE(shown) << "part " << part << ": the arrow is at " << testing::PrintToString(ArrowTip(marker));
        const ComponentType type = dynamic_cast<BoxPcComponent&>(*shown).PCComponentConfig->componentType();
        // The arrow must choose a box whose part the table still needs.
        EXPECT_FALSE(table.PC().GetConfigFromType(type)) << "part " << part;

        Use(*shown);
        Step();
        // With a box in hand the destination is the table, so the ring there takes over from the
        // frame around the delivery area.
        EXPECT_TRUE(ring.IsActive());
        EXPECT_FALSE(frame->IsActive());
        EXPECT_FALSE(BoxUnder(marker));
        EXPECT_LT(glm::distance(engine::Flattened(marker.Position()), engine::Flattened(table.Object().Position())), 1);
        // The first call opens the box and the second one installs the part. No box is passed
        // because one is already in hand.
        Carry(nullptr, TableAt(1));
        Carry(nullptr, TableAt(1));
        ASSERT_TRUE(table.PC().GetConfigFromType(type));
    }
    Step();
    EXPECT_EQ(Now().first, RESERVATION);
}

TEST_F(TutorialTest, TheBuildArrowFollowsItsBoxAndShowsTheAreaOnceNoneIsLeftThere) {
    ASSERT_TRUE(PlayTo({BUILD, 0}));
    const engine::SceneObject& marker = *The<BuildPCStep>()._arrowTarget;
    BoxBase* shown = BoxUnder(marker);
    ASSERT_TRUE(shown);
    // The box stays within the area, so the arrow has to go along with it.
    shown->Object().SetPosition(shown->Object().Position() + engine::Vec3(0.3f, 0, 0.3f));
    Wait(0.1f);
    EXPECT_EQ(BoxUnder(marker), shown);

    // Pushed out of the area, it leaves the arrow to the others.
    shown->Object().SetPosition(content::layout::COMPONENT_DELIVERIES.front().position + engine::Vec3(0, 0, -1.5f));
    Wait(0.1f);
    EXPECT_NE(BoxUnder(marker), shown);
    EXPECT_TRUE(BoxUnder(marker));

    for (BoxBase* box : The<BoxSaveSystem>().LooseBoxes()) {
        // The box outside the area is kept on purpose: it is still loose, but must not bring the
        // arrow back to itself.
        if (box != shown) {
            box->DestroyBox(0);
        }
    }
    Wait(0.1f);
    EXPECT_FALSE(BoxUnder(marker));
    // With no box left inside, the marker falls back to the zone itself, with the frame shown
    // again.
    EXPECT_TRUE(support::Near(marker.Position(), The<BuildPCStep>()._boxSpawnZone->Position()));
    EXPECT_TRUE(marker.FindChild("Frame")->IsActive());
}

TEST_F(TutorialTest, TheDrinkArrowStandsOverTheColaBoxOnceBoughtAndAfterARestart) {
    ASSERT_TRUE(PlayTo({DRINK, 4}));
    Step();
    const BoxBase* cola = LooseBox();
    ASSERT_TRUE(cola);
    EXPECT_TRUE(StandsOver(ArrowTip(*The<OnlineShopProductStep>()._arrow), *cola))
        << testing::PrintToString(ArrowTip(*The<OnlineShopProductStep>()._arrow));

    Save();
    Start();
    // The resumed step does not open on this text at once, so the test waits for it before it
    // looks for the arrow.
    ASSERT_TRUE(WaitUntil([&] { return Now() == Moment(DRINK, 4); }));
    Step();
    cola = LooseBox();
    ASSERT_TRUE(cola);
    EXPECT_TRUE(StandsOver(ArrowTip(*The<OnlineShopProductStep>()._arrow), *cola));
}

TEST_F(TutorialTest, TheInstructorInTheShopHidesNothingToReadOrPress) {
    for (const Moment& moment : {Moment{COMPONENTS, 1},
                                 {COMPONENTS, 2},
                                 {COMPONENTS, 3},
                                 {COMPONENTS, 10},
                                 {DRINK, 2},
                                 {DRINK, 3},
                                 {DRINK, 4}}) {
        ASSERT_TRUE(PlayTo(moment));
        const TutorialStep& step = *The<TutorialManager>().CurrentStep();
        // What the panel would say had the lesson been given in that language.
        for (int language = 0; language < std::ssize(LocalizationManager::LANGUAGE_CODES); ++language) {
            LocalizationManager::SetLanguage(language);
            const std::string text =
                LocalizationManager::GetTranslate(step._stepDescription.at(step.DescriptionIndex()));
            The<InstructorUI>().UpdateText(text);
            // The card grows with the typed text, so its final size is known only once the whole
            // text is there.
            TypeOut(text);
            EXPECT_EQ(UnderTheInstructor(), std::vector<std::string>{})
                << LocalizationManager::LANGUAGE_CODES[language] << ", lesson " << moment.first << ", text "
                << moment.second;
        }
        // Goes back to the language of the system before the next lesson is played.
        LocalizationManager::SetLanguageFromSystem();
    }
}

TEST_F(TutorialTest, FirstCustomerWaitsForGoodAndSitsDownBeforeStandingUp) {
    ASSERT_TRUE(PlayTo({RESERVATION, 1}));
    // A customer who lost patience in this time would leave, and the lesson could not reach the
    // payment.
    Wait(25);
    ASSERT_TRUE(PlayTo({PAYMENT, 0}));
    EXPECT_FALSE(TableAt(0).HasGarbage());
    // The garbage appears when the customer has finished playing. The next check then shows that
    // the customer really is on the seat and was not sent away early.
    ASSERT_TRUE(WaitUntil([&] { return TableAt(0).HasGarbage(); }));
    EXPECT_TRUE(support::Near(FirstCustomer().Object().Position(), TableAt(0).NpcPos().Position(), 0.1f));
    ASSERT_TRUE(PlayTo({CLEANING, 0}));
    EXPECT_FALSE(TableAt(0).IsOccupied);
}

TEST_F(TutorialTest, TheShopStepsHoldTheListsStillUnderTheWheelATouchpadAndADrag) {
    using engine::PointerEvent, engine::WheelEvent;
    const std::vector<engine::ScrollView*> lists = Scene().FindObject("Shop")->FindAllBelow<engine::ScrollView>();
    ASSERT_FALSE(lists.empty());
    for (const Moment& moment :
         {Moment{COMPONENTS, 1}, {COMPONENTS, 3}, {COMPONENTS, 5}, {COMPONENTS, 7}, {COMPONENTS, 9}, {DRINK, 3}}) {
        ASSERT_TRUE(PlayTo(moment));
        // The asked-for offer's button is the one place of the lists that the step leaves open.
        const std::vector<engine::SceneObject*> controls = engine::ReachableControls(Scene());
        const auto buy =
            std::ranges::find_if(controls, [](auto* control) { return control->Name().starts_with("Buy "); });
        ASSERT_NE(buy, controls.end());
        const engine::Vec2 at = (*buy)->Get<engine::Rectangle>().ScreenBounds().Centre();
        const std::pair<const char*, std::vector<engine::InputEvent>> gestures[] = {
            {"wheel", {WheelEvent{at, {0, -2}}}},
            {"touchpad", std::vector<engine::InputEvent>(5, WheelEvent{at, {0, -0.4f}})},
            {"drag",
             {PointerEvent{PointerEvent::Kind::Down, 0, at},
              PointerEvent{PointerEvent::Kind::Move, 0, at + engine::Vec2(0, 150)},
              PointerEvent{PointerEvent::Kind::Move, 0, at + engine::Vec2(0, 300)},
              PointerEvent{PointerEvent::Kind::Up, 0, at + engine::Vec2(0, 300)}}},
        };
        for (const auto& [gesture, events] : gestures) {
            for (const engine::InputEvent& event : events) {
                // One event for each frame, so that the drag is seen as a movement over time and
                // not as a single jump.
                Step({event});
            }
            Wait(0.5f);
            for (engine::ScrollView* list : lists) {
                EXPECT_EQ(list->NormalizedPosition(), 1)
                    << gesture << " in lesson " << moment.first << " at text " << moment.second;
                // So that the next gesture is tried on its own.
                list->SetNormalizedPosition(1);
            }
        }
    }
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    // The drags began on a buy button and ended away from it. Six purchases in all show that none
    // of them counted as a tap.
    EXPECT_EQ(purchases, 6);
}

TEST_F(TutorialTest, SecondTrayDoesNotAdvanceTheText) {
    ASSERT_TRUE(PlayTo({DRINK, 9}));
    // Uses the shelf again with a tray already in hand. The text must stay the same, and the
    // lesson must still be possible to finish.
    for (int use = 0; use < 4; ++use) {
        Use(The<ShelfContainer>());
        Wait(0.6f);
    }
    EXPECT_EQ(Now(), Moment(DRINK, 9));
    EXPECT_TRUE(PlayTo({FINISHED, 0}));
}

TEST_F(TutorialTest, SkippingEveryStepLeavesNoLock) {
    while (The<TutorialManager>().CurrentStep()) {
        // Skipping leaves out the actions of a step, so anything that a step locked has to be
        // released by the skip itself.
        The<TutorialManager>().SkipCurrentStep();
        Wait(0.1f);
    }
    ExpectEverythingUnlocked();
    // The customer of the skipped lessons may still be at the table, which has to become free in
    // the end.
    EXPECT_TRUE(WaitUntil([&] { return !TableAt(1).IsOccupied; }));
}

TEST_F(TutorialTest, RestartedShopStepsGoOnWhereTheyWere) {
    for (const Moment& moment :
         {Moment(COMPONENTS, 4), {DRINK, 0}, {DRINK, 1}, {DRINK, 2}, {DRINK, 5}, {DRINK, 9}, {DRINK, 10}}) {
        ASSERT_TRUE(PlayTo(moment));
        // Restarts the steps within the running scene. What has been bought and placed is still
        // there, so each step has to find its text from the state of the room.
        The<TutorialManager>().RestartTutorial();
        Wait(0.6f);
        EXPECT_EQ(Now(), moment);
    }
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    // Still six after seven restarts, so no restart asked for a purchase that had been made
    // already.
    EXPECT_EQ(purchases, 6);
    ExpectEverythingUnlocked();
}

TEST_F(TutorialTest, MonitorThatWasSavedWithoutItsKeyIsNotHandedOutAgain) {
    ASSERT_TRUE(PlayTo({COMPONENTS, 0}));
    // The monitor is on its table and gets saved, but the note that the step is complete says
    // otherwise. The state of the table has to decide, or a second monitor would be given out.
    The<TakeAndPlaceMonitorStep>().SetIsCompleteSaved(false);
    Save();
    Start();
    EXPECT_EQ(Now(), Moment(COMPONENTS, 0));
}

TEST_F(TutorialTest, PartsThatNeverReachedTheDiskAreEarnedAgainAndFitNoOtherTable) {
    ASSERT_TRUE(PlayTo({RESERVATION, 0}));
    // The stored progress now claims parts that are no longer on disk. The tutorial has to go back
    // to the first lesson instead of waiting for a computer that cannot be built.
    std::filesystem::remove(folder.Path() / "PcData1.json");
    std::filesystem::remove(folder.Path() / "PcData2.json");
    Start();
    EXPECT_EQ(Now(), Moment(MONITOR, 0));
    EXPECT_FALSE(TableAt(1).CanInteract());
    ASSERT_TRUE(PlayTo({BUILD, 0}));
    // The third table can be seen but not used until the end, so the new parts cannot be put into
    // the wrong computer.
    EXPECT_TRUE(TableAt(2).Object().IsActive() && !TableAt(2).CanInteract());
    EXPECT_TRUE(PlayTo({FINISHED, 0}));
    EXPECT_TRUE(TableAt(2).CanInteract());
}

TEST_F(TutorialTest, PartSavedBothInstalledAndBoxedIsThereOnce) {
    ASSERT_TRUE(PlayTo({BUILD, 0}));
    // Read while all five parts are still boxed. Written back after the case was installed, it
    // makes the two save files contradict each other.
    const std::string allBoxes = folder.Read("BoxPcComponent.json");
    // The condition also plays: each check does one action, until the case is in the computer.
    ASSERT_TRUE(WaitUntil([&] {
        Obey();
        return TableAt(1).PC().GetConfigFromType(ComponentType::Case) != nullptr;
    }));
    Save();
    folder.Write("BoxPcComponent.json", allBoxes);
    Start();
    // The installed part wins and its box is dropped: 5 - 1 = 4.
    EXPECT_EQ(The<BoxSaveSystem>().LooseBoxes().size(), 4U);
    EXPECT_TRUE(PlayTo({RESERVATION, 0}));
}

TEST_F(TutorialTest, RestoredBoxEmptiedBeforeTheOrderCanStillBeTrashed) {
    ASSERT_TRUE(PlayTo({DRINK, 5}));
    Start();
    // The shelf is filled before the order lesson has got past its opening text. The box is then
    // empty already, so the text jumps from 0 straight to 7, which asks for the trash.
    EXPECT_TRUE(WaitUntil([&] {
        Carry(LooseBox(), The<ShelfContainer>());
        return Now() != Moment(DRINK, 0);
    }));
    EXPECT_EQ(Now(), Moment(DRINK, 7));
    EXPECT_TRUE(PlayTo({FINISHED, 0}));
}

struct Interruption {
    const char* name;
    Moment at;
    // False stands for a process that was killed: only what the game stored on its own is left for
    // the next start.
    bool saves;
    Moment resumesAt; ///< the step's opening text, or the one that comes right after it
};

TEST_F(TutorialTest, AReloadDuringTheCardPaymentLetsTheLessonBeFinished) {
    ASSERT_TRUE(WaitUntil([&] {
        // Stops as soon as the card panel is open in the payment lesson. Until then each check
        // does what the text asks for.
        if (Now().first >= PAYMENT && The<CheckoutManager>().ActivePanel()) {
            return true;
        }
        Obey();
        Wait(0.6f);
        return false;
    }));
    ASSERT_EQ(Now().first, PAYMENT);

    // Reloads the scene from within the game, in the same process, with the payment half done.
    The<GameManager>().RestartScene();
    Wait(2);
    // A panel that outlived its customer would block the screen, so it must be gone after the
    // reload.
    EXPECT_FALSE(The<CheckoutManager>().ActivePanel());
    EXPECT_FALSE(The<CustomerNPCManager>().IsEnabled());
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    ExpectEverythingUnlocked();
}

class TutorialResumeTest : public TutorialTest, public testing::WithParamInterface<Interruption> {};

TEST_P(TutorialResumeTest, GoesOnWithItsLocksAndBuysNothingTwice) {
    const Moment at = GetParam().at;
    const Moment resumesAt = GetParam().resumesAt;
    ASSERT_TRUE(PlayTo(at));
    // Noted before the restart, because resuming must neither pay back nor charge again.
    const float money = The<MoneyManager>().Money();
    if (GetParam().saves) {
        Save();
    }
    Start();
    EXPECT_EQ(The<MoneyManager>().Money(), money);
    // The locks depend on the lesson that is resumed and not on the one that was interrupted: only
    // the shopping lesson opens the computer at its start.
    EXPECT_EQ(The<AdminPC>().CanInteract(), resumesAt.first == COMPONENTS);
    EXPECT_FALSE(The<TrashCart>().CanInteract());
    EXPECT_EQ(TableAt(0).CanShowCleaningSignal, resumesAt.first == DRINK);

    ASSERT_TRUE(WaitUntil([&] {
        // A step that resumes on its opening text is ready at once. Otherwise the pupil acts until
        // the text has moved, which shows where the step goes on.
        if (resumesAt.second == 0 || Now().second > 0) {
            return true;
        }
        Obey();
        return false;
    }));
    EXPECT_EQ(Now(), resumesAt);
    ASSERT_TRUE(PlayTo({FINISHED, 0}));
    // The purchases before and after the interruption add up to those of an undisturbed run.
    EXPECT_EQ(purchases, 6);
    EXPECT_FALSE(LooseBox());
    ExpectEverythingUnlocked();
}

INSTANTIATE_TEST_SUITE_P(Moments, TutorialResumeTest,
                         testing::ValuesIn<std::vector<Interruption>>({
                             {"StoppedWithTheMonitorInHand", {MONITOR, 3}, true, {MONITOR, 0}},
                             {"KilledAfterTheMonitor", {COMPONENTS, 0}, false, {COMPONENTS, 1}},
                             {"KilledAfterTwoPurchases", {COMPONENTS, 5}, false, {COMPONENTS, 4}},
                             {"StoppedBeforeLeavingTheShop", {COMPONENTS, 10}, true, {BUILD, 0}},
                             {"KilledAfterTheBuild", {RESERVATION, 0}, false, {RESERVATION, 1}},
                             {"StoppedBeforeCleaning", {CLEANING, 0}, true, {RESERVATION, 1}},
                             {"StoppedBeforeBuyingTheDrink", {DRINK, 3}, true, {DRINK, 1}},
                             {"KilledWithTheDrinksInHand", {DRINK, 6}, false, {DRINK, 4}},
                             {"StoppedWithTheEmptyBox", {DRINK, 7}, true, {DRINK, 8}},
                             {"StoppedAfterServing", {DRINK, 10}, true, {DRINK, 8}},
                         }),
                         [](const auto& info) { return info.param.name; });

} // namespace
