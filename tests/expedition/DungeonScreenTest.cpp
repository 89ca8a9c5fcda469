/*
 * Drives the expedition screen through taps, back presses, waits and direct callbacks, then
 * compares money, save records, sounds, popups and node positions with the expected values. Saved
 * state is the shared ground: a test edits the save, builds the screen with open(), acts on the
 * layer or on one slot, and reads the same save again. Where order matters, StepRecorder or
 * TouchTracing turns events into lines of text that are compared as a whole list. Where chance
 * matters, ScriptedDraws feeds known numbers, so the order in which the code draws is checked too.
 */
#include "expedition/DungeonLayer.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/ExpeditionTest.h"
#include "expedition/Heroes.h"
#include "expedition/MapPopup.h"
#include "expedition/PartyInfoPopup.h"
#include "framework/DialogueLayer.h"
#include "framework/HightlightLayer.h"
#include "restaurant/RestaurantCodes.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

#include <functional>

namespace {

class DungeonScreen : public ExpeditionTest {
protected:
    // An empty bag is the common start; tests that need the party in camp set 21 instead, which is
    // over the capacity.
    DungeonScreen() { record().itemCnt = 0; }

    // The record is looked up again on each call, so it stays valid after a test adds to
    // game->dungeons, which may move the records. It is dereferenced unchecked, so the dungeon
    // must exist.
    gmDungeonData& record(int dungeonNum = 1) { return *game->getDungeonData(dungeonNum); }

    /// Returns the first slot.
    Dungeons* open() {
        // The screen is built from the save as it stands now, so changes to floor, map, heroes or
        // tutorial step that the build should see must come before open().
        layer = add<DungeonLayer>();
        hands::step();
        return layer->getSlot(1);
    }

    // The point is in the slot's own coordinates, which run downwards from its origin, hence the
    // negative y. Converting it on each tap keeps it right for a slot at any height.
    static void tapChest(const Dungeons* slot) { hands::tap(slot->convertToWorldSpace({320, -220})); }
    static int64_t money(MoneyType type) { return UserInventory::getInstance()->getUserMoney(type); }

    // Null until open() has run, so a test must open the screen before it calls the layer.
    DungeonLayer* layer = nullptr;
};

// The trace lists the watched children present at the moment touch changes. "touch off
// PartyInfoPopup" therefore means the popup was attached first, while a bare "touch off" means a
// tutorial layer was not yet there and can come only afterwards.
TEST_F(DungeonScreen, APopupOrTutorialStepIsBuiltBeforeOrAfterTheTouchGoesOffAsEachCallForIt) {
    const struct {
        int tutoStep;
        std::function<void(DungeonLayer&)> call;
        const char* trace;
    } cases[] = {
        {8, [](DungeonLayer& screen) { screen.dungeonCallback(DungeonCallbackCode::PartyButton, 1); },
         "touch off PartyInfoPopup"},
        {8, [](DungeonLayer& screen) { screen.dungeonCallback(DungeonCallbackCode::MapButton, 1); },
         "touch off MapPopup"},
        {5, [](DungeonLayer& screen) { screen.checkTutorial(); }, "touch off"},
        {6, [](DungeonLayer& screen) { screen.checkTutorial(); }, "touch off"},
        {10, [](DungeonLayer& screen) { screen.checkTutorial(); }, "touch off"},
        {5, [](DungeonLayer& screen) { screen.popupCallback(DungeonPopupCode::PartySpotlight, 0); },
         "touch off PartyInfoPopup"},
        {10, [](DungeonLayer& screen) { screen.popupCallback(DungeonPopupCode::MapSpotlight, 0); },
         "touch off MapPopup"},
    };
    // A fresh screen for each case keeps the popups of one case out of the trace of the next.
    for (const auto& step : cases) {
        game->setUserDataInt(UserDataKey::TutoStep, step.tutoStep);
        auto* screen = add<TouchTracing<DungeonLayer>>();
        screen->shown = {"PartyInfoPopup", "MapPopup", "DialogueLayer", "HightlightLayer"};
        hands::step();
        // Touch changes made while the screen was being built are dropped, so the trace holds only
        // what the call under test does.
        screen->trace.clear();
        step.call(*screen);
        // The list must match in full, so a second touch change during the call fails as well as
        // one in the wrong order.
        EXPECT_EQ(screen->trace, (Lines{step.trace})) << step.trace << " in step " << step.tutoStep;
        screen->removeFromParent();
        hands::step();
    }
}

// Tags 2 and 4 give one click and no popup, while -1, 6 and 100 give neither. The sound thus
// depends on the tag's range, not on whether the tag opens something.
TEST_F(DungeonScreen, OnlyTheTagsUpToFourClick) {
    open();
    // The settings button, retagged, brings each tag to the screen's handler.
    MenuItem* button = nullptr;
    // The walk does not stop at a match, so the last menu item with tag 3 is kept. It must be
    // found before the loop below changes its tag.
    layer->walk([&](Node& node) {
        if (auto* item = dynamic_cast<MenuItem*>(&node); item && item->getTag() == 3) button = item;
    });
    ASSERT_TRUE(button);
    for (int tag : {-1, 2, 4, 6, 100}) {
        button->setTag(tag);
        // A recorder made inside the loop starts empty, so each tag is judged by its own sounds
        // and popups.
        StepRecorder rec;
        button->activate();
        hands::step();
        EXPECT_EQ(rec.lines(StepRecorder::Sound),
                  tag == 2 || tag == 4 ? Lines{"sound eff_button_click.mp3"} : Lines{})
            << tag;
        EXPECT_EQ(rec.lines(StepRecorder::Popup), Lines{}) << tag;
    }
}

// Each chest is tapped twice. The balance must rise by 14 and not 28, and the quest must count two
// chests, not four taps.
TEST_F(DungeonScreen, ChestsPayOnce) {
    game->setUserDataInt(UserDataKey::QuestStep, kChestQuest);
    Dungeons* slot = open();
    for (auto [kind, type] : {std::pair{ExpeditionChestKind::Gold, MoneyType::Gold},
                              {ExpeditionChestKind::Gem, MoneyType::Gem}}) {
        const int64_t before = money(type);
        slot->setChest(kind, 14);
        tapChest(slot);
        tapChest(slot);
        EXPECT_EQ(money(type), before + 14);
    }
    EXPECT_EQ(game->getUserInt(UserDataKey::QuestCnt), 2);
}

// The reward for a video must not depend on which chest stands in the slot when the video ends. If
// it opened the current chest, the last tap would find nothing and the 14 gold would be missing.
TEST_F(DungeonScreen, AVideoLeavesALaterFloorsChestAlone) {
    Dungeons* slot = open();
    slot->setChest(ExpeditionChestKind::Video, 0);
    tapChest(slot);
    ASSERT_TRUE(hands::findLabel("Watch video"));

    // The chest is exchanged while the question about the video is still open, as happens when the
    // party moves on to another floor.
    slot->setChest(ExpeditionChestKind::Gold, 14);
    const int64_t gold = money(MoneyType::Gold);
    const int64_t gems = money(MoneyType::Gem);
    slot->openAdBox();
    layer->videoAdsCallback(true);
    hands::back();
    tapChest(slot);
    // The gems arrive although the video chest is gone, and the gold arrives only through the tap
    // on the new chest.
    EXPECT_EQ(money(MoneyType::Gem), gems + kVideoChestGems);
    EXPECT_EQ(money(MoneyType::Gold), gold + 14);
}

// The quest counts the tap on the chest, not the reward: the count reaches 1 while the gems stay
// as they were.
TEST_F(DungeonScreen, WithoutAVideoTheChestStaysShutButCountsForTheQuest) {
    game->setUserDataInt(UserDataKey::QuestStep, kChestQuest);
    const int64_t gems = money(MoneyType::Gem);
    Dungeons* slot = open();
    slot->setChest(ExpeditionChestKind::Video, 0);
    tapChest(slot);
    tapText("Watch video");
    EXPECT_TRUE(hands::findLabel("no video to show"));
    EXPECT_EQ(game->getUserInt(UserDataKey::QuestCnt), 1);
    EXPECT_EQ(money(MoneyType::Gem), gems);

    // The same question must come up again after the failed attempt, which shows that the chest
    // was not used up.
    hands::back();
    tapChest(slot);
    EXPECT_TRUE(hands::findLabel("Watch video"));
}

// Both values are corrected in the record itself, not just for display: floor 0 is raised to 1 and
// map 9 is lowered to 5, the highest playable one.
TEST_F(DungeonScreen, DamagedFloorsAndMapsAreMended) {
    record().floor = 0;
    record().dungeonType = 9;
    open();
    EXPECT_EQ(std::pair(record().floor, record().dungeonType), std::pair(1, 5));
}

TEST_F(DungeonScreen, StageOneChosenInCampWithRepeatOnIsFloorOne) {
    Settings::getInstance()->setBool("__dungeon_repeat1", true);
    hire(1, 1);
    // A bag over its capacity keeps the party in camp, so no battle begins before the stage has
    // been chosen and the bag emptied.
    record().itemCnt = 21;
    Dungeons* slot = open();
    // The floor is set to 0 after open(), because building the screen would already have raised it
    // to 1 and hidden the case.
    record().floor = 0;
    layer->popupCallback(DungeonPopupCode::StageChosen, 1);
    slot->bringBagItem(false);
    // The floor is read only after the party has left camp and reached battle, with at most five
    // seconds for that.
    ASSERT_TRUE(hands::waitUntil([&] { return slot->getState() == ExpeditionSlotState::Battle; }, 5));
    EXPECT_EQ(record().floor, 1);
}

// Each popup must be removed before its callback runs, so that the receiver can open or close
// others without finding the old one in place. The confirmed stage passes through two levels: the
// picker reports to the map popup, which then leaves and reports to the screen.
TEST_F(DungeonScreen, TheStagePickerAndTheMapAreGoneBeforeTheyReport) {
    // Stage 50 opens only once the best floor is above 50, so 120 makes it available to the tap
    // below.
    game->setDungeonStage(1, 120);
    open();
    layer->dungeonCallback(DungeonCallbackCode::MapButton, 1);
    hands::tap(hands::findPictures("icon_stage_off.png").at(0));
    // Recording starts with the picker already open, so the list covers only its closing.
    StepRecorder rec;
    hands::back();
    EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"remove MapSelectPopup", "popupCallback 0 0"}));

    hands::tap(hands::findPictures("icon_stage_off.png").at(0));
    tapText("50");
    rec.clear();
    hands::tap(hands::findPictures("button_stage_confirm.png").at(0));
    EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"remove MapSelectPopup", "popupCallback 200 0",
                                                     "remove MapPopup", "popupCallback 200 1"}));
}

TEST_F(DungeonScreen, ThePartyPopupReportsItsButtonThenLeavesAndThenTellsOfTheNewParty) {
    // A hero in party 0 belongs to no party yet, which gives the picker somebody to offer.
    hire(0, 1);
    open();
    layer->dungeonCallback(DungeonCallbackCode::PartyButton, 1);
    hands::tap(hands::findPictures("icon_partyset_add.png").at(0));
    StepRecorder rec;
    hands::tap(hands::findPictures("numbox_icon_normal_01.png").back());
    EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"remove PartySettingHero", "popupCallback 100 1"}));

    // Confirming gives two reports around one removal: 102 while the popup is still there, and 101
    // for party 1 once it has gone. Swapping them would change what the screen sees during each
    // callback.
    rec.clear();
    tapText("Confirm party");
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"popupCallback 102 0", "remove PartyInfoPopup", "popupCallback 101 1"}));
}

TEST_F(DungeonScreen, TheTutorialGoesOnWhenTheFirstBagTeachesNothing) {
    game->setUserDataInt(UserDataKey::TutoStep, 6);
    open();
    // Touch is switched off by hand, so finding it on afterwards proves that the callback restored
    // it. With an empty bag there is no recipe popup whose closing could do so.
    layer->setTouchEnabled(false);
    layer->popupCallback(DungeonPopupCode::BagSpotlight, 0);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->getChildByTag<HightlightLayer>(7));
}

TEST_F(DungeonScreen, ThePartyLessonPointsAtTheSecondAndThirdPlaces) {
    // Several spotlights can be visible at once, since the picker adds its own. The search keeps
    // the last one found, and returns null if there is none.
    const auto spotlight = [] {
        HightlightLayer* top = nullptr;
        for (Node* node : hands::visibleNodes())
            if (auto* found = dynamic_cast<HightlightLayer*>(node)) top = found;
        return top;
    };
    // The lesson must point at the same two places whether the first place is empty or already
    // filled.
    for (const int alreadyInParty : {0, 1}) {
        SCOPED_TRACE(alreadyInParty);
        game->heroes.clear();
        game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::FormParty);
        for (int i = 0; i < alreadyInParty; ++i)
            hire(1, 1);
        hire(0, 1);
        hire(0, 1);
        open();
        layer->popupCallback(DungeonPopupCode::PartySpotlight, 0);
        const Vec2 middle = hands::findPictures("popup_partyset.png").at(0)->getWorldBox().center();
        // Each round takes two taps: one on the place in the party, one on the hero in the picker.
        // The next round then checks that the spotlight has moved on.
        for (const Vec2 place : {middle + Vec2{-70, 50}, middle + Vec2{40, 50}}) {
            ASSERT_TRUE(spotlight());
            EXPECT_EQ(spotlight()->getTargetPos(), place);
            hands::tap(spotlight()->getTargetPos());
            hands::tap(spotlight()->getTargetPos()); // the picker's own, on its first hero
        }
        // The temporary party number is counted because nobody has pressed the confirm button.
        // With one hero already in the party the result is 1 + 2 = 3.
        EXPECT_EQ(std::ranges::count(game->heroes, 1, &gmHeroData::partyTmp), alreadyInParty + 2);
        // Without the removal, the next pass would find the popup of this screen as the first
        // match and measure from the wrong one.
        layer->removeFromParent();
        hands::step();
    }
}

TEST_F(DungeonScreen, BringAllStacksARevealForEachIngredientThatTeachesRecipes) {
    const auto reveals = [] {
        return std::ranges::count(hands::visibleNodes(), "OpenEventPopup",
                                  [](const Node* node) { return hands::className(*node); });
    };
    Dungeons* slot = open();
    slot->gainDropItem(1, 10000102, 1);
    slot->gainDropItem(1, 10000103, 2);
    // Both reveals are open at once after a single call, instead of the second waiting for the
    // first to close.
    layer->bringBagAll();
    EXPECT_EQ(reveals(), 2);

    // The limit of ten taps ends the loop if a reveal refuses to close, so the check below fails
    // instead of the test hanging.
    for (int taps = 0; taps < 10 && reveals() > 0; ++taps) {
        hands::wait(1.1);
        hands::tap(winSize().center());
    }
    EXPECT_EQ(reveals(), 0);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(game->isExistRecipe(10010002) && game->isExistRecipe(10010004));
}

TEST_F(DungeonScreen, TimeAwayFillsTheBagUpToItsCapacity) {
    hire(1, 1);
    Dungeons* slot = open();
    const int64_t interval =
        kSecondMs * offlineInterval(slot->getPartyBattlePoint(), slot->getMonsterBattlePoint());
    // The start of the absence is set anew on each call, but the item count is never reset. The
    // results are therefore running totals: 0, 0, 6, 20, 21.
    const auto itemsAfter = [&](int64_t awayMs) {
        record().targetSec = game->serverTime;
        game->serverTime += awayMs;
        slot->setReturn();
        return record().itemCnt;
    };
    // One millisecond short of an interval earns nothing, as partial intervals do not count.
    EXPECT_EQ(itemsAfter(interval - 1), 0);
    // A clock that has gone backwards gives a negative absence, which must add nothing and take
    // nothing away.
    EXPECT_EQ(itemsAfter(-kHourMs), 0);
    EXPECT_EQ(itemsAfter(6 * interval), 6);
    // Even at the longest interval of 600 seconds a day is worth 144 finds, so the bag's limit
    // decides: the total stops at 20, and a second day adds just one more.
    EXPECT_EQ(itemsAfter(kDayMs), 20);
    EXPECT_EQ(itemsAfter(kDayMs), 21);
}

TEST_F(DungeonScreen, TimeAwayIsCreditedOnlyOnceEverySlotIsBuilt) {
    record().floor = 15; // grade 2 comes from the highest draws
    game->dungeons.push_back({.floor = 15, .dungeonNum = 2, .dungeonType = 1});
    gmHeroData* weakling = game->getHero(hire(1, 1));
    // This weak party needs 600 seconds for a find, so the ten minutes set below are worth exactly
    // one.
    weakling->atk = weakling->hp = 1; // so that one find takes the longest interval
    record().targetSec = game->serverTime - 10 * kMinuteMs;
    // Each slot: its bag's depth, its two monsters' loot; then the one find of slot 1.
    auto draws = ScriptedDraws::units({0, 0, 0, 0, 0, 0, 0.9999});
    const Dungeons* slot = open();
    // All seven draws must be used. Had slot 1 been credited before slot 2 was built, its find
    // would have taken the fourth draw, a 0, and come out as grade 1.
    EXPECT_EQ(draws.left(), 0);
    ASSERT_EQ(slot->getBag().size(), 1u);
    EXPECT_EQ(catalog::ingredient(slot->getBag()[0].id).grade(), 2);
}

TEST_F(DungeonScreen, AMonsterThatIsDyingNoLongerSlowsTheTimeAway) {
    hire(1, 1);
    const Dungeons* slot = open();
    const std::vector<Creature*>& monsters = slot->getMonsters();
    ASSERT_EQ(monsters.size(), 2u);
    const Creature& survivor = *monsters[1];
    // The monster stays in the slot's list while it falls, so the sum has to leave it out by its
    // condition and not by its absence.
    monsters[0]->setHit(1'000'000, false, 0); // it falls, but its death has not yet played out
    // Battle points are attack plus a tenth of the full hit points: attack 6 with 60 hit points
    // gives 6 + 6 = 12.
    EXPECT_EQ(slot->getMonsterBattlePoint(), survivor.atk + survivor.maxHp / 10);
}

TEST_F(DungeonScreen, TheEighthSlotIsTheLast) {
    // The seven purchases from one slot to eight cost 4,676,000 together. The balance is set to
    // that sum plus 5,000,000, so a charge for a ninth slot would be affordable and would show.
    UserInventory::getInstance()->addMoney(MoneyType::Gold, 4'676'000 - money(MoneyType::Gold) + 5'000'000);
    open();
    Sprite* lock = hands::findPictures("slot_lock.png").at(0);
    // Nine attempts are two more than can succeed; the last two must change neither the slots nor
    // the gold.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lock->getTag(), std::ssize(game->dungeons) + 1); // one above the last slot
        layer->popupCallback(DungeonPopupCode::BuySlot, 0);
    }
    ASSERT_EQ(game->dungeons.size(), 8u);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(money(MoneyType::Gold), 5'000'000);
    // Slots bought while the screen is open must line up like the others, 292 points apart: slot 1
    // starts 55 below the top edge, slot 2 starts 347 below it.
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_FLOAT_EQ(layer->getSlot(slot)->convertToWorldSpace({}).y,
                        winSize().height - 55 - 292 * (slot - 1));
}

// Runs all slots for an hour of game time with mixed maps, bag sizes, weapons and heroes, and
// looks for any slot that stops changing floors.
TEST_F(DungeonScreen, EightSlotsFightForAnHourAndNoneStalls) {
    constexpr int kMinutes = 60;
    constexpr int kFirstThreeSkillHero = 10050077;
    game->dungeons.clear();
    for (int slot = 1, member = 0; slot <= kMaxExpeditionSlots; ++slot) {
        game->dungeons.push_back({.floor = 500,
                                  .dungeonNum = slot,
                                  .invenLevel = slot % 2 * kMaxBagLevel,
                                  .dungeonType = (slot - 1) % kDungeonMapCount + 1});
        // The 24 members run through all 14 weapon kinds and 14 heroes, and the last ten repeat
        // the first ten.
        for (int i = 0; i < 3; ++i, ++member)
            hire(slot, 60, weaponOfKind(member % 14 + 1), kFirstThreeSkillHero + member % 14);
    }
    open();

    const auto missingBefore = missingReports();
    for (int minute = 0; minute < kMinutes; minute += 2) {
        // The screen is shown and hidden in turn every two minutes, so the fights must go on in
        // both conditions.
        layer->setVisible(minute % 4 == 0);
        // Emptying the bags on each pass keeps the parties from staying in camp with a full bag,
        // which would look like a stall.
        layer->bringBagAll();
        const int64_t since = game->serverTime;
        hands::wait(120);
        // A slot's time mark must be later than the start of this pass, so every slot has to
        // change floor within each two minutes.
        for (const gmDungeonData& slot : game->dungeons)
            ASSERT_GT(slot.targetSec, since)
                << "slot " << slot.dungeonNum << " changed no floor after minute " << minute;
    }
    EXPECT_GT(game->getAchievementValue(AchievementIndex::RepeatMonster), 1000);
    EXPECT_EQ(missingReports(), missingBefore);
}

TEST_F(DungeonScreen, ASlotsButtonsAnswerATapUpToFiftyPointsAway) {
    // Stands in for the screen and only notes the kind of request, so no popup opens over the slot
    // between taps.
    struct Requests : DungeonDelegate {
        void dungeonCallback(int type, int) override { types.push_back(type); }
        std::vector<int> types;
    };
    Dungeons* slot = open();
    const Vec2 bag = hands::findPictures("icon_dungeon_01.png").at(0)->getPosition();
    const Vec2 party = hands::findPictures("icon_dungeon_03.png").at(0)->getPosition();
    const Vec2 map = hands::findPictures("icon_dungeon_02.png").at(0)->getPosition();
    const Vec2 toggle{110, bag.y};
    const struct {
        Vec2 button;
        int request;
    } buttons[] = {{bag, DungeonCallbackCode::BagDelivered},
                   {party, DungeonCallbackCode::PartyButton},
                   {map, DungeonCallbackCode::MapButton}};
    for (const auto& button : buttons) {
        // The reach includes its limit: 50 points away still counts, 50.5 does not.
        for (const float away : {50.0f, 50.5f}) {
            Requests requests;
            slot->delegate = &requests;
            slot->touchEndDungeon(slot->convertToWorldSpace(button.button + Vec2{0, away}));
            EXPECT_EQ(requests.types, away == 50 ? std::vector{button.request} : std::vector<int>{})
                << button.request << " at " << away;
        }
    }
    // The last receiver was local to the loop and no longer exists, so the slot must let go of its
    // address before the next tap.
    slot->delegate = nullptr;
    const std::string key = "__dungeon_repeat1";
    slot->touchEndDungeon(slot->convertToWorldSpace(toggle + Vec2{0, 50}));
    EXPECT_TRUE(Settings::getInstance()->getBool(key));
    // A tap that counted would switch the setting back off, so the unchanged true shows that it
    // was ignored.
    slot->touchEndDungeon(slot->convertToWorldSpace(toggle + Vec2{0, 50.5f}));
    EXPECT_TRUE(Settings::getInstance()->getBool(key));
}

TEST_F(DungeonScreen, AMemberWithoutARecordIsMadeBeforeItsCampSpotIsDrawn) {
    hire(1, 10);
    record().itemCnt = 21; // over the bag's capacity: the party camps
    Dungeons* slot = open();
    game->heroes.clear(); // the slot still holds the member's copy
    // The two zeros go to the new figure's speed and attack interval, and the third draw to its
    // place. If the place were drawn first it would take a zero and the figure would not stand 10
    // points to the right.
    auto draws = ScriptedDraws::units({0, 0, 0.9999});
    slot->setState(ExpeditionSlotState::FloorStart);
    EXPECT_EQ(draws.left(), 0);
    std::vector<const Heroes*> camp;
    // The camp figures may sit at any depth below the slot, so the search goes through all
    // descendants. It is a std::function because a lambda cannot call itself by name.
    const std::function<void(const Node*)> gather = [&](const Node* node) {
        if (const auto* hero = dynamic_cast<const Heroes*>(node)) camp.push_back(hero);
        for (const Node* child : node->getChildren())
            gather(child);
    };
    gather(slot);
    ASSERT_EQ(camp.size(), 1u);
    EXPECT_EQ(std::pair(camp[0]->moveSpeed, camp[0]->attackInterval), std::pair(150, 1.0f));
    EXPECT_NEAR(camp[0]->getPositionX(), winSize().width / 2 - 100 + 10, 0.01);
}

TEST_F(DungeonScreen, EachRepeatNoteFadesOnItsOwnTime) {
    Dungeons* slot = open();
    const Vec2 toggle = slot->convertToWorldSpace({110, -34});
    const auto notes = [slot] {
        return std::ranges::count_if(slot->getChildren(),
                                     [](const Node* child) { return child->getTag() == 100; });
    };
    slot->touchEndDungeon(toggle);
    // The second note starts 0.3 seconds after the first. At 1.0 seconds the first has gone while
    // the second, 0.7 old, remains; at 1.3 it has gone too. One shared timer would remove both
    // together.
    hands::wait(0.3);
    slot->touchEndDungeon(toggle);
    EXPECT_EQ(notes(), 2);
    hands::wait(0.7);
    EXPECT_EQ(notes(), 1);
    hands::wait(0.3);
    EXPECT_EQ(notes(), 0);
}

} // namespace
