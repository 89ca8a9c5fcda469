/*
 * Checks the rules for quests, achievements, the fortune wheel and the mailbox, and one wheel
 * popup, against a player whom the fixture signs in before each test. The tests change the player
 * through `data`, `inventory` or the stored record itself, call a rule, and compare the result.
 * Many then call `restart()` before their last expectations, so that what they read has outlived
 * the running state. A StepRecorder or write observer is set up only after the preparation,
 * because it should see the steps of the rule alone.
 */
#include "framework/OpenEventPopup.h"
#include "goals/AchievementRules.h"
#include "goals/FortunePopup.h"
#include "goals/FortuneRules.h"
#include "goals/QuestRules.h"
#include "platform/backend/Database.h"
#include "platform/engine/Settings.h"
#include "state/SettingKeys.h"
#include "state/StateTest.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"

#include <set>

using namespace AchievementIndex;
using namespace testing;

namespace {

class GoalRules : public StateTest {
protected:
    GoalRules() { signIn(); }

    int64_t gems() const { return inventory->getUserMoney(MoneyType::Gem); }
    // Reads the record on the device, not the list that `data` holds, so that a test sees what a
    // receipt really left in store.
    backend::Variant storedMails() { return device.get(2, mine("mailbox", "mailbox")); }
    // The list has to be on the device before it is requested, and the loading finished before a
    // test calls `receiveMail()`. The mails are then addressed by their position in the list,
    // starting from 0.
    void readMails(const std::string& list) {
        device.set(2, mine("mailbox", "mailbox"), json(list));
        database->requestMailbox();
        finishLoading();
    }
};

TEST_F(GoalRules, EachMeasuredQuestFollowsItsOwnDeedAndNoOther) {
    // One row of the table below: an act, and the exact progress that it leaves on the quests it
    // touches. An empty map says that the act must move no quest.
    struct Deed {
        std::function<void()> act;
        std::map<int, int> progress; ///< Of the quests that it changes, by their number.
    };
    // The outer lambda captures by reference, but the one that it returns copies `key` and
    // `value`. These parameters are gone by the time the deed is run from the table. The helpers
    // below do the same.
    const auto level = [&](UserDataKey key, int value) {
        return [=, this] { data->setUserDataInt(key, value); };
    };
    // Adds to what the player already holds. The 30 medals therefore read as 40, on top of the 10
    // from the start.
    const auto money = [&](MoneyType type, int amount) {
        return [=, this] { inventory->addMoney(type, amount); };
    };
    const auto stock = [&](int id) { return [=, this] { inventory->addItem(id, 7); }; };
    // The quests count recipes of a grade or better. After the rows for grades 2, 3, 4 and 5,
    // quest 47 stands at 4, quest 50 at 3, quest 66 at 2 and quest 79 at 1.
    const auto recipe = [&](int grade) { return [=, this] { data->recipes.push_back({.grade = grade}); }; };
    // The progress is one less than the stage: stage 9 reads as 8 floors. Each of the three maps
    // has quests of its own.
    const auto floor = [&](int map) { return [=, this] { data->setDungeonStage(map, 9); }; };
    // The rows run in this order on one player and build on each other: a row that uses `back()`
    // alters the record pushed by a row before it. Some rows pin a threshold. A hero at level 7
    // with the starter weapon moves nothing, another weapon moves quests 11 and 28, and level 8
    // moves quest 12. Others pin a cut: the same gold reads as 50,000 for quest 48 and as 100,000
    // for quests 69 and 87.
    const std::vector<Deed> deeds{
        {[&] { data->chefs.push_back({}); }, {{2, 1}, {26, 1}, {60, 1}, {77, 1}}},
        {[&] { data->chefs.back().level = 4; }, {{7, 4}, {46, 4}, {65, 4}, {78, 4}}},
        {[&] { data->chefs.back().craft_level = 2; }, {{51, 2}}},
        {[&] { data->setAchievementState(DailyAll, 1); }, {{5, 1}}},
        {floor(1), {{6, 8}, {13, 8}}},
        {floor(2), {{55, 8}}},
        {floor(3), {{82, 8}}},
        {[&] { data->villageLots.push_back({}); }, {{8, 1}}},
        {level(UserDataKey::Level, 12), {{9, 12}, {21, 12}, {38, 12}, {44, 12}, {90, 12}}},
        {level(UserDataKey::TruckLevel, 2), {{25, 1}, {73, 2}}},
        {[&] { data->heroes.push_back({.lv = 7, .weapon_id = ObjectId::StarterWeapon}); }, {}},
        {[&] { data->heroes.back().weapon_id += 1; }, {{11, 1}, {28, 1}}},
        {[&] { data->heroes.back().lv = 8; }, {{12, 1}}},
        {[&] { data->heroes.back().invenCnt = 4; }, {{32, 1}}},
        {[&] { inventory->addTotem(10170001); }, {}},
        {[&] { inventory->totems.back().heroSeq = 1; }, {{31, 1}}},
        {[&] { data->dungeons.push_back({}); }, {{14, 1}, {49, 1}, {88, 1}}},
        {[&] { data->dungeons.back().invenLevel = 2; }, {{33, 26}, {68, 26}}},
        {stock(10000107), {{15, 7}}},
        {stock(10000113), {{58, 7}}},
        {stock(10000118), {{89, 7}}},
        {recipe(2), {{16, 1}, {47, 1}}},
        {recipe(3), {{47, 2}, {50, 1}, {64, 1}}},
        {recipe(4), {{47, 3}, {50, 2}, {64, 2}, {66, 1}, {76, 1}}},
        {recipe(5), {{47, 4}, {50, 3}, {64, 3}, {66, 2}, {76, 2}, {79, 1}, {86, 1}}},
        {[&] { data->setNickname("Soup Coupe"); }, {{18, 1}}},
        {[&] { data->npcs[3].isRecipe = true; }, {{23, 1}, {54, 1}, {67, 1}, {80, 1}}},
        {money(MoneyType::Medal, 30), {{30, 40}, {74, 40}}},
        {money(MoneyType::Gold, 99'800), {{48, 50'000}, {69, 100'000}, {87, 100'000}}},
        {money(MoneyType::Candy, 5), {{35, 1}}},
        {[&] { database->saveEventLog(SeasonalEvent::Santa, 0, 5, 0); }, {{39, 1}}},
        {[&] { Settings::getInstance()->setBool(SettingKey::DarkVillageFirst, false); }, {{34, 1}}},
        {[&] { data->largeOrders.resize(3); }, {{42, 3}, {62, 3}}},
        {[&] { data->wantedList.resize(3); }, {{71, 1}}},
    };
    // Takes a snapshot of quests 1 to 90. Comparing whole snapshots is what shows that a deed left
    // the other quests alone.
    const auto allProgress = [] {
        std::map<int, int> all;
        for (int number = 1; number <= 90; ++number)
            all[number] = questProgress(ObjectId::quest(number));
        return all;
    };

    // Collects every quest that some row moves, for the check after the loop.
    std::set<int> moved;
    for (const Deed& deed : deeds) {
        // Taken before the deed and then overlaid with the values of the row, so a quest that the
        // row doesn't name must keep its old progress.
        auto expected = allProgress();
        for (const auto& [number, progress] : deed.progress) {
            expected[number] = progress;
            moved.insert(number);
        }
        deed.act();
        // The loop variable is a reference into the vector, so the pointer difference is the index
        // of the row, counted from 0.
        EXPECT_EQ(allProgress(), expected) << "deed " << &deed - deeds.data();
    }

    // The quests that no row moved must all follow this one shared counter, and the moved ones
    // must not. The comparison fails both ways: for an unlisted quest that ignores 777, and for a
    // listed one that shows it.
    data->setUserDataInt(UserDataKey::QuestCnt, 777);
    for (const auto& [number, progress] : allProgress())
        EXPECT_EQ(progress == 777, !moved.contains(number)) << "quest " << number;
}

TEST_F(GoalRules, OnlyTheQuestsOfHoldingsStartFromWhatThePlayerHas) {
    inventory->addItem(10000113, 4);
    data->chefs.resize(3);
    data->setUserDataInt(UserDataKey::QuestCnt, 9);
    // Here quest 2 starts from 2 with three chefs, and quest 9, which follows the level, from 1.
    // Quest 65 follows the chefs too but starts from 0, and so does quest 3 although the shared
    // counter stands at 9.
    for (const auto& [number, start] : {std::pair{2, 2}, {58, 0}, {3, 0}, {65, 0}, {9, 1}})
        EXPECT_EQ(questStartCount(ObjectId::quest(number)), start) << "quest " << number;
    // The stock is part of the progress at once, even though the start count of this quest is 0.
    EXPECT_EQ(questProgress(ObjectId::quest(58)), 4);
}

TEST_F(GoalRules, OpeningTheAchievementsStoresTheFloorsAndTheDailyCountApart) {
    data->setAchievementState(DailyCook, 1);
    // Index 0 of the stored list is map 1, the one read back through `dungeonFloor(1)`.
    data->setUserListInt(UserDataKey::DungeonStage, 0, 5);
    device.pump();
    // The recorder starts after the setup and the pump, so the two writes counted are those of the
    // synchronisation: one for the floor and one for the number of daily missions already claimed.
    StepRecorder steps;
    synchroniseAchievements();
    EXPECT_EQ(steps.lines(StepRecorder::Write).size(), 2u);
    EXPECT_EQ(data->getAchievementValue(dungeonFloor(1)), 5);
    EXPECT_EQ(data->getAchievementValue(DailyAll), 1);

    // A second run finds both values up to date and must write nothing.
    steps.clear();
    synchroniseAchievements();
    EXPECT_THAT(steps.lines(StepRecorder::Write), IsEmpty());
}

TEST_F(GoalRules, ADailyMissionPaysOnceAndCountsTowardsTheLastOne) {
    EXPECT_FALSE(claimAchievement(DailyCook));
    // More than the goal of 20, so that the progress shown has to be cut: 27 reads as 20.
    data->setAchievementValue(DailyCook, 27);
    EXPECT_EQ(achievementProgress(DailyCook).value, 20);
    EXPECT_TRUE(hasAchievementNews(AchievementType::Daily));
    EXPECT_TRUE(claimAchievement(DailyCook));

    restart();
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(data->getAchievementValue(DailyAll), 1);
    // The value is filled again after the restart. The refusal that follows can then only come
    // from the stored claim, not from a lack of progress.
    data->setAchievementValue(DailyCook, 27);
    EXPECT_FALSE(claimAchievement(DailyCook));
    EXPECT_FALSE(hasAchievementNews(AchievementType::Daily));
}

TEST_F(GoalRules, RepeatableGoalsGrowWithEveryClaim) {
    // The goal grows by 5 with each claim, and a claim takes its goal off the value. These 107 pay
    // for the goals 30, 35 and 40 and leave 2 towards 45.
    data->setAchievementValue(RepeatServe, 30 + 35 + 40 + 2);
    data->setAchievementValue(RepeatBounty, 2);
    EXPECT_TRUE(claimAchievement(RepeatServe));
    EXPECT_EQ(achievementProgress(RepeatServe).goal, 35);
    // Returns the gems paid: two more claims of RepeatServe at 2 each and one of RepeatBounty at
    // 5, which makes 9.
    EXPECT_EQ(claimAllRepeatables(), 2 * 2 + 5);
    EXPECT_EQ(claimAllRepeatables(), 0);

    restart();
    // The player starts with 10 gems; the first claim paid 2 and the collective one 9.
    EXPECT_EQ(gems(), 10 + 2 + 9);
    EXPECT_THAT(achievementProgress(RepeatServe), FieldsAre(2, 45, false, false));
    EXPECT_THAT(achievementProgress(RepeatBounty), FieldsAre(1, 2, false, false));
}

TEST_F(GoalRules, SteppedAchievementsCatchUpWithFloorsAndBuildings) {
    data->setDungeonStage(6, 60);
    // `assign` replaces the lots that the player had, so there are exactly 14.
    data->villageLots.assign(14, {.type = BuildingId::GoldProducer});
    synchroniseAchievements();
    restart();

    // Claims step after step until one is refused. Here the refusal comes at the step of 15, with
    // 14 lots built.
    while (claimAchievement(VillageLots)) {
    }
    EXPECT_THAT(achievementProgress(VillageLots), FieldsAre(14, 15, false, true));
    EXPECT_FALSE(hasAchievementNews(AchievementType::Stepped));
    // The floors climb in the same way and stop at 60 of 75.
    while (claimAchievement(Dungeon6Floor)) {
    }
    EXPECT_THAT(achievementProgress(Dungeon6Floor), FieldsAre(60, 75, false, false));
}

TEST_F(GoalRules, AChallengeIsNewsFromLevel100AndPaysItsDress) {
    // The challenge is met from the start, so the level alone decides between the two checks for
    // news: 99 is too low and 100 is enough.
    data->setAchievementValue(ChallengeBounty, 1);
    data->setUserDataInt(UserDataKey::Level, 99);
    EXPECT_FALSE(hasAchievementNews(AchievementType::Challenge));
    data->setUserDataInt(UserDataKey::Level, 100);
    EXPECT_TRUE(hasAchievementNews(AchievementType::Challenge));
    EXPECT_TRUE(claimAchievement(ChallengeBounty));

    restart();
    EXPECT_TRUE(data->isExistDress(achievementAt(ChallengeBounty).reward()));
    EXPECT_TRUE(achievementProgress(ChallengeBounty).finished);
}

TEST_F(GoalRules, TheWheelsChancesAreSharesOf315) {
    std::vector<int> wins(kWheelSlots);
    // Each draw is the middle of one of 315 equal shares, which keeps it off the borders where
    // rounding could tip it into the next slot. Slots are numbered from 1, hence the subtraction,
    // and `at()` throws on a number outside the wheel. The last slot wins 5 of the 315 shares.
    for (int share = 0; share < 315; ++share)
        ++wins.at(wheelSlotFor((share + 0.5f) / 315) - 1);
    EXPECT_THAT(wins, ElementsAre(10, 10, 50, 30, 50, 30, 40, 10, 20, 20, 40, 5));
}

TEST(WheelRules, ALowDrawBrakesTheMarkerLongest) {
    // The pair 0.33 and 0.34 pins the border between nine and eight steps. The draw of 0.99 only
    // shows that a high one brakes in seven.
    for (const auto& [draw, steps] : {std::pair{0.f, 9}, {0.33f, 9}, {0.34f, 8}, {0.99f, 7}})
        EXPECT_EQ(wheelBrakingSteps(draw), steps) << draw;
}

TEST_F(GoalRules, EveryPrizeOfTheWheelIsStored) {
    data->wipeProgress(); // Which must not lengthen the wheel.
    signIn();
    const int contracts = data->getHeroCouponCnt(HeroCoupon::Normal);
    // Counts units, not entries, because a prize may add to an ingredient that is already held.
    const auto ingredients = [&] {
        int count = 0;
        for (const invenItem& item : inventory->ingredients)
            count += item.cnt;
        return count;
    };
    const int ingredientsBefore = ingredients();
    // Pays each slot once, so the sums below belong to one full wheel. The steps to a slot may
    // include whole turns, so they are reduced by the number of slots before they are used as an
    // index.
    for (const int seq : data->wheelOrder) {
        EXPECT_EQ(data->wheelOrder[wheelStepsTo(seq) % kWheelSlots], seq);
        payWheelPrize(*data->getTempleItem(seq));
    }

    restart();
    EXPECT_EQ(gems(), 10 + 170);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Medal), 10 + 170);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Normal), contracts + 1);
    EXPECT_EQ(ingredients(), ingredientsBefore + 60);
    EXPECT_THAT(inventory->totems, UnorderedElementsAre(Field(&invenItem::target, totemTarget::Hero),
                                                        Field(&invenItem::target, totemTarget::Chef)));
}

/// Notes whether the spin button was still on each time the spins left were stored.
struct SpinWatch : backend::WriteObserver {
    // Looks only at paths that end in the count of spins, and notes the state of the button at the
    // very moment of the write.
    void written(Kind, const std::string& path, const backend::Variant&) override {
        if (path.ends_with("fortuneCnt")) buttonOnAtSave.push_back(button->isEnabled());
    }
    // Must be set before the watch is installed, since `written()` uses it unchecked.
    MenuItem* button = nullptr;
    std::vector<bool> buttonOnAtSave;
};

TEST_F(GoalRules, TheSpinIsStoredOnceItsButtonIsOffAndTheResidentsStandMidPage) {
    constexpr int kResident = 10040016;
    // The lot gets two residents. The first has its liking at the maximum and its recipe not yet
    // given, which is the state in which the end of a talk brings the reveal tested last.
    gmVillageData& lot = data->villageLots.front();
    lot.npc1 = kResident;
    lot.npc2 = 10040017;
    gmNpcData& resident = *data->getNpc(kResident);
    resident.likability = resident.max_like;
    resident.isRecipe = false;
    data->setUserDataInt(UserDataKey::FortuneCnt, 1);
    run(create<CommonScene>());
    auto* village = add<RecordingLayer>();
    const Handle<FortunePopup> shrine = ui::open<FortunePopup>(village, village, 1);
    hands::step();
    shrine->setBuildingId(lot.villageNum);

    SpinWatch watch;
    // The picture is only a child of the button, so the menu item is its parent.
    watch.button =
        dynamic_cast<MenuItem*>(hands::findPictures("button_roulette_free.png").at(0)->getParent());
    backend::setWriteObserver(&watch);
    hands::tap(watch.button);
    // Taken out right after the tap: the watch is a local object, and only the write made by the
    // tap itself is of interest.
    backend::setWriteObserver(nullptr);
    // The vector has exactly one entry, so the count was stored once, with the button already off.
    // A second tap can then not spend another spin.
    EXPECT_EQ(watch.buttonOnAtSave, std::vector<bool>{false});
    EXPECT_EQ(data->getUserInt(UserDataKey::FortuneCnt), 0);
    ASSERT_TRUE(hands::waitUntil([] { return hands::findLabel("Fortune smiles") != nullptr; }, 10));
    hands::tap(hands::findLabel("OK"));

    hands::tap(shrine->mainMenu->getChildByTag(101));
    std::vector<Sprite*> cards = hands::findPictures("box_npc.png");
    ASSERT_EQ(cards.size(), 2u);
    // The cards are measured from the corner of the page picture, so the check holds wherever the
    // popup stands. Their middles lie at heights 230 and 17.
    const Rect page = hands::findPictures("box_hero_weapon_upgrade.png").at(0)->getWorldBox();
    for (int i : {0, 1}) {
        const Vec2 centre = cards[i]->getWorldBox().center() - page.origin();
        EXPECT_NEAR(centre.x, page.width / 2, 0.01f) << i;
        EXPECT_NEAR(centre.y, 230 - 213 * i, 0.01f) << i;
    }

    shrine->popupCallback(PopupCallbackCode::TalkFinished, kResident);
    // A copy of the list, kept so that `find_if` and `end()` work on the same container.
    const std::vector<Node*> children = shrine->getChildren();
    const auto reveal =
        std::ranges::find_if(children, [](Node* child) { return dynamic_cast<OpenEventPopup*>(child); });
    ASSERT_NE(reveal, children.end());
    EXPECT_EQ((*reveal)->getLocalZOrder(), 10);
}

TEST_F(GoalRules, AReceiptKeepsTheMailsThatCameSinceTheLastRead) {
    readMails(R"([{"mailText": "a"}, {"mailText": "twin"}, {"mailText": "twin"}])");
    // Written straight to the device without a new request, so `data` doesn't know of this mail. A
    // receipt that stored the list it had in memory would lose it.
    device.set(2, mine("mailbox", "mailbox/3"), json(R"({"mailText": "late"})"));
    // Takes the second twin and then the first mail. The other twin has the same text and must
    // stay, so mails are not told apart by text alone.
    data->receiveMail(2);
    data->receiveMail(0);
    EXPECT_EQ(storedMails(), json(R"([{"mailText": "twin"}, {"mailText": "late"}])"));
}

TEST_F(GoalRules, AMailThatCannotBePaidIsOnlyConsumed) {
    readMails(R"([{"rewardType": 1007, "rewardValue": 1}, {"rewardType": 1009, "rewardId": 10059999},
                  {"rewardType": 1012, "rewardId": 10000103, "rewardValue": 1},
                  {"rewardType": 1014, "rewardId": 10009999, "rewardValue": 1}])");
    // A mail that pays nothing must not mark any id as opened either.
    const size_t known = data->openedIds.size();
    for (const gmMailData& mail : data->getMails())
        EXPECT_FALSE(data->receiveMail(mail.id)) << mail.rewardType;
    EXPECT_EQ(data->openedIds.size(), known);
    // An emptied mailbox reads as null, not as an empty list.
    EXPECT_TRUE(storedMails().is_null());
}

TEST_F(GoalRules, ASignOutMailIsGoneBeforeThePlayerIs) {
    readMails(R"([{"rewardType": 1100}])");
    // The path is taken while the player is signed in, because it is needed after the current user
    // has become null.
    const std::string mailbox = mine("mailbox", "mailbox");
    data->receiveMail(0);
    EXPECT_EQ(database->getCurrentUser(), nullptr);
    EXPECT_TRUE(device.get(2, mailbox).is_null());
}

} // namespace
