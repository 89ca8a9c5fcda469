/*
 * Covers the truck, the recipes, the menu, the closet and the board of large orders, both as bare
 * rules and through their windows. The Management tests tap the windows with the hands helpers,
 * then look at the game data, the money, the pictures on screen and the codes reported to the
 * screen. The ManagementSteps tests record stores, payments, sounds and popup events in a
 * StepRecorder and compare their order. In both, a window needs a hands::step() after it is opened
 * before its pictures are searched.
 */
#include "framework/ShortInfoPopup.h"
#include "kitchen/InnerInven.h"
#include "kitchen/LargeOrderPopup.h"
#include "kitchen/ManagePopup.h"
#include "kitchen/ManageRules.h"
#include "restaurant/RestaurantCodes.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"

class Management : public ScreenTest {
protected:
    // Sets an exact balance through addMoney by adding the difference, which may be negative.
    void setMoney(MoneyType type, int64_t amount) {
        inventory->addMoney(type, amount - inventory->getUserMoney(type));
    }

    UserInventory* inventory = UserInventory::getInstance();
};

TEST(ManageRules, Percentages) {
    // Both figures fit a level L that runs from 100 x (L - 1)² to 100 x L² points. Level 3 spans
    // 400 to 900, so 550 is 150 of 500 points, or 30 percent.
    EXPECT_EQ(truckRules::levelPercent(3, 550), 30);
    EXPECT_EQ(truckRules::levelPercent(999, 99'700'250), 50);
    // The share is measured from where the grade begins, not from zero: 200 is halfway through
    // grade 2, yet the recipe test below leaves that grade with 350.
    EXPECT_EQ(recipeRules::masteryPercent({.masterRate = 200, .grade = 2}), 50);
    EXPECT_EQ(truckRules::outfitBonusText(0), "+0%");
    EXPECT_EQ(truckRules::outfitBonusText(5), "+4%");
    // The text stops growing at 20 percent and then says so.
    EXPECT_EQ(truckRules::outfitBonusText(22), "+20%(MAX)");
}

TEST_F(Management, TheTruckHasThreeUpgrades) {
    setMoney(MoneyType::Gold, 10'000'000);
    // The loop ends because the truck is at its last level, not for lack of gold: 9,445,000 is
    // left.
    while (truckRules::upgradeTruck()) {
    }
    EXPECT_EQ(game->getUserInt(UserDataKey::TruckLevel), 3);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gold), 10'000'000 - 555'000);
}

TEST_F(Management, ARecipeRisesAsFarAsItsMasteryAndTheGemsGo) {
    gmFoodData* bread = game->getFoodRecipeData(ObjectId::StarterDish);
    // The recipe keeps its grade from one step to the next. Mastery 99 is too little to leave
    // grade 1. Two upgrades then cost 30 gems together. With 69 gems the next one costs 30, and
    // the 39 left are one short of the 40 that the last grade takes. Reaching grade 5 adds one to
    // the achievement.
    const struct {
        int mastery, gems, grade, gemsLeft, perfected;
    } steps[] = {{99, 500, 1, 500, 0}, {350, 500, 3, 470, 0}, {1500, 69, 4, 39, 0}, {9999, 500, 5, 460, 1}};
    for (const auto& step : steps) {
        bread->masterRate = step.mastery;
        setMoney(MoneyType::Gem, step.gems);
        while (recipeRules::upgradeRecipe(bread->foodId)) {
        }
        EXPECT_EQ(bread->grade, step.grade);
        EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), step.gemsLeft);
        EXPECT_EQ(game->getAchievementValue(AchievementIndex::MasteredRecipes), step.perfected);
    }
}

TEST_F(Management, TheMenuHoldsFourDishesAndIsStoredOnClosing) {
    // With the starter dish this makes five known recipes, one more than the menu can hold, so the
    // last tap must be turned down.
    for (int dish = 10010002; dish <= 10010005; ++dish)
        game->addFoodRecipe(dish);
    game->todayMenu.clear();
    ui::open<ManagePopup>(screen, screen, 1);
    hands::step();
    for (Sprite* badge : hands::findPictures("numbox_icon_normal_01.png"))
        hands::tap(badge->getParent());
    EXPECT_EQ(hands::findPictures("icon_normal_select.png").size(), 4u);
    // Ticks live in the window until it closes. The menu in the game data is still as it was
    // cleared above.
    EXPECT_TRUE(game->todayMenu.empty());
    StepRecorder rec;
    hands::back();
    EXPECT_EQ(game->todayMenu.size(), 4u);
    EXPECT_EQ(screen->reports, (Reports{{GameLayerPopupCode::ManageClosed, 0}}));
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"popupCallback " + std::to_string(GameLayerPopupCode::ManageClosed) + " 0",
                     "dismiss ManagePopup", "remove ManagePopup"}));
}

TEST_F(Management, AWearAnswerWithoutADressChangesNothing) {
    auto* window = ui::open<ManagePopup>(screen, screen, 1);
    hands::step();
    // 308 is the answer of the preview's wear button. Here no dress was looked at before it
    // arrives, so there is nothing to put on.
    window->popupCallback(308, 0);
    EXPECT_EQ(GameData::getSavedDress(), ObjectId::StarterDress);
    EXPECT_TRUE(screen->reports.empty());
}

TEST_F(Management, TheWearButtonPutsOnTheDressLookedAtLast) {
    game->dresses = {ObjectId::StarterDress, 10190002, 10190003};
    auto* window = ui::open<ManagePopup>(screen, screen, 1);
    hands::step();
    window->setState(ManagePopupTab::Closet);
    const std::vector<Sprite*> wearable = hands::findPictures("button_closet_nonselect.png");
    ASSERT_EQ(wearable.size(), 2u);
    // The second dress is previewed and left again, then the first one. The window has to remember
    // the latest preview, because the answer below carries 0 instead of a dress.
    hands::tap(wearable[1]);
    hands::back();
    hands::tap(wearable[0]);
    window->popupCallback(308, 0); // The preview reports no dress of its own.
    EXPECT_EQ(GameData::getSavedDress(), 10190002);
    EXPECT_EQ(screen->reports, (Reports{{GameLayerPopupCode::ManageClosedWithDress, 10190002}}));
}

TEST_F(Management, AnOrderIsNotPaidWhenItsDishesWereSoldMeanwhile) {
    inventory->addItem(10010002, 5);
    game->largeOrders = {{.foodId = 10010002, .cnt = 5, .gold = 100, .faceId = 10050001, .isArrived = 1}};
    setMoney(MoneyType::Gold, 0);
    ui::open<LargeOrderPopup>(screen, screen, 1);
    hands::step();
    // The board was drawn with five dishes in stock, so its send button is still lit. The tap has
    // to count the stock again: four are too few, nothing is paid or taken, and the button turns
    // grey while the window stays open.
    inventory->removeItem(10010002, 1);
    hands::tap(hands::findPictures("button_send_on.png").at(0));
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gold), 0);
    EXPECT_EQ(inventory->getItemCnt(10010002), 4);
    EXPECT_EQ(hands::findPictures("button_send_off.png").size(), 1u);
    EXPECT_TRUE(screen->reports.empty());
}

TEST_F(Management, TheBoardGrowsToFiveSlots) {
    setMoney(MoneyType::Gem, 5000);
    // Buying stops at the fifth slot, whose seq is 4 because counting starts at 0. The purchases
    // take 1000 gems in all, and the 4000 left show that the gems did not end the loop.
    while (orderRules::buySlot()) {
    }
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 4000);
    EXPECT_EQ(game->largeOrders.back().seq, 4);
    ui::open<LargeOrderPopup>(screen, screen, 1);
    hands::step();
    EXPECT_TRUE(hands::findPictures("box_hugequest_add.png").empty());
}

TEST_F(Management, ASlotIsDueAgainAfterItsWait) {
    // The slot's time already lies five seconds back. Delivering and skipping count their wait
    // from the present server time, while the video leaves the old time alone, so the next order
    // is due at once.
    const int64_t due = game->serverTime - 5 * kSecondMs;
    const struct {
        const char* how;
        std::function<void()> drop;
        int64_t dueAgain;
    } cases[] = {
        {"delivered", [] { orderRules::deliver(0); }, game->serverTime + 30 * kMinuteMs},
        {"skipped", [] { orderRules::clearSlot(0, orderRules::kWaitAfterSkipMs); },
         game->serverTime + 20 * kMinuteMs},
        {"skipped by a video", [] { orderRules::clearSlotByVideo(0); }, due},
    };
    for (const auto& [how, drop, dueAgain] : cases) {
        SCOPED_TRACE(how);
        // Delivering takes the five dishes, so the stock is filled and the order rebuilt before
        // each way of emptying the slot.
        inventory->addItem(10010002, 5);
        game->largeOrders = {
            {.foodId = 10010002, .cnt = 5, .faceId = 10050001, .isArrived = 1, .targetTime = due}};
        drop();
        EXPECT_EQ(game->largeOrders[0].isArrived, 0);
        EXPECT_EQ(game->largeOrders[0].targetTime, dueAgain);
    }
}

TEST_F(Management, TheRecipePickerFramesTheStarterDishUntilAnotherIsPicked) {
    game->addFoodRecipe(10010002);
    auto* picker = ui::add(screen, create<InnerInven>());
    picker->setScrollType(InnerInven::UpgradePicker);
    hands::step();
    const std::vector<Sprite*> frames = hands::findPictures("icon_normal_select.png");
    ASSERT_EQ(frames.size(), 1u);
    // The frame hangs on the dish's own node, whose tag is the dish id.
    EXPECT_EQ(frames[0]->getParent()->getTag(), ObjectId::StarterDish);
}

TEST_F(Management, ADishsTooltipStandsAboveTheFingerEvenAtTheScreensEdge) {
    ui::open<ManagePopup>(screen, screen, 1);
    hands::step();
    const std::vector<Sprite*> badges = hands::findPictures("numbox_icon_normal_01.png");
    ASSERT_FALSE(badges.empty());
    // The finger is moved 40 to the left of the dish's centre so that a tooltip centred on it
    // comes close to the screen's edge. The assertion below makes sure the layout still puts it
    // there.
    const Vec2 finger = badges.back()->getParent()->getWorldBox().center() - Vec2{40, 0};
    ASSERT_LT(finger.x, 100);
    hands::press(finger);
    // The tooltip comes up while the finger is held down, so the press lasts until after the
    // search.
    hands::wait(0.6);
    std::vector<const ShortInfoPopup*> shown;
    // Walks the whole scene, since the tooltip may hang anywhere in it, and collects those that
    // are shown. Hidden ones may exist and do not count.
    const std::function<void(const Node*)> look = [&](const Node* node) {
        if (const auto* tip = dynamic_cast<const ShortInfoPopup*>(node); tip && tip->shown)
            shown.push_back(tip);
        for (const Node* child : node->getChildren())
            look(child);
    };
    look(scene);
    ASSERT_EQ(shown.size(), 1u);
    // The tooltip has to stand exactly 50 above the finger, not pushed inwards. Its position is
    // relative to its parent and is therefore converted to world space first.
    EXPECT_EQ(shown[0]->getParent()->convertToWorldSpace(shown[0]->getPosition()), (finger + Vec2{0, 50}));
    hands::release();
}

#include "state/SaveData.h"
#include "state/StateTest.h"
#include "support/StepRecorder.h"

namespace {

// Runs the windows on a signed-in StateTest, so that a change also shows up as a line about the
// stored node.
class ManagementSteps : public StateTest {
protected:
    ManagementSteps() {
        signIn();
        run(create<Scene>());
    }

    void open() {
        board = add<LargeOrderPopup>();
        // The delegate is set before the first frame, as the board reports its result to it.
        board->delegate = &opener;
        hands::step();
    }

    /// Each line without its value.
    static Lines steps(const StepRecorder& rec) {
        // A line is cut at its second space: "set money/uid/gd 0" becomes "set money/uid/gd". With
        // a single space the second search finds nothing and the line stays whole. With none, the
        // first search gives npos, adding 1 wraps it to 0, and the line stays whole too.
        Lines kept;
        for (const std::string& line : rec.lines())
            kept.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
        return kept;
    }

    // Takes the reports without acting on them. The order of the calls is read from the recorder
    // instead.
    struct : CommonPopupDelegate {
        void popupCallback(int, int) override {}
    } opener;
    LargeOrderPopup* board = nullptr;
};

TEST_F(ManagementSteps, ADeliveryIsPaidAndRungUpBeforeTheDishesGoAndReportedBeforeTheBoardCloses) {
    inventory->addItem(10010002, 5);
    data->largeOrders = {
        {.foodId = 10010002, .cnt = 5, .gold = 100, .medal = 1, .faceId = 10050001, .isArrived = 1}};
    open();
    StepRecorder rec;
    hands::tap(hands::findPictures("button_send_on.png").at(0));
    EXPECT_EQ(steps(rec),
              (Lines{"money gd", "set money/uid/gd", "money md", "set money/uid/md", "sound eff_coin.mp3",
                     "remove foodlist/uid/10010002", "set user/uid/exp", "update largeorderlist/uid",
                     "popupCallback 102", "dismiss LargeOrderPopup", "remove LargeOrderPopup"}));
}

TEST_F(ManagementSteps, ADueSlotIsBuiltAnewEverySecondUntilItsOrderArrives) {
    data->largeOrders = {
        {.foodId = 10010002, .cnt = 5, .faceId = 10050001, .targetTime = data->serverTime + kHourMs}};
    open();
    const auto panel = [&] { return hands::findPictures("box_hugequest.png").at(0); };
    const Node* waiting = panel();
    hands::wait(1);
    EXPECT_EQ(panel(), waiting); // not due: only the countdown changes
    // 900 ms is less than the second waited next, so the slot is due at the following tick while
    // its order has still not arrived.
    data->largeOrders[0].targetTime = data->serverTime + 900;
    for (int second = 0; second < 2; ++second) {
        hands::wait(1);
        // The exchange hands back the panel of the previous second and keeps the present one for
        // the next round, so two rebuilds in a row are proved.
        EXPECT_NE(panel(), std::exchange(waiting, panel()));
    }
    data->largeOrders[0].isArrived = 1;
    hands::wait(1);
    EXPECT_EQ(hands::findPictures("button_cancle2.png").size(), 1u);
}

TEST_F(ManagementSteps, ASlotIsRungUpBeforeItIsAdded) {
    inventory->addMoney(MoneyType::Gem, 100 - inventory->getUserMoney(MoneyType::Gem));
    open();
    StepRecorder rec;
    // 305 is the confirmed purchase of a slot, sent straight to the board without its question.
    board->popupCallback(305, 0);
    EXPECT_EQ(steps(rec),
              (Lines{"money gm", "set money/uid/gm", "sound eff_coin.mp3", "update largeorderlist/uid"}));
}

} // namespace

namespace {

TEST_F(ManagementSteps, ATruckUpgradeStoresTheLevelBeforeItTakesTheGold) {
    inventory->addMoney(MoneyType::Gold, 5000 - gold());
    StepRecorder rec;
    EXPECT_TRUE(truckRules::upgradeTruck());
    EXPECT_EQ(steps(rec), (Lines{"set user/uid/truckLevel", "money gd", "set money/uid/gd"}));
}

} // namespace

namespace {

TEST_F(ManagementSteps, ARecipeReachesItsLastGradeBeforeItIsPaidFor) {
    gmFoodData* bread = data->getFoodRecipeData(ObjectId::StarterDish);
    // One grade below the last, with enough mastery. That is why the achievement is stored too,
    // before the callback and the payment. The recipe's own node comes last.
    bread->grade = 4;
    bread->masterRate = 1500;
    inventory->addMoney(MoneyType::Gem, 100 - inventory->getUserMoney(MoneyType::Gem));
    StepRecorder rec;
    EXPECT_TRUE(recipeRules::upgradeRecipe(bread->foodId, [&] { rec.note(StepRecorder::Sound, "raised"); }));
    EXPECT_EQ(steps(rec), (Lines{"set user/uid/av", "raised", "money gm", "set money/uid/gm",
                                 "set recipeList/uid/" + std::to_string(ObjectId::StarterDish)}));
}

} // namespace

namespace {

TEST_F(ManagementSteps, TheTruckTabStoresEachChangeBeforeTheWindowReportsIt) {
    inventory->addMoney(MoneyType::Gold, 5000 - gold());
    auto* window = add<ManagePopup>();
    window->delegate = &opener;
    hands::step();
    StepRecorder rec;
    // Opening the tab compares the experience with the value stored online and writes it when that
    // one is behind. Here they agree, so nothing may be recorded.
    window->setState(ManagePopupTab::Truck);
    EXPECT_TRUE(rec.lines().empty()) << "the experience stored online is not behind";
    SaveData::getInstance()->setExp(SaveData::getInstance()->getExp() - 1); // online a point behind
    window->setState(ManagePopupTab::Truck);
    window->popupCallback(310, 0); // the upgrade confirmed
    hands::tap(hands::findPictures("button_truck_skin_equip.png").at(0));
    // The window is taken out of the scene in a later frame, and without this step the last
    // expected line would be missing.
    hands::step();
    EXPECT_EQ(steps(rec),
              (Lines{"set user/uid/exp", "set user/uid/truckLevel", "money gd", "set money/uid/gd",
                     "sound eff_hammer.mp3", "popupCallback 608", "set user/uid/truckskin",
                     "popupCallback 1000", "dismiss ManagePopup", "remove ManagePopup"}));
}

TEST_F(ManagementSteps, AWornDressIsReportedBeforeItsQuestIsCounted) {
    // Wearing a dress counts for quest 72 and not for quest 71, so the second pass expects the
    // same steps without the quest line, which is the third entry.
    for (const int step : {ObjectId::quest(72), ObjectId::quest(71)}) {
        data->dresses = {ObjectId::StarterDress, 10190002};
        data->setUserDataInt(UserDataKey::QuestStep, step);
        auto* window = add<ManagePopup>();
        window->delegate = &opener;
        hands::step();
        window->setState(ManagePopupTab::Closet);
        hands::tap(hands::findPictures("button_closet_nonselect.png").at(0));
        StepRecorder rec;
        window->popupCallback(308, 0); // the preview's wear button
        hands::step();
        Lines expected{"popupCallback 1001", "dismiss ManagePopup", "set user/uid/questCnt",
                       "remove ManagePopup"};
        if (step != ObjectId::quest(72)) expected.erase(expected.begin() + 2);
        EXPECT_EQ(steps(rec), expected) << step;
    }
}

} // namespace

// Sends tags that belong to no button. 305 is among them: as an answer it buys a slot, as a button
// it must do nothing.
TEST_F(Management, TagsBesideTheWindowsButtonsDoNothing) {
    const struct {
        CommonPopup* popup;
        std::vector<int> otherTags;
    } cases[] = {{ui::open<ManagePopup>(screen, screen, 1), {-1, 0, 99, 104, 999, 1005}},
                 {ui::open<LargeOrderPopup>(screen, screen, 1), {1, 100, 305}}};
    hands::step();
    for (const auto& [popup, otherTags] : cases) {
        for (int tag : otherTags) {
            StepRecorder rec;
            popup->menuButtonClicked(taggedItem(tag));
            // Gives a delayed effect a frame to show itself before the lines are compared.
            hands::step();
            EXPECT_EQ(rec.lines(), Lines{}) << tag;
            ASSERT_TRUE(popup->getParent()) << tag;
        }
    }
    EXPECT_EQ(game->getUserDataInt(UserDataKey::TruckSkin), 0);
}
