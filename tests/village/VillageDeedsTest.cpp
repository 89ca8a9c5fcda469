/*
 * Plays through village actions (buying lots, building, collecting, shopping, hunting bounties)
 * and checks both the resulting state and the order in which money, callbacks and database writes
 * happen. Some tests call the rule functions directly and restart the game to see what was stored.
 * Others open the real screens and tap them, looking at what is drawn when a write or a touch
 * switch occurs. A StepRecorder is mostly created after the set-up and a pump of the device, so
 * that its lines begin with the action under test.
 */
#include "framework/CommonScene.h"
#include "framework/Formatting.h"
#include "platform/backend/Database.h"
#include "state/StateTest.h"
#include "support/Hands.h"
#include "support/ScreenTest.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"
#include "village/Bounties.h"
#include "village/BountyRules.h"
#include "village/LotRules.h"
#include "village/Lots.h"
#include "village/NpcListPopup.h"
#include "village/ShopStock.h"
#include "village/TouchNoted.h"
#include "village/VillageCodes.h"
#include "village/VillageLayer.h"
#include "village/WantedPopup.h"

#include <set>

namespace {

class VillageDeedsTest : public StateTest {
protected:
    VillageDeedsTest() { signIn(); }

    // Brings the balance to exactly this amount by adding the difference, which is negative when
    // the player has more.
    void hold(MoneyType type, int64_t amount) {
        inventory->addMoney(type, amount - inventory->getUserMoney(type));
    }

    /// Buys a lot, builds on it and returns its number.
    int build(int type) {
        // Lots are numbered from 1 without gaps, and the price depends on how many are owned: with
        // two lots the new one is number 3 and costs nextLotPrice(2). The gold held before is
        // overwritten, so a test must set its own gold after building.
        const int lot = static_cast<int>(data->villageLots.size()) + 1;
        hold(MoneyType::Gold, nextLotPrice(lot - 1));
        EXPECT_TRUE(buyLot());
        buildOnLot(lot, type);
        return lot;
    }

    // Expected values are copied out before this call, and lots, bounties and shop slots are
    // looked up anew after it.
    void storeAndRestart() {
        device.pump(3);
        restart();
    }

    // The count goes back to zero, so questCount afterwards shows what was counted since this
    // call.
    void beginQuest(int number) {
        data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(number));
        data->setUserDataInt(UserDataKey::QuestCnt, 0);
    }
    int questCount() const { return data->getUserInt(UserDataKey::QuestCnt); }

    /// Where the first line that begins so stands; the count of lines when none does.
    static std::ptrdiff_t firstLine(const Lines& lines, const std::string& start) {
        // A missing line stands at lines.size(), behind all the others. A check that A comes
        // before B thus also passes when B is missing; B's presence needs a check of its own, such
        // as a later line found after it.
        return std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); }) -
               lines.begin();
    }
};

/// The village of a signed-in player, in English, whose writes are noted.
class SignedInVillageTest : public VillageDeedsTest {
protected:
    SignedInVillageTest() {
        // The tests find labels by their English text, so the language is set before any screen is
        // built.
        TextData::getInstance()->setCurrentLang(languageType::English);
        run(create<CommonScene>());
        screen = add<RecordingLayer>();
    }

    static void tapPicture(const std::string& picture) {
        // The pictures come in drawing order, so with several alike the one drawn first is tapped.
        const std::vector<Sprite*> found = hands::findPictures(picture);
        ASSERT_FALSE(found.empty()) << picture;
        hands::tap(found[0]);
        hands::wait(0.1);
    }
    static void tapText(const std::string& text) {
        Label* label = hands::findLabel(text);
        ASSERT_TRUE(label) << text;
        hands::tap(label);
        hands::wait(0.1);
    }
    static bool isOpen(const std::string& className) {
        return std::ranges::any_of(hands::visibleNodes(),
                                   [&](Node* node) { return hands::className(*node) == className; });
    }

    RecordingLayer* screen = nullptr;
};

/// The bounty board, with its first two bounties.
class VillageBoardTest : public SignedInVillageTest {
protected:
    VillageBoardTest() { postFirstBounties(); }
};

TEST_F(VillageDeedsTest, AFullVillageHousesEverybodyAndOutlastsARestart) {
    hold(MoneyType::Gold, 499);
    EXPECT_FALSE(buyLot());
    for (const catalog::Building& building : catalog::buildings())
        while (countBuildings(building.id()) < building.max())
            build(building.id());
    // With this much gold a refusal can only come from the number of lots, not from the price.
    hold(MoneyType::Gold, 10'000'000);
    EXPECT_FALSE(buyLot());

    std::map<int, int64_t> dueTimes;
    for (const gmVillageData& lot : data->villageLots)
        dueTimes[lot.villageNum] = lot.targetSec;
    // Worked out before the restart, so that the later comparison shows the shop's hour was kept
    // rather than started again.
    const int64_t restock = data->serverTime + kHourMs;
    storeAndRestart();

    ASSERT_EQ(std::ssize(data->villageLots), kMaxLots);
    // The first visitor is counted in advance, as somebody whom no lot houses. An insert that
    // fails below means a villager lives in two houses, and the final size means that nobody in
    // the catalog is left out.
    std::set<int> villagers{ObjectId::FirstVisitor};
    std::set<std::string> pictures;
    for (const gmVillageData& lot : data->villageLots) {
        EXPECT_EQ(lot.targetSec, dueTimes[lot.villageNum]);
        pictures.insert(buildingPicture(lot));
        for (int npcId : residentsOf(lot))
            EXPECT_TRUE(villagers.insert(npcId).second) << npcId;
    }
    EXPECT_EQ(villagers.size(), catalog::npcs().size());
    EXPECT_EQ(pictures.size(), 11u); // Each kind its own, and four cottages.
    EXPECT_EQ(data->getTimerDueTime(TimerId::VillageShopRestock), restock);
    EXPECT_EQ(data->wantedList.size(), 2u);
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::VillageLots), 12);
}

TEST_F(VillageDeedsTest, TheFarmsFirstCropIsStoredAsDiscovered) {
    const int farm = build(BuildingId::IngredientProducer);
    ASSERT_FALSE(data->isExistOpenedItem(ObjectId::FallbackIngredient));
    data->serverTime += kDayMs;
    // The next crop is timed from the moment of collecting, after the day has passed, and not from
    // when the last one fell due.
    const int64_t nextCrop = data->serverTime + 15 * kMinuteMs;
    EXPECT_EQ(collectProduction(farm).amount, 19);
    storeAndRestart();
    EXPECT_TRUE(data->isExistOpenedItem(ObjectId::FallbackIngredient));
    EXPECT_EQ(inventory->getItemCnt(ObjectId::FallbackIngredient), 19);
    EXPECT_EQ(data->getVillageData(farm)->targetSec, nextCrop);
}

TEST_F(VillageDeedsTest, RentIsShownThenPaidBeforeTheCottageStartsAgainAndACropGoesOutInOneUpdate) {
    const int farm = build(BuildingId::IngredientProducer);
    beginQuest(17);
    device.pump(3);
    StepRecorder rec;
    // Lot 2 is a cottage the player has from the start. Its two callbacks put "shown" and "paid"
    // among the recorded lines, so their place relative to the money and the writes can be
    // checked.
    collectProduction(
        2, [&](const Harvest&) { rec.note(StepRecorder::Sound, "shown"); },
        [&] { rec.note(StepRecorder::Sound, "paid"); });
    // take also forgets the lines, so those read after the next collection belong to the crop
    // alone.
    const Lines rent = rec.take();
    ASSERT_EQ(rent.size(), 6u);
    EXPECT_EQ(rent[0], "shown");
    EXPECT_EQ(rent[1], "money gd +" + std::to_string(goldYield(data->getLevel())));
    EXPECT_EQ(rent[3], "paid");
    EXPECT_THAT(rent[4], testing::StartsWith("set user/uid/questCnt"));
    EXPECT_THAT(rent[5], testing::StartsWith("set villagelist/uid/2 "));

    collectProduction(farm);
    const Lines crop = rec.lines(StepRecorder::Write);
    // The farm's new due time must not be written by itself; it has to be one of the paths inside
    // a larger update.
    EXPECT_EQ(std::ranges::count_if(
                  crop, [](const std::string& line) { return line.starts_with("set villagelist"); }),
              0);
    EXPECT_EQ(std::ranges::count_if(crop,
                                    [&](const std::string& line) {
                                        // This path stands in the JSON of the update, where the
                                        // recorder does not replace the id, so the real one is
                                        // needed here.
                                        return line.find("villagelist/" + database->getUid() + "/" +
                                                         std::to_string(farm) + "/targetSec") !=
                                               std::string::npos;
                                    }),
              1);
}

TEST_F(VillageDeedsTest, AVillagerIsSavedOnceTheVillageHasHeardOfTheGift) {
    constexpr int kGranny = 10040001;
    gmNpcData& granny = *data->getNpc(kGranny);
    granny.active = true;
    // Fondness at its maximum is what makes the finished talk below yield a recipe.
    granny.likability = granny.max_like;
    struct : CommonPopupDelegate {
        void popupCallback(int, int) override {}
    } village;
    // The popup reports to a delegate that does nothing, as only the moment of the report matters.
    // It has to fall before the villager's own record is written.
    auto* residents = create<NpcListPopup>();
    residents->delegate = &village;
    scene->addChild(residents);
    device.pump(3);
    StepRecorder rec;
    // Calls the handler directly, as though the talk popup had just closed, so no conversation has
    // to be played.
    residents->popupCallback(PopupCallbackCode::TalkFinished, kGranny);
    const Lines steps = rec.lines({StepRecorder::Write, StepRecorder::Popup, StepRecorder::Sound});
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[1], "sound eff_new_recipe.mp3");
    EXPECT_THAT(steps[2], testing::StartsWith("set recipeList/uid/"));
    EXPECT_EQ(steps[4], "popupCallback 2 0");
    EXPECT_THAT(steps[5], testing::StartsWith("set npc/uid/10040001 "));
}

TEST_F(VillageDeedsTest, ANewShopStoresItsStockAndLeavesItsHourToTheTimersOfTheBuild) {
    // The player starts with two lots, so this is the price of the third. It is bought before the
    // recorder exists, which leaves just the writes of the build.
    hold(MoneyType::Gold, nextLotPrice(2));
    ASSERT_TRUE(buyLot());
    device.pump(3);
    StepRecorder rec;
    buildOnLot(3, BuildingId::Shop);
    Lines writes = rec.lines(StepRecorder::Write);
    // Keeps the verb and the path and drops the value, by cutting at the second blank: "set
    // user/uid/av 5" becomes "set user/uid/av".
    for (std::string& line : writes)
        line = line.substr(0, line.find(' ', line.find(' ') + 1));
    EXPECT_EQ(writes, (Lines{"update villageShopList/uid", "set user/uid/av", "update villagelist/uid",
                             "update timerList/uid"}));
    EXPECT_EQ(data->getTimerDueTime(TimerId::VillageShopRestock), data->serverTime + kHourMs);
}

TEST_F(VillageDeedsTest, AStackIsTakenAndStoredBeforeItIsPaidForAndTheQuestCountsLast) {
    build(BuildingId::Shop);
    beginQuest(61);
    hold(MoneyType::Gold, data->getShopData(3)->cost);
    device.pump(3);
    StepRecorder rec;
    ASSERT_TRUE(buyShopSlot(3, [&] { rec.note(StepRecorder::Sound, "paid"); }));
    const Lines steps = rec.lines();
    const auto at = [&](const std::string& start) { return firstLine(steps, start); };
    EXPECT_LT(at("set ingredientlist/"), at("update villageShopList/"));
    EXPECT_LT(at("update villageShopList/"), at("money gd -"));
    EXPECT_LT(at("money gd -"), at("paid"));
    EXPECT_LT(at("paid"), at("set user/uid/questCnt 1"));
    // A line that is missing would stand at steps.size(). This last check proves the quest line is
    // there, and the chain of comparisons above then proves the same of the others.
    EXPECT_LT(at("set user/uid/questCnt 1"), std::ssize(steps));
}

TEST_F(VillageDeedsTest, EachProducerCountsForItsOwnQuest) {
    // Of the three collections per round, the two from the cottage count for quest 17 and the one
    // from the mine for quest 27. beginQuest clears the count between the rounds.
    const int cottage = 2, mine = build(BuildingId::GemProducer);
    for (auto [quest, counted] : {std::pair{17, 2}, {27, 1}}) {
        beginQuest(quest);
        for (int lot : {cottage, cottage, mine})
            collectProduction(lot);
        EXPECT_EQ(questCount(), counted);
    }
}

TEST_F(VillageDeedsTest, AShopSlotIsSoldOnceAndOnlyForItsFullPrice) {
    build(BuildingId::Shop);
    beginQuest(61);
    // A copy, so that price, item and amount can still be compared after the purchase and the
    // restart.
    const gmShopData slot = *data->getShopData(3);
    hold(MoneyType::Gold, slot.cost - 1);
    EXPECT_FALSE(buyShopSlot(3));
    // Enough for two purchases: the second refusal then cannot be for lack of gold, and exactly
    // one price must be left over.
    hold(MoneyType::Gold, 2 * slot.cost);
    EXPECT_TRUE(buyShopSlot(3));
    storeAndRestart();
    EXPECT_FALSE(buyShopSlot(3));
    EXPECT_EQ(gold(), slot.cost);
    EXPECT_EQ(inventory->getItemCnt(slot.itemId), slot.itemCnt);
    EXPECT_EQ(questCount(), 1);
}

TEST_F(VillageDeedsTest, TheBoardGrowsToFiveBounties) {
    build(BuildingId::BountyBoard);
    hold(MoneyType::Gem, 1000);
    // Buys until it is refused. The slots cost 600 of the 1000 gems in all.
    while (buyBountySlot()) {
    }
    postFirstBounties();
    EXPECT_EQ(data->wantedList.size(), 5u);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 400);

    EXPECT_FALSE(skipBountyCooldown(1)) << "there is nothing to skip";
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 400);
}

TEST_F(VillageDeedsTest, OnlyAWinWithEnoughStarsCountsForTheBountyQuests) {
    build(BuildingId::BountyBoard);
    struct Case {
        int quest, stars, state, counted;
    };
    using namespace WantedState;
    int claims = 0;
    // Quest 56 asks for two stars, 70 for three and 85 for four. Each is tried just below its
    // threshold and on it, and a lost hunt with enough stars counts for nothing.
    for (Case c : {Case{56, 1, Won, 0},
                   {56, 2, Won, 1},
                   {56, 2, Lost, 0},
                   {70, 2, Won, 0},
                   {70, 3, Won, 1},
                   {85, 3, Won, 0},
                   {85, 4, Won, 1}}) {
        beginQuest(c.quest);
        setBountyStars(1, c.stars);
        // The outcome is set by hand, which spares a hunt and also readies the bounty again after
        // the claim of the round before.
        data->getWantedData(1)->state = c.state;
        claimBounty(1);
        EXPECT_EQ(questCount(), c.counted) << c.quest << " at " << c.stars;
        ++claims;
    }
    // The achievement counts all claims, the lost one included, unlike the quests.
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::RepeatBounty), claims);
}

TEST_F(VillageDeedsTest, AClaimPaysFreesRewardsAndOnlyThenStoresTheNextBounty) {
    build(BuildingId::BountyBoard);
    const int hero = data->addHero(RecruitKind::Normal);
    startHunt(1, {hero});
    // Overrides whatever the hunt's draw decided; the hero stays assigned, so the claim has
    // somebody to free.
    data->getWantedData(1)->state = WantedState::Won;
    hold(MoneyType::Gem, bountySlotPrice(2));
    device.pump(3);
    StepRecorder rec;
    const auto step = [&](const std::string& name) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs; the recorder outlives the callbacks and is captured by reference.
        return [&rec, name] { rec.note(StepRecorder::Sound, name); };
    };
    claimBounty(1, {.paid = step("paid"), .rewarded = step("rewarded"), .cooled = step("cooled")});
    ASSERT_TRUE(buyBountySlot(step("bought")));
    const Lines steps = rec.lines();
    const auto at = [&](const std::string& start) { return firstLine(steps, start); };
    EXPECT_LT(at("money md +"), at("paid"));
    EXPECT_LT(at("paid"), at("set hero/uid/"));
    EXPECT_LT(at("set hero/uid/"), at("set ingredientlist/"));
    EXPECT_LT(at("set ingredientlist/"), at("rewarded"));
    EXPECT_LT(at("rewarded"), at("cooled"));
    EXPECT_LT(at("cooled"), at("update wantedList/"));
    EXPECT_LT(at("update wantedList/"), at("money gm -"));
    EXPECT_LT(at("money gm -"), at("bought"));
    // firstLine found the update made by the claim; this last one belongs to the purchase of the
    // slot, which is stored after its payment.
    EXPECT_EQ(steps.back().substr(0, 18), "update wantedList/");
    // Standing at steps.size() means here that no such line was written.
    EXPECT_EQ(at("set user/uid/av"), std::ssize(steps)) << "the claims are counted in memory only";
}

TEST_F(VillageDeedsTest, AHuntIsDecidedByOneDrawOfTheBattlePointToBeat) {
    build(BuildingId::BountyBoard);
    const int hero = data->addHero(RecruitKind::Normal);
    const int total = totalBattlePoint({hero});
    ASSERT_GT(total, 0);
    gmWantedData& bounty = *data->getWantedData(1);
    struct Case {
        int battlePoint;
        double draw;
        int result;
        float successRate;
    };
    // The party wins while the draw's share of the battle point, cut to a whole number, stays below its own.
    for (const Case& c :
         {Case{2 * total, 0.5, WantedState::Lost, 50}, Case{2 * total, 0.4999, WantedState::Won, 50},
          Case{total, 0.9999, WantedState::Won, 100}, Case{0, 0.2, WantedState::Won, 0}}) {
        // The same bounty and hero serve all the cases, so both are released from the previous
        // hunt first.
        bounty.state = WantedState::Open;
        bounty.battlePoint = c.battlePoint;
        data->getHero(hero)->wantedParty = 0;
        StepRecorder rec;
        const ScriptedDraws draws = ScriptedDraws::units({c.draw});
        startHunt(1, {hero});
        // The result is already fixed at the start, while the state still says Hunting.
        EXPECT_EQ(bounty.resultState, c.result) << c.battlePoint << " at " << c.draw;
        EXPECT_EQ(bounty.successRate, c.successRate) << c.battlePoint;
        EXPECT_EQ(rec.lines(StepRecorder::Draw).size(), 1u);
        EXPECT_EQ(bounty.state, WantedState::Hunting);
        // Bounties keep their time in seconds, the server time is in milliseconds.
        EXPECT_EQ(bounty.targetTime, data->serverTime / 1000 + bounty.coolTime);
    }
}

TEST_F(VillageDeedsTest, AHuntOutlastsARestart) {
    build(BuildingId::BountyBoard);
    beginQuest(53);
    const int hero = data->addHero(RecruitKind::Normal);
    startHunt(2, {hero});
    saveHunt(2);
    // A copy rather than a reference, since it has to hold the values from before the restart.
    const gmWantedData before = *data->getWantedData(2);
    storeAndRestart();
    EXPECT_EQ(data->getWantedData(2)->state, WantedState::Hunting);
    EXPECT_EQ(data->getWantedData(2)->targetTime, before.targetTime);
    EXPECT_EQ(data->getWantedData(2)->resultState, before.resultState);
    EXPECT_THAT(huntersOf(2), testing::ElementsAre(hero));
    EXPECT_EQ(questCount(), 1);
}

TEST_F(VillageBoardTest, TheBoardTakesItsTouchBackBeforeItRedrawsAndBeforeAHuntIsStored) {
    const int hero = data->addHero(RecruitKind::Normal);
    StepRecorder rec;
    const auto openNotedBoard = [&](const std::string& card) {
        auto* board = ui::open<TouchNoted<WantedPopup>>(screen, screen, 1);
        board->recorder = &rec;
        // Each touch line ends with the number of cards on the board that show the given picture
        // at that moment. Comparing it with the change expected tells whether the board had been
        // redrawn by then.
        board->detail = [board, card] {
            size_t cards = 0;
            const std::function<void(const Node*)> countCards = [&](const Node* node) {
                const auto* sprite = dynamic_cast<const Sprite*>(node);
                cards += sprite && sprite->getTexture() && sprite->getTexture()->name() == card;
                for (const Node* child : node->getChildren())
                    countCards(child);
            };
            countCards(board);
            return std::to_string(cards);
        };
        return board;
    };
    const auto touchLines = [&] {
        Lines touches;
        for (const std::string& line : rec.take())
            if (line.starts_with("touch") || line.starts_with("update ") || line.starts_with("set "))
                touches.push_back(line.substr(0, line.find(' ', line.find('/'))));
        return touches;
    };

    hold(MoneyType::Gem, bountySlotPrice(2) + kSkipCooldownGems);
    auto* board = openNotedBoard("box_town_wanted.png");
    // Scrolls the list to the left to reach the blank card; the rest at the end stops it from
    // swinging on under the next tap.
    hands::drag(winSize().center(), winSize().center() - Vec2{300, 0}, 0.5);
    rec.clear();
    tapPicture("box_town_wanted_blank.png");
    EXPECT_EQ(touchLines(), (Lines{"touch off over InfomationPopup 2"}));
    tapText("Confirm");
    EXPECT_EQ(touchLines(),
              (Lines{"set money/uid/gm", "update wantedList/uid", "touch on over InfomationPopup 2"}));
    board->removeFromParent();

    gmWantedData& cooling = *data->getWantedData(1);
    cooling.state = WantedState::CoolingDown;
    cooling.targetTime = data->serverTime / 1000 + 600;
    board = openNotedBoard("box_town_wanted_loading.png");
    tapPicture("box_town_wanted_loading.png");
    // Drops the line about the touch going off, so that the next comparison starts at the
    // confirmation.
    rec.clear();
    tapText("Confirm");
    EXPECT_EQ(touchLines(),
              (Lines{"set money/uid/gm", "update wantedList/uid", "touch on over InfomationPopup 1"}));
    board->removeFromParent();

    board = openNotedBoard("box_town_wanted_hunting.png");
    tapPicture("box_town_wanted.png");
    EXPECT_EQ(touchLines(), (Lines{"touch off over WantedDetailPopup 0"}));
    tapText(formatText("lv.%d", data->getHero(hero)->lv));
    tapText("Start");
    EXPECT_EQ(touchLines(),
              (Lines{"touch on over WantedDetailPopup 1", "update wantedList/uid", "update /"}));
    // The board stays on the screen when the test ends, while the recorder is a local that goes; a
    // later touch switch must not reach it.
    board->recorder = nullptr;
}

TEST_F(VillageBoardTest, ABountysRewardIsSettledBeforeItsPopupIsShown) {
    setBountyStars(1, 10);
    data->getWantedData(1)->state = WantedState::Won;
    ui::open<WantedPopup>(screen, screen, 1);
    // Notes at each write whether the reward popup is on the screen at that moment.
    struct TreeWatch : backend::WriteObserver {
        void written(Kind, const std::string&, const backend::Variant&) override {
            shown.push_back(std::ranges::any_of(hands::visibleNodes(), [](Node* node) {
                return hands::className(*node) == "WantedRewardPopup";
            }));
        }
        std::vector<bool> shown;
    } watch;
    backend::setWriteObserver(&watch);
    tapText("Claim");
    backend::setWriteObserver(nullptr);
    // One element means there was exactly one write, and false that the popup was not yet visible
    // during it.
    EXPECT_EQ(watch.shown, std::vector<bool>{false}) << "the challenge is stored as the reward is settled";
    EXPECT_TRUE(isOpen("WantedRewardPopup"));
}

TEST_F(SignedInVillageTest, ANewBuildingIsOnItsCardBeforeTheVillageIsStored) {
    hold(MoneyType::Gold, nextLotPrice(2));
    ASSERT_TRUE(buyLot());
    auto* village = add<VillageLayer>();
    // The tag is the number of the lot, so this picks the empty one just bought. The building is
    // then chosen by calling the village's handler with the code its popup would report.
    for (Sprite* card : hands::findPictures("box_town.png"))
        if (card->getTag() == 3) hands::tap(card);
    hands::wait(0.1);
    struct TreeWatch : backend::WriteObserver {
        void written(Kind, const std::string& path, const backend::Variant&) override {
            if (path.find("villagelist") != std::string::npos)
                drawn.push_back(!hands::findPictures("img_town_06.png").empty());
        }
        std::vector<bool> drawn;
    } watch;
    backend::setWriteObserver(&watch);
    village->popupCallback(VillagePopupCode::Build, BuildingId::GemProducer);
    backend::setWriteObserver(nullptr);
    // Exactly one write to the village's lots, and the mine's picture was already drawn when it
    // came.
    EXPECT_EQ(watch.drawn, std::vector<bool>{true});
}

} // namespace
