/*
 * Runs the restaurant scene with real frames and taps, and checks what is shown, what is stored
 * and who gets the touch. A test arranges the state first and then enters the scene, because the
 * scene reads much of it while it is being built. After that, events come in through taps or
 * directly through the screen's callbacks, and time is stepped by hand. Where the order of effects
 * matters, a recorder notes writes, money, sounds and reports; scripted draws replace chance where
 * the exact amount counts.
 */
#include "expedition/ActiveObject_Items.h"
#include "framework/Dialogs.h"
#include "framework/OpenEventPopup.h"
#include "framework/Sorting.h"
#include "framework/Spines.h"
#include "heroes/GameBottom_Hero.h"
#include "kitchen/GameBottom_Chef.h"
#include "restaurant/Animals.h"
#include "restaurant/BalloonPopup.h"
#include "restaurant/Customer.h"
#include "restaurant/GameBottomLayer.h"
#include "restaurant/GameLayer.h"
#include "restaurant/GameScene.h"
#include "restaurant/GameTopLayer.h"
#include "restaurant/HeroTextBox.h"
#include "restaurant/Owner.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/TownListPopup.h"
#include "restaurant/Villages.h"
#include "state/StateTest.h"
#include "state/StateUtil.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

namespace Code = GameLayerPopupCode;

namespace {

constexpr int kBread = ObjectId::StarterDish;

/// A player just past the tutorial. Arrange the state, then `enter`.
class RestaurantScreenTest : public StateTest {
protected:
    RestaurantScreenTest() {
        signIn();
        data->loginState = LoginState::Finished;
        data->crossPromoShown = true;
        data->setUserDataInt(UserDataKey::TutoStep, TutorialStep::Finished);
    }
    // A derived destructor runs before its base, so the scene is taken down before StateTest
    // clears up.
    ~RestaurantScreenTest() override { Director::getInstance()->reset(); }

    // May be called again within a test after the state has changed. Each call replaces both
    // pointers, so nodes found in the earlier scene must not be used afterwards.
    void enter() {
        run(game = create<GameScene>());
        restaurant = game->restaurant;
        hands::wait(0.5);
    }

    void setLevel(int level) {
        data->setUserDataInt(UserDataKey::Level, level);
        // The lowest experience of the level, for example 1600 at level 5. Keeping the two in step
        // prevents a level-up when the labels are refreshed.
        data->setUserDataInt(UserDataKey::Exp, 100 * (level - 1) * (level - 1));
    }

    void travelTo(int village) {
        restaurant->popupCallback(Code::VillageChosen, Code::FirstVillage + village);
    }

    // Finds subclasses as well, in the order of the walk. The list is a copy, so a caller may
    // remove nodes while going through it.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        restaurant->walk([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    /// Also one that lies off the screen.
    Sprite* sprite(const std::string& picture) const {
        // Compares textures by address, which works because one picture name yields one shared
        // texture. The first match in the walk wins.
        for (Sprite* candidate : all<Sprite>())
            if (candidate->getTexture() == Texture::get(picture)) return candidate;
        return nullptr;
    }
    bool shows(const std::string& picture) const { return sprite(picture) != nullptr; }
    // Found through the road sign that hangs on the street, so the scene must have been entered
    // first.
    Node* world() const { return sprite("img_goto_town.png")->getParent(); }

    GameScene* game = nullptr;
    GameLayer* restaurant = nullptr;
};

TEST_F(RestaurantScreenTest, VisitorsBuyTheStockAndThenLeaveUnpaid) {
    inventory->addItem(kBread, 2);
    const int64_t before = gold();
    enter();
    hands::wait(200);
    // Two loaves at 10 each. Visitors who come after the stock is gone pay nothing, so the sum
    // stays at 20.
    EXPECT_EQ(gold() - before, 20);
    EXPECT_EQ(inventory->getItemCnt(kBread), 0);
    EXPECT_TRUE(hands::findLabel(std::to_string(gold())));

    // Inactive characters send no new visitors, and 30 seconds are enough for those on the street
    // to walk off.
    for (gmNpcData& npc : data->npcs)
        npc.active = false;
    hands::wait(30);
    EXPECT_TRUE(all<Customer>().empty());
}

TEST_F(RestaurantScreenTest, FeverSendsItsHeroesUnderOneBanner) {
    for (const auto& [skin, heroes] : {std::pair{TruckSkin::Plain, 51}, {TruckSkin::Summer, 81}}) {
        data->setUserDataInt(UserDataKey::TruckSkin, skin);
        // With the visitors switched off, any loaf that goes missing was taken by a fever hero.
        for (gmNpcData& npc : data->npcs)
            npc.active = false;
        // Tops the stock up to exactly 100 in both rounds, so the loaves missing at the end count
        // the heroes.
        inventory->addItem(kBread, 100 - inventory->getItemCnt(kBread));
        enter();
        restaurant->GameBottomCallback(GameBottomCode::FeverTicketUsed, 0);
        hands::step();
        // A second ticket one frame later must not bring a second banner or more heroes; the count
        // below would show it.
        restaurant->GameBottomCallback(GameBottomCode::FeverTicketUsed, 0);
        ASSERT_TRUE(hands::waitUntil([&] { return !data->feverActive; }, 200));
        EXPECT_FALSE(hands::findLabel("FEVER TIME!"));
        // The last heroes are still on their way when the fever ends, and need this time to buy.
        hands::wait(10);
        EXPECT_EQ(100 - inventory->getItemCnt(kBread), heroes);
    }
}

TEST_F(RestaurantScreenTest, FeverAndRainOutlastTheScene) {
    setLevel(5);
    data->feverActive = data->cropRainActive = true;
    data->cropRainLeft = 40;
    enter();
    EXPECT_TRUE(hands::findLabel("FEVER TIME!"));
    EXPECT_TRUE(hands::findLabel("19."));
    // With the half second spent in `enter` this makes 20.5 seconds, enough for the rain's
    // remaining 40 to run out.
    hands::wait(20);
    EXPECT_FALSE(data->cropRainActive);
    EXPECT_EQ(all<Animals>().size(), 6u);
}

TEST_F(RestaurantScreenTest, ACritterIsCaughtWithinItsReach) {
    setLevel(5);
    data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(10));
    enter();
    ASSERT_TRUE(hands::waitUntil([&] { return !all<Animals>().empty(); }, 3));
    Animals* onion = all<Animals>()[0];
    // Puts the critter at a known place on the visible part of the street, as a tap off the screen
    // would not reach it.
    onion->setPositionX(300);
    world()->setPositionX(0);
    // The reach ends 100 above the critter's origin: 100.5 misses and 99.5 hits. The second hit
    // must not pay again or count twice for the quest.
    hands::tap(onion->convertToWorldSpace({0, 100.5}));
    EXPECT_EQ(inventory->getItemCnt(onion->ingredient()), 0);
    for (int taps = 0; taps < 2; ++taps)
        hands::tap(onion->convertToWorldSpace({0, 99.5}));
    EXPECT_EQ(inventory->getItemCnt(10000138), 1);
    EXPECT_EQ(data->getUserInt(UserDataKey::QuestCnt), 1);
}

TEST_F(RestaurantScreenTest, EachKindOfCritterHasItsOwnClassAndIngredient) {
    enter();
    // The position in the table is the kind's number, so the order matters. Numbers on either side
    // of the range give null.
    const std::pair<const char*, int> kinds[] = {
        {"Animal_bat", 10000137},     {"Animal_greenOnion", 10000138}, {"Animal_ghost", 10000139},
        {"Animal_pumpkin", 10000104}, {"Animal_gosari", 10000140},     {"Animal_marshmello", 10000141},
        {"Animal_mint", 10000142},    {"Animal_honeyball", 10000110},  {"Animal_bori", 10000152},
        {"Animal_chicken", 10000144}, {"Animal_strawberry", 10000143}, {"Animal_watermelon", 10000153},
    };
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        Animals* critter = Animals::createOfKind(kind);
        ASSERT_TRUE(critter) << kind;
        EXPECT_EQ(hands::className(*critter), kinds[kind].first);
        EXPECT_EQ(critter->ingredient(), kinds[kind].second) << kinds[kind].first;
    }
    for (int unknown : {-2, 12})
        EXPECT_FALSE(Animals::createOfKind(unknown));
}

TEST_F(RestaurantScreenTest, TheBalloonPaysOnceForAWatchedVideoAndLeavesOtherwise) {
    data->setUserDataInt(UserDataKey::QuestStep, kBalloonQuest);
    enter();
    const int64_t gems = inventory->getUserMoney(MoneyType::Gem);
    // The unwatched round comes first and must pay nothing, so the gem count taken before the loop
    // serves both rounds.
    for (bool watched : {false, true}) {
        restaurant->popupCallback(Code::QuestClaimed, 0);
        ASSERT_EQ(all<BalloonPopup>().size(), 1u);
        restaurant->popupCallback(Code::BalloonGems, 0);
        {
            // The highest draw: a float sum of 10 and 5 r would round it up to 15.
            const ScriptedDraws draws{INT32_MAX};
            restaurant->videoAdsCallback(watched);
            hands::step();
        }
        restaurant->videoAdsCallback(true); // By now the balloon has gone.
        hands::wait(6);
        EXPECT_TRUE(all<BalloonPopup>().empty());
        EXPECT_EQ(data->getUserInt(UserDataKey::QuestCnt), watched);
        EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem) - gems, watched ? 14 : 0);
        EXPECT_GT(data->getTimerRemaining(TimerId::Balloon), 59 * kMinuteMs);
    }
}

/// Passes the screen's reports on to the scene, and notes them first.
struct NotingOwner : CommonLayerDelegate {
    // The note is made before the call is passed on, so it stands ahead of whatever the scene does
    // in response.
    NotingOwner(StepRecorder& rec, CommonLayerDelegate* scene) : rec(rec), scene(scene) {}
    void layerCallback(int type, int value) override {
        rec.note(StepRecorder::Popup, "layerCallback " + std::to_string(type) + " " + std::to_string(value));
        scene->layerCallback(type, value);
    }
    StepRecorder& rec;
    CommonLayerDelegate* scene;
};

TEST_F(RestaurantScreenTest, TheBalloonStoresEveryTimerWhenItComesAndGoes) {
    data->setUserDataInt(UserDataKey::QuestStep, kBalloonQuest);
    enter();
    StepRecorder rec;
    NotingOwner noting{rec, restaurant->owner};
    restaurant->owner = &noting;
    // True for a single write that holds timer 0 and timer 15 together, which tells a whole list
    // from an update of one timer.
    const auto wholeList = [](const Lines& lines) {
        return lines.size() == 1 && lines[0].starts_with("update timerList/uid {\"0\":") &&
               lines[0].find("\"15\":") != std::string::npos;
    };
    restaurant->popupCallback(Code::QuestClaimed, 0);
    // Once for the money labels of every code, and again for the claim.
    EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"layerCallback 2 0", "layerCallback 2 0"}));
    EXPECT_TRUE(wholeList(rec.lines(StepRecorder::Write))) << rec.lines(StepRecorder::Write).at(0);
    // Without this the write of the arrival would still be there, and the single write of the
    // departure would look like two.
    rec.clear();
    restaurant->popupCallback(Code::BalloonDeclined, 0);
    EXPECT_TRUE(wholeList(rec.lines(StepRecorder::Write))) << rec.lines(StepRecorder::Write).at(0);
    EXPECT_GT(data->getTimerRemaining(TimerId::Balloon), 59 * kMinuteMs);
    // `noting` is a local and the screen outlives it, so the real owner has to be put back before
    // the test ends.
    restaurant->owner = noting.scene;
}

TEST_F(RestaurantScreenTest, APanelsMoneyOrHeroNewsRefreshesTheLabelsOnceMore) {
    enter();
    StepRecorder rec;
    NotingOwner noting{rec, restaurant->owner};
    restaurant->owner = &noting;
    const Lines twice{"layerCallback 2 0", "layerCallback 2 0"};
    restaurant->GameBottomCallback(GameBottomCode::MoneyChanged, 0);
    EXPECT_EQ(rec.take(), twice);
    restaurant->GameBottomCallback(GameBottomCode::HeroChanged, 0);
    // Hero news does all that money news does, and then sends one report of type 1. `take` has
    // emptied the recorder, so the earlier pair isn't counted again.
    EXPECT_EQ(rec.take(), (Lines{twice[0], twice[1], "layerCallback 1 0"}));
    restaurant->owner = noting.scene;
}

TEST_F(RestaurantScreenTest, EachHeapOfTheBalloonHoldsFiveToSevenByItsDraw) {
    data->addOpenedItem(ObjectId::FallbackIngredient);
    data->setUserDataInt(UserDataKey::QuestStep, kBalloonQuest);
    enter();
    restaurant->popupCallback(Code::QuestClaimed, 0);
    restaurant->popupCallback(Code::BalloonIngredients, 0);
    Director::getInstance()->getOverlay()->removeAllChildren();
    // The size is 5 plus the remainder by 3 of the whole percent: 0.567 gives 56, 56 % 3 = 2, so
    // 7. In the same way 0.0433 gives 4 and so 6, and 0.999 gives 99 and so 5.
    const double counts[] = {0.0295, 0.0433, 0.567, 0.0, 0.01, 0.02, 0.999};
    std::vector<int> script;
    for (double u : counts) // ingredient, count, landing
        script.insert(script.end(),
                      {GameRandom::drawOf(0.5), GameRandom::drawOf(u), GameRandom::drawOf(0.5)});
    ScriptedDraws draws{script};
    restaurant->videoAdsCallback(true);
    hands::step();
    // Seven heaps with three draws each use up all 21. One draw more or less would shift the
    // counts of the heaps that follow.
    EXPECT_EQ(draws.left(), 0);
    std::vector<int> sizes;
    for (auto* heap : all<ActiveObject_Items>()) {
        const int before = inventory->getItemCnt(ObjectId::FallbackIngredient);
        // Gathers the heap at once, so the growth of the stock is the size of that heap alone.
        heap->setEffect();
        sizes.push_back(inventory->getItemCnt(ObjectId::FallbackIngredient) - before);
    }
    EXPECT_EQ(sizes, (std::vector<int>{7, 6, 7, 5, 6, 7, 5}));
}

TEST_F(RestaurantScreenTest, ADragScrollsWithinTheStreetAndOpensNothing) {
    enter();
    hands::drag({200, 700}, {500, 700});
    // An opened popup would have taken the touch, so an enabled screen means that the drag was not
    // read as a tap.
    EXPECT_TRUE(restaurant->isTouchEnabled());
    // Repeated to push past the end: the street stops at 0 on this side, and on the other where
    // its right edge meets the screen's.
    for (int i = 0; i < 3; ++i)
        hands::drag({100, 700}, {500, 700});
    EXPECT_EQ(world()->getPositionX(), 0);
    for (int i = 0; i < 3; ++i)
        hands::drag({500, 700}, {100, 700});
    EXPECT_EQ(world()->getPositionX(), winSize().width - kStreetWidth);
}

TEST_F(RestaurantScreenTest, ASlowDragOffTheTruckOpensNothing) {
    enter();
    // Starts on the truck and moves just 30 points, which must still count as a drag and not as a
    // tap on the truck.
    hands::drag({520, 700}, {490, 700});
    EXPECT_TRUE(restaurant->isTouchEnabled());
}

TEST_F(RestaurantScreenTest, TheTicketsStandBelowTheOffersThatAreShown) {
    setLevel(5);
    struct Case {
        bool packagesBought;
        bool refundOwed;
        int offersAbove;
    };
    // Packages still for sale take one place and an owed refund takes another, so the tickets move
    // down by 0, 80 or 160 points.
    for (auto [packagesBought, refundOwed, offersAbove] :
         {Case{false, false, 1}, {true, false, 0}, {false, true, 2}, {true, true, 1}}) {
        for (int index : {PackageIndex::Starter, PackageIndex::FiveHero, PackageIndex::Premium,
                          PackageIndex::SecondStarter})
            data->setUserListInt(UserDataKey::Pack, index, packagesBought);
        data->setUserDataInt(UserDataKey::BuyGetBagAll, refundOwed);
        enter();
        const auto [w, h] = winSize();
        const float top = h - data->bannerHeight - 235 - 80 * offersAbove;
        for (auto [ticket, picture] :
             {std::pair{0, "icon_main_fever_01.png"}, {1, "icon_main_grow_01.png"}}) {
            // The first ticket takes the next free place and the second stands 80 below it, both
            // 50 from the right edge.
            const Vec2 centre = sprite(picture)->getWorldBox().center();
            EXPECT_NEAR(centre.x, w - 50, 0.5f) << picture << " " << packagesBought << refundOwed;
            EXPECT_NEAR(centre.y, top - 80 * ticket, 0.5f) << picture << " " << packagesBought << refundOwed;
        }
    }
}

TEST_F(RestaurantScreenTest, TheBalloonsHeapsAreTappedOrGatherThemselves) {
    setLevel(5);
    data->addOpenedItem(ObjectId::FallbackIngredient);
    data->checkMakableFood();
    data->setUserDataInt(UserDataKey::QuestStep, kBalloonQuest);
    enter();
    restaurant->popupCallback(Code::QuestClaimed, 0);
    restaurant->popupCallback(Code::BalloonIngredients, 0);
    Director::getInstance()->getOverlay()->removeAllChildren(); // There is no video here, says a message.
    restaurant->videoAdsCallback(true);
    hands::wait(2);
    ASSERT_EQ(all<ActiveObject_Items>().size(), 7u);
    // One heap is tapped by hand. The other six are left to gather themselves within the next 16
    // seconds.
    hands::tap(all<ActiveObject_Items>()[0]->convertToWorldSpace({0, 40}));
    EXPECT_EQ(all<ActiveObject_Items>().size(), 6u);
    hands::wait(16);
    EXPECT_TRUE(all<ActiveObject_Items>().empty());
    // Seven heaps of five to seven make 35 to 49, which is 42 give or take 7.
    EXPECT_NEAR(inventory->getItemCnt(ObjectId::FallbackIngredient), 42, 7);
}

TEST_F(RestaurantScreenTest, AReviewIsAskedForUntilTheLastTime) {
    enter();
    // Answers whether the question came, and dismisses it with "Later" so that the next case
    // starts without an open popup.
    const auto asksAfter = [&](int quest, int code) {
        data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(quest));
        restaurant->popupCallback(code, 0);
        hands::wait(0.5);
        Node* later = hands::findLabel("Later");
        if (later) hands::tap(later);
        return later != nullptr;
    };
    EXPECT_TRUE(asksAfter(19, Code::QuestClaimed));
    EXPECT_FALSE(asksAfter(20, Code::QuestClaimed));
    EXPECT_TRUE(asksAfter(29, Code::QuestClaimed));
    EXPECT_FALSE(asksAfter(90, Code::LargeOrderDelivered));
    EXPECT_TRUE(asksAfter(91, Code::LargeOrderDelivered));
    // The same quest and code as just before, yet no question: the one at 91 was the last.
    EXPECT_FALSE(asksAfter(91, Code::LargeOrderDelivered));
    EXPECT_TRUE(restaurant->isTouchEnabled());
}

TEST_F(RestaurantScreenTest, TheStreetKeepsItsHeightThroughTabsAndTheFullScreenView) {
    enter();
    restaurant->setBotStat(BottomPanel::Heroes);
    EXPECT_EQ(world()->getPositionY(), 20);
    restaurant->setBotStat(BottomPanel::Kitchen);
    // The arrow opens the full-screen view, which has a height of its own. A finished quest chain
    // must not move the street out of it, while a tap on a tab leaves the view.
    hands::tap(hands::findPictures("arrow_mainframe_01.png").at(0));
    restaurant->popupCallback(Code::QuestChainFinished, 0);
    hands::wait(1);
    EXPECT_EQ(world()->getPositionY(), 200 - winSize().height / 2);
    hands::tap(hands::findLabel("Items"));
    EXPECT_FALSE(restaurant->isFullScreen());
    EXPECT_EQ(world()->getPositionY(), -10);
}

TEST_F(RestaurantScreenTest, DishesSoldFromTheBagLeaveTheTruckAtOnce) {
    inventory->addItem(kBread, 4);
    // Nobody may buy during this test, so the number on the truck can change through the sale
    // alone.
    for (gmNpcData& npc : data->npcs)
        npc.active = false;
    enter();
    // The truck's label carries the dish number as its tag. "none" keeps a missing label apart
    // from a stand that shows "0".
    const auto stand = [this] {
        for (Label* label : all<Label>())
            if (label->getTag() == kBread) return label->getString();
        return std::string("none");
    };
    ASSERT_EQ(stand(), "4");
    hands::tap(hands::findLabel("Items"));
    hands::wait(0.3);
    hands::tap(hands::findLabel("Dishes"));
    hands::tap(Vec2{80, 384}); // the first card of the list
    const Label* sellNone = hands::findLabel("Sell 0");
    ASSERT_TRUE(sellNone);
    // The slider has no caption, so its handle is located from the button beside it. Dragging 345
    // to the right reaches the end and selects all four.
    const Vec2 slider = sellNone->getWorldBox().center() + Vec2{-440, -13};
    hands::drag(slider, slider + Vec2{345, 0});
    // Looked up anew, because the button's caption follows the slider.
    const Label* sellAll = hands::findLabel("Sell 4");
    ASSERT_TRUE(sellAll);
    hands::tap(sellAll);
    EXPECT_EQ(inventory->getItemCnt(kBread), 0);
    EXPECT_EQ(stand(), "0");
}

TEST_F(RestaurantScreenTest, ATopPanelTakesTheScreensTouchButLeavesItsTabs) {
    enter();
    auto* panel = create<GameBottomLayer>();
    restaurant->addChild(panel);
    panel->setTopPanel(create<GameTopLayer>());
    panel->topPanel->showLayer(true, 0);
    // This is the step that takes the touch from the screen. The tabs stay live, so the player can
    // still move to another panel.
    panel->setTopLayerShow(true);
    EXPECT_FALSE(restaurant->isTouchEnabled());
    hands::tap(hands::findLabel("Items"));
    EXPECT_EQ(restaurant->getBotStat(), BottomPanel::Inventory);

    // Hands the touch back the other way: the screen gets it again and the top panel loses it.
    panel->hideLayer();
    EXPECT_TRUE(restaurant->isTouchEnabled());
    EXPECT_FALSE(panel->topPanel->isTouchEnabled());
}

TEST_F(RestaurantScreenTest, ASortLeavesTheScreenOffUnderTheTopPanelThatItBelongsTo) {
    enter();
    hands::tap(hands::findLabel("Heroes"));
    GameBottomLayer* heroes = all<GameBottom_Hero>().at(0);
    GameBottomLayer* kitchen = restaurant->kitchen();
    struct Row {
        int code;
        bool heroPanelUp, cookPanelUp, screenOn;
    };
    // A hero sort looks at the hero panel alone and a recipe sort at the kitchen's alone. In the
    // first row the cook panel is up, but a hero sort still turns the screen on; in the second the
    // hero panel is up and the screen stays off.
    for (const Row& row :
         {Row{HeroSortCode::First, false, true, true}, Row{HeroSortCode::First, true, false, false},
          Row{RecipeSortCode::First, true, false, true}, Row{RecipeSortCode::Last, false, true, false},
          Row{PopupCallbackCode::SortDismissed, false, true, false},
          Row{Code::HeroSaleClosed, true, false, false}, Row{Code::HeroSaleClosed, false, false, true}}) {
        // Only the flags are set, no panel is shown. The touch is switched off beforehand, so
        // whatever is on afterwards was turned on by the callback.
        heroes->topLayerShown = row.heroPanelUp;
        kitchen->topLayerShown = row.cookPanelUp;
        restaurant->setTouchEnabled(false);
        heroes->setTouchEnabled(false);
        restaurant->popupCallback(row.code, 0);
        EXPECT_EQ(restaurant->isTouchEnabled(), row.screenOn) << row.code;
        EXPECT_TRUE(heroes->isTouchEnabled()) << row.code;
    }
}

TEST_F(RestaurantScreenTest, EachMenuButtonFreesTheTabsAndOnlyATabOrTheKitchenMarksOne) {
    setLevel(5);
    enter();
    // The open tab is the disabled one, so the text names the marked tab and is empty when none is
    // marked.
    const auto tabs = [&] {
        std::string disabled;
        for (const char* caption : {"Kitchen", "Items", "Heroes", "Shop"})
            if (!static_cast<MenuItem*>(hands::findLabel(caption)->getParent())->isEnabled())
                disabled += caption;
        return disabled;
    };
    EXPECT_EQ(tabs(), "Kitchen");
    hands::tap(hands::findLabel("Items"));
    EXPECT_EQ(tabs(), "Items");
    // The options button leaves the panel as it is, and marks no tab as the open one.
    hands::tap(sprite("button_topui_setting.png")->getParent());
    EXPECT_EQ(restaurant->getBotStat(), BottomPanel::Inventory);
    EXPECT_EQ(tabs(), "");
    // Collected first and removed afterwards, since removing nodes during the walk would change
    // the tree under it.
    std::vector<Node*> popups;
    restaurant->walk([&](Node& node) {
        if (dynamic_cast<CommonPopup*>(&node)) popups.push_back(&node);
    });
    for (Node* popup : popups)
        popup->removeFromParent();
    // Popups removed by hand don't report that they closed, so the code is sent for them to give
    // the screen its touch back.
    restaurant->popupCallback(PopupCallbackCode::Closed, 0);
    hands::tap(hands::findLabel("Heroes"));
    EXPECT_EQ(tabs(), "Heroes");
    // The map opens over whichever panel is shown.
    hands::tap(hands::findLabel("Map"));
    EXPECT_EQ(restaurant->getBotStat(), BottomPanel::Heroes);
    EXPECT_EQ(tabs(), "");
}

TEST_F(RestaurantScreenTest, ANicknameThatIsNotTextLeavesTheSignAsItWas) {
    data->setNickname("Pip");
    enter();
    EXPECT_TRUE(hands::findLabel("Pip"));
    // A number where text is expected. The sign keeps the last good name, and a proper one is
    // taken up again at the next refresh.
    data->userMap[GameUtil::getUserDataKeyName(UserDataKey::Nickname)] = 42;
    restaurant->setMoneyLabel();
    EXPECT_TRUE(hands::findLabel("Pip"));
    data->setNickname("Wren");
    restaurant->setMoneyLabel();
    EXPECT_TRUE(hands::findLabel("Wren"));
}

TEST_F(RestaurantScreenTest, EveryClosingCodeGivesTheTouchBackButNotToAHiddenScreen) {
    enter();
    for (int code : {0, 18, 24, 51, 57, 100, 400, 600, 801, 1000, 1001, 1100, 6000, 6100, 7002, 9003}) {
        // Switched off before each code, so one code can't pass on the strength of the one before
        // it.
        restaurant->setTouchEnabled(false);
        restaurant->popupCallback(code, 0);
        EXPECT_TRUE(restaurant->isTouchEnabled()) << code;
    }
    // With the village in front, the same closing code must leave the restaurant's touch off, or
    // it would answer taps while hidden.
    game->setGameState(GameState::Village);
    restaurant->popupCallback(PopupCallbackCode::Closed, 0);
    EXPECT_FALSE(restaurant->isTouchEnabled());
}

TEST_F(RestaurantScreenTest, NothingInterruptsATrip) {
    setLevel(40);
    enter();
    hands::wait(3);
    travelTo(VillageType::Dark);
    // The second trip and the tap on the village both come while the first trip is under way, and
    // both are ignored. The dark village's background and the unspent first visit to the santa
    // village show it at the end.
    travelTo(VillageType::Santa);
    hands::tap(hands::findLabel("Village"));
    EXPECT_EQ(game->getGameState(), GameState::Restaurant);

    // A first visit opens with a dialogue, which marks the arrival.
    ASSERT_TRUE(hands::waitUntil([&] { return !all<DialogueLayer>().empty(); }, 10));
    EXPECT_FALSE(restaurant->getChildByTag(RestaurantTag::Fade));
    EXPECT_TRUE(shows("hallow_bg05.png"));
    EXPECT_EQ(all<Customer>().size(), 1u) << "the host, and no visitor from home";
    EXPECT_TRUE(isFirstVisit(VillageType::Santa));
}

TEST_F(RestaurantScreenTest, AnEventEndsOnTheScreenOfItsVillage) {
    // The village must be set before `enter`, as the scene picks its background from it.
    GameData::setVillageType(VillageType::Summer);
    data->startTimer(TimerId::SummerRunning, 5 * kSecondMs);
    enter();
    EXPECT_TRUE(shows("summerevent_bg05.png"));
    EXPECT_TRUE(shows("txtbox_event_day.png"));
    // Five seconds for the event to run out, and the rest for the screen to change over and its
    // fade to go.
    hands::wait(9);
    EXPECT_TRUE(shows("summer_bg05.png"));
    EXPECT_FALSE(shows("txtbox_event_day.png"));
    EXPECT_FALSE(restaurant->getChildByTag(RestaurantTag::Fade));
}

TEST_F(RestaurantScreenTest, AnUnknownVillageIsHome) {
    GameData::setVillageType(9);
    enter();
    EXPECT_TRUE(shows("bg05.png"));
    // The fallback is also written back, so other code that asks for the village gets a known one.
    EXPECT_EQ(GameData::getVillageType(), VillageType::Home);
}

TEST_F(RestaurantScreenTest, ALessonIsPlayedOnce) {
    data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(8));
    enter();
    restaurant->popupCallback(Code::QuestClaimed, 0);
    // Choosing the restaurant again looks for a due lesson once more. The one already playing must
    // not be joined by a second.
    game->setGameState(GameState::Restaurant);
    EXPECT_EQ(all<DialogueLayer>().size(), 1u);
}

TEST_F(RestaurantScreenTest, ALostConnectionIsToldOnceUntilItIsConfirmed) {
    enter();
    // The second round shows that confirming the message re-arms it for the next loss.
    for (int loss = 0; loss < 2; ++loss) {
        data->noConnectNotice = true;
        hands::wait(1);
        ASSERT_EQ(all<ConfirmPopup>().size(), 1u);
        hands::tap(hands::findLabel("OK"));
        EXPECT_TRUE(all<ConfirmPopup>().empty());
    }
}

TEST_F(RestaurantScreenTest, ASpeechBoxHoldsItsText) {
    // One text is a short phrase, the other a single word of 60 wide letters with no space to
    // break at. Both must stay within 350 and inside the box.
    for (const std::string& text : {std::string("Hello there!"), std::string(60, 'm')})
        for (int side : {0, 1}) {
            // The searches below take the first picture they find, so the box of the round before
            // has to go.
            scene->removeAllChildren();
            ui::add(scene, GameUtil::getHeroTextBox(text, side),
                    ui::screenCenter({side == 0 ? 200 : -200, 0}));
            const Rect end = hands::findPictures("txtbox_hero_01.png").at(0)->getWorldBox();
            const Rect tail = hands::findPictures("txtbox_hero_03.png").at(0)->getWorldBox();
            const Rect words = hands::findLabel(text)->getWorldBox();
            EXPECT_LE(words.width, 350);
            // The end and the tail change places with the side, so the outer edges are taken as
            // the smaller and the larger of the two.
            EXPECT_GE(words.x, std::min(end.x, tail.x));
            EXPECT_LE(words.maxX(), std::max(end.maxX(), tail.maxX()));
        }
}

TEST_F(RestaurantScreenTest, OnlyChoosingAScreenTellsTheGameState) {
    data->gameState = GameState::Village;
    enter();
    EXPECT_EQ(game->getGameState(), GameState::Restaurant);
    // Entering shows the restaurant without storing that state; the stored one changes when a
    // screen is chosen. A state with no screen of its own is stored too, and leaves the restaurant
    // visible.
    EXPECT_EQ(data->gameState, GameState::Village);
    const auto unknown = static_cast<GameState>(5);
    game->setGameState(unknown);
    EXPECT_EQ(game->getGameState(), unknown);
    EXPECT_EQ(data->gameState, unknown);
    EXPECT_TRUE(restaurant->isVisible());
}

TEST_F(RestaurantScreenTest, AnAnimatedTopPanelArrivesAndLeavesOnTheNextFrame) {
    auto* panel = add<GameTopLayer>();
    panel->addFrame("popup_m_02.png");
    const Vec2 above{320, 1704};
    panel->showLayer(true, -100);
    // The call itself only places the content above the screen, and the next frame brings it in.
    // Leaving works the same way round: it stays in place for the rest of this frame.
    EXPECT_EQ(panel->content->getPosition(), above);
    hands::step();
    EXPECT_EQ(panel->content->getPosition(), (Vec2{320, 488}));
    panel->hideLayer(true);
    EXPECT_EQ(panel->content->getPosition(), panel->getBasePosition());
    hands::step();
    EXPECT_EQ(panel->content->getPosition(), above);
}

TEST_F(RestaurantScreenTest, TheOwnerStandsAtFourFifthsFacingLeft) {
    enter();
    const auto owners = all<Owner>();
    ASSERT_EQ(owners.size(), 1u);
    auto* figure = dynamic_cast<Spines*>(owners[0]->getChildren().at(0));
    ASSERT_TRUE(figure);
    // The figure and its skeleton each have a scale, and what is seen is their product. The
    // negative sign on x alone mirrors the figure to face left.
    EXPECT_FLOAT_EQ(figure->getScaleX() * figure->skeleton->getScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(figure->getScaleY() * figure->skeleton->getScaleY(), 0.8f);
}

TEST_F(RestaurantScreenTest, TheMapsMarkerAndNewMarkStopAfterTenThousandRounds) {
    setLevel(20);
    auto* map = add<TownListPopup>();
    Node* marker = nullptr;
    Node* mark = nullptr;
    map->walk([&](Node& node) {
        auto* picture = dynamic_cast<Sprite*>(&node);
        if (picture && picture->getTexture() == Texture::get("icon_event_locate.png")) marker = picture;
        if (picture && picture->getTexture() == Texture::get("new_mark.png")) mark = picture;
    });
    ASSERT_TRUE(marker && mark);
    // The first frame starts the actions, so the steps that follow count whole seconds from zero.
    hands::step();
    // A jump takes a second, a blink two.
    Director::getInstance()->step(9999);
    EXPECT_EQ(marker->getNumberOfRunningActions(), 1);
    Director::getInstance()->step(1);
    EXPECT_EQ(marker->getNumberOfRunningActions(), 0);
    // The blink needs 20000 seconds in all: 10000 have passed with the marker, and 9999 + 1
    // complete it.
    Director::getInstance()->step(9999);
    EXPECT_EQ(mark->getNumberOfRunningActions(), 1);
    Director::getInstance()->step(1);
    EXPECT_EQ(mark->getNumberOfRunningActions(), 0);
}

TEST_F(RestaurantScreenTest, WhereIconsOverlapTheMapTakesTheFirstVillageBesidesTheTrucks) {
    setLevel(40);
    // Points of the map where icons overlap: home and the santa village's, the dark and the santa village's.
    const Vec2 homeAndSanta{170, 330}, darkAndSanta{260, 180};
    struct Case {
        int truckIn;
        Vec2 point;
        Lines heard;
    };
    // Takes the choice and does nothing, so no trip begins and the calls can be compared by
    // themselves.
    struct : CommonPopupDelegate {
        void popupCallback(int, int) override {}
    } opener;
    for (const auto& [truckIn, point, heard] : {
             // The second number is 1100 plus the village: 1101 home, 1102 dark, 1103 santa. Home
             // comes before santa, but with the truck at home the tap goes to santa; with the
             // truck at santa it goes to home.
             Case{VillageType::Home, homeAndSanta, {"popupCallback 1100 1103"}},
             Case{VillageType::Santa, homeAndSanta, {"popupCallback 1100 1101"}},
             Case{VillageType::Home, darkAndSanta, {"popupCallback 1100 1102"}},
             Case{VillageType::Dark, darkAndSanta, {"popupCallback 1100 1103"}},
         }) {
        GameData::setVillageType(truckIn);
        // A handle, because choosing a village may already have removed the map; it is tested
        // before the map is removed here.
        const Handle<TownListPopup> map = add<TownListPopup>();
        map->delegate = &opener;
        StepRecorder rec;
        hands::tap(map->mainPopup->convertToWorldSpace(point));
        Lines callbacks;
        for (const std::string& line : rec.lines(StepRecorder::Popup))
            if (line.starts_with("popupCallback")) callbacks.push_back(line);
        EXPECT_EQ(callbacks, heard) << truckIn << " " << point.x;
        if (map) map->removeFromParent(); // a trip closes it
    }
}

TEST_F(RestaurantScreenTest, ACaughtCrittersNewIngredientIsSavedWithTheRecipeItTeachesOnce) {
    setLevel(5);
    data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(10));
    enter();
    ASSERT_TRUE(hands::waitUntil([&] { return !all<Animals>().empty(); }, 3));
    Animals* onion = all<Animals>()[0];
    ASSERT_EQ(onion->ingredient(), 10000138);
    // Opened before the recorder starts, so its own writes stay out of the list.
    data->addOpenedItem(10000102); // with the onion it makes a dish
    onion->setPositionX(300);
    world()->setPositionX(0);
    StepRecorder rec;
    hands::tap(onion->convertToWorldSpace({0, 50}));
    Lines paths;
    for (const std::string& line : rec.lines(StepRecorder::Write))
        paths.push_back(line.substr(0, line.find(' ', 4)));
    // The order is part of the check: quest count and ingredient first, then the recipes now
    // possible, and last the lists of opened and new items.
    EXPECT_EQ(paths, (Lines{"set user/uid/questCnt", "set ingredientlist/uid/10000138",
                            "set recipeList/uid/10010002", "set recipeList/uid/10010047",
                            "set opendlist/uid/opendlist", "set newitemlist/uid/newitemlist"}));
    EXPECT_EQ(all<OpenEventPopup>().size(), 1u);
}

TEST_F(RestaurantScreenTest, AnEventsCurrencyFollowsTheCoin) {
    data->todayMenu = {kBread};
    inventory->addItem(kBread, 1);
    // The goals are stored from index 0 while events count from 1. Each loaf sold is worth two of
    // the event's currency.
    data->eventGoals[SeasonalEvent::Dark - 1] = {{.seq = kBread, .unit = 2}};
    data->startTimer(TimerId::DarkRunning, kHourMs);
    enter();
    StepRecorder rec;
    ASSERT_TRUE(hands::waitUntil([&] { return inventory->getItemCnt(kBread) == 0; }, 60));
    // The sale's gold comes first, then the coin's sound, and the candy after both.
    EXPECT_EQ(rec.lines({StepRecorder::Money, StepRecorder::Sound}),
              (Lines{"money gd +10", "sound eff_coin.mp3", "money candy +2 event"}));
}

TEST_F(RestaurantScreenTest, APatrollingCritterStandsStillAfterTenThousandRounds) {
    Animals* bat = Animals::createOfKind(CritterKind::Bat);
    scene->addChild(bat);
    hands::step();
    // A round takes two seconds.
    Director::getInstance()->step(19999);
    // Ten thousand rounds of two seconds make 20000: one second before that the patrol still runs,
    // and the next ends it.
    EXPECT_EQ(bat->getNumberOfRunningActions(), 1);
    Director::getInstance()->step(1);
    EXPECT_EQ(bat->getNumberOfRunningActions(), 0);
}

TEST_F(RestaurantScreenTest, ALevelUpIsCelebratedAndThenStored) {
    setLevel(5);
    enter();
    // 2500 is where level 6 begins, by the same formula that `setLevel` uses.
    data->setUserDataInt(UserDataKey::Exp, 100 * 5 * 5);
    StepRecorder rec;
    // Refreshing the labels is what notices the new level. The sound comes before the writes, and
    // the level is stored before the experience.
    restaurant->setMoneyLabel();
    EXPECT_EQ(rec.lines({StepRecorder::Write, StepRecorder::Sound}),
              (Lines{"sound eff_levelup.mp3", "set user/uid/lv 6", "set user/uid/exp 2500"}));
}

} // namespace
