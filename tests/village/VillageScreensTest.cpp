/*
 * Drives the village's layer and popups as a finger would, finding things to tap by picture file
 * or label text and letting time pass with hands::wait. Each test first arranges the shared game
 * state, then opens a screen, acts on it, and checks either that state, what is on show, or the
 * order of steps. Order is read from a StepRecorder, which keeps lines by kind, while
 * screen->reports holds the callbacks a popup sent to its owner. Many waits last just over a
 * second so that changes to a due time are noticed. Where a test loops over several layers it
 * removes each one first, because the picture finders would otherwise meet the old cards too.
 */
#include "framework/Formatting.h"
#include "goals/FortunePopup.h"
#include "state/JsonParser.h"
#include "state/StateObserver.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"
#include "village/Bounties.h"
#include "village/BuildingPopup.h"
#include "village/LotRules.h"
#include "village/NpcListPopup.h"
#include "village/NpcPanel.h"
#include "village/SelectBuildingPopup.h"
#include "village/ShopStock.h"
#include "village/TouchNoted.h"
#include "village/VillageCodes.h"
#include "village/VillageLayer.h"
#include "village/VillageShopPopup.h"
#include "village/WantedPopup.h"

namespace {

// Used both as the key into the game's NPC records and as the id passed to the catalog.
constexpr int kGranny = 10040001;

class VillageScreensTest : public ScreenTest {
protected:
    // Counts what the finders can see; a picture scrolled out of its list is left out, so tests
    // that need hidden nodes walk the tree themselves.
    static size_t count(const std::string& picture) { return hands::findPictures(picture).size(); }
    static void tapPicture(const std::string& picture, size_t index = 0) {
        // at() throws when fewer pictures show than the index asks for, so a missing button stops
        // the test here instead of tapping nothing.
        hands::tap(hands::findPictures(picture).at(index));
        hands::wait(0.1);
    }
    static bool isOpen(const std::string& className) {
        return std::ranges::any_of(hands::visibleNodes(),
                                   [&](Node* node) { return hands::className(*node) == className; });
    }

    // Puts the first resident in the state where her recipe is waiting: active, with likability at
    // its maximum. The reference is to the game's own record, so a test can watch isRecipe change
    // through it.
    gmNpcData& befriendGranny() {
        gmNpcData& granny = *game->getNpc(kGranny);
        granny.active = true;
        granny.likability = granny.max_like;
        return granny;
    }

    /// Whether the dish's name shows while the node is pressed. Lifts the finger and lets the tooltip go.
    static bool explainsWhilePressed(const Node* node, int dish) {
        hands::press(node->getWorldBox().center());
        hands::wait(0.5);
        // Must be read before the finger lifts, since the tooltip goes with the release; the wait
        // afterwards keeps it from leaking into a later check.
        const bool shown = hands::findLabel(tr(dish)) != nullptr;
        hands::release();
        hands::wait(1);
        return shown;
    }

    // Bounties are posted before the board opens, so it has something to show. The returned record
    // is the live one: tests set its state and targetTime directly to move a hunt along.
    gmWantedData& openBoard() {
        postFirstBounties();
        ui::open<WantedPopup>(screen, screen, 1);
        return *game->getWantedData(1);
    }
};

TEST_F(VillageScreensTest, TheMarksFollowTheFreeRecruitAndTheWaitingRecipes) {
    // Puts lot 2's production an hour away, so it cannot fall due in the middle of the test.
    game->getVillageData(2)->targetSec = game->serverTime + kHourMs;
    game->startTimer(TimerId::FreeRecruit, kHourMs);
    auto* village = add<VillageLayer>();
    EXPECT_EQ(count("new_mark.png"), 0u);
    // She is active from the start and still carries no mark, so it is the full likability set
    // below that brings one.
    EXPECT_TRUE(game->getNpc(kGranny)->active);

    befriendGranny();
    game->startTimer(TimerId::FreeRecruit, 0);
    hands::wait(1.1);
    EXPECT_EQ(count("new_mark.png"), 2u);
    // Once the recipe is known only the recruit's mark is left. The callback refreshes the marks
    // itself, which is why no wait follows it.
    game->addFoodRecipe(catalog::npc(kGranny).recipe());
    village->popupCallback(VillagePopupCode::GiftGiven, 0);
    EXPECT_EQ(count("new_mark.png"), 1u);
}

TEST_F(VillageScreensTest, ATavernOrResidentsButtonLosesItsMarkOnceItsPopupIsUp) {
    game->getVillageData(2)->targetSec = game->serverTime + kHourMs;
    game->startTimer(TimerId::FreeRecruit, 0);
    befriendGranny();
    auto* village = add<TouchNoted<VillageLayer>>();
    ASSERT_EQ(count("new_mark.png"), 2u);
    StepRecorder rec;
    village->recorder = &rec;
    // Evaluated as each touch change is noted, so a line tells how many marks were up at that
    // moment. Touch goes off with the mark still there, and the mark is gone by the time touch
    // returns.
    village->detail = [] { return std::to_string(count("new_mark.png")) + " marks"; };
    for (const char* button : {"Tavern", "Locals"}) {
        tapText(button);
        hands::wait(0.1);
        for (Node* child : village->getChildren())
            if (dynamic_cast<CommonPopup*>(child)) child->removeFromParent();
        // Pulling the popup out by hand skips its close report, so the village would not get its
        // touch back without this.
        village->setTouchEnabled(true);
        hands::wait(0.1);
    }
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"touch off 2 marks", "remove HeroAddPopup", "touch on 1 marks", "touch off 1 marks",
                     "remove NpcListPopup", "touch on 0 marks"}));
    // The recorder is a local and the layer outlives it, so the link is cut before the test ends.
    village->recorder = nullptr;
}

TEST_F(VillageScreensTest, ThePickerShowsEachBuildingOnItsIconPlate) {
    std::vector<const Sprite*> frames;
    // Walks the whole tree, because findPictures would miss the frames that lie below the list's
    // edge.
    const std::function<void(const Node*)> findFrames = [&](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->getTexture() && sprite->getTexture()->name() == "icon_normal.png")
            frames.push_back(sprite);
        for (const Node* child : node->getChildren())
            findFrames(child);
    };
    findFrames(ui::open<SelectBuildingPopup>(screen, screen, 1));
    ASSERT_EQ(frames.size(), 8u); // some of them below the list's edge
    for (const Sprite* frame : frames) {
        ASSERT_EQ(frame->getChildrenCount(), 1);
        const auto* plate = dynamic_cast<const Sprite*>(frame->getChildren()[0]);
        ASSERT_TRUE(plate && plate->getTexture());
        EXPECT_EQ(plate->getTexture()->name(), "icon_bg.png");
        EXPECT_EQ(plate->getPosition(), frame->getContentSize().center());
        // Frame, plate and building picture nest one inside the next, so each level has exactly
        // one child.
        EXPECT_EQ(plate->getChildrenCount(), 1);
    }
}

TEST_F(VillageScreensTest, AFarmsBadgeShowsTheIngredientOnItsPlate) {
    game->villageLots.push_back({.villageNum = 3, .type = BuildingId::IngredientProducer});
    add<VillageLayer>();
    const std::vector<Sprite*> badges = hands::findPictures("ui_itembook_reward.png");
    ASSERT_EQ(badges.size(), 2u); // the cottage's and the farm's
    // Looks at the badge's first child only: for an ingredient that is the plate, while the
    // cottage's badge has no plate there.
    const auto onPlate = [](const Sprite* badge) {
        const auto* icon = dynamic_cast<const Sprite*>(badge->getChildren().at(0));
        return icon && icon->getTexture() && icon->getTexture()->name() == "icon_bg.png";
    };
    EXPECT_EQ(std::ranges::count_if(badges, onPlate), 1);
}

TEST_F(VillageScreensTest, TheResidentsTheShopAndTheBoardReportTheirCloseFirstAndABuildingAfterwards) {
    restockShop(kFirstStockFactor);
    // The popup argument is unused; passing it makes the popup open before the recorder exists, so
    // only the steps of closing are noted.
    const auto closing = [&](CommonPopup*) {
        StepRecorder rec;
        tapPicture("button_close.png");
        return rec.lines(StepRecorder::Popup);
    };
    // The order matters to the owner: in this one it hears of the close while the popup is still
    // up, in removalFirst only after the dismissal has begun.
    const auto reportFirst = [](const std::string& name) {
        return Lines{"popupCallback 0 0", "dismiss " + name, "remove " + name};
    };
    const auto removalFirst = [](const std::string& name) {
        return Lines{"dismiss " + name, "popupCallback 0 0", "remove " + name};
    };
    EXPECT_EQ(closing(ui::open<NpcListPopup>(screen, screen, 1)), reportFirst("NpcListPopup"));
    EXPECT_EQ(closing(ui::open<WantedPopup>(screen, screen, 1)), reportFirst("WantedPopup"));
    auto* shop = ui::open<VillageShopPopup>(screen, screen, 1);
    shop->setBuildingId(2);
    EXPECT_EQ(closing(shop), reportFirst("VillageShopPopup"));
    auto* cottage = ui::open<BuildingPopup>(screen, screen, 1);
    cottage->setBuildingId(2);
    EXPECT_EQ(closing(cottage), removalFirst("BuildingPopup"));
}

TEST_F(VillageScreensTest, TheHuntAndTheClaimAreReportedBeforeTheirPopupsGo) {
    const int hero = game->addHero(RecruitKind::Normal);
    gmWantedData& bounty = openBoard();
    // Keeps the bounty popups' own lines and the callbacks whose codes begin with 5 or 6, dropping
    // steps of other popups that would make the comparison brittle.
    const auto popupSteps = [](const Lines& lines) {
        Lines steps;
        for (const std::string& line : lines)
            if (line.find("Wanted") != std::string::npos || line.starts_with("popupCallback 5") ||
                line.starts_with("popupCallback 6"))
                steps.push_back(line);
        return steps;
    };
    tapPicture("box_town_wanted.png");
    tapText(formatText("lv.%d", game->getHero(hero)->lv));
    StepRecorder rec;
    tapText("Start");
    EXPECT_EQ(popupSteps(rec.take()),
              (Lines{"popupCallback 500 1", "dismiss WantedDetailPopup", "remove WantedDetailPopup"}));

    // A due time of 0 ends the hunt at the next check. The outcome is not fixed here, so the
    // card's picture is picked from the state it ended in.
    bounty.targetTime = 0;
    hands::wait(1.1);
    tapPicture(bounty.state == WantedState::Won ? "box_town_wanted_complete.png"
                                                : "box_town_wanted_fail.png");
    // Drops whatever was noted while the hunt ended and the reward popup opened.
    rec.clear();
    tapText("OK");
    EXPECT_EQ(popupSteps(rec.take()),
              (Lines{"popupCallback 600 1", "dismiss WantedRewardPopup", "remove WantedRewardPopup"}));
}

// The recorded line names a popup that is already up when the village gives up its touch. A bare
// "touch off" therefore means the popup was still being bound and not yet shown, as for the
// cottage on lot 2 and the hall on lot 5.
TEST_F(VillageScreensTest,
       ABuildingsPopupIsBoundToItsLotBeforeItIsShownAndOnlyTheShopAndTheWheelComeUpFirst) {
    restockShop(kFirstStockFactor);
    game->getVillageData(2)->targetSec = game->serverTime + kHourMs;
    for (auto [lot, type] :
         {std::pair{3, BuildingId::Shop}, {4, BuildingId::Roulette}, {5, BuildingId::ContestHall}})
        game->villageLots.push_back({.villageNum = lot, .type = type});
    struct Case {
        int lot;
        std::string touchOff;
    };
    // The add-lot card carries this tag where a lot's card carries its lot number, so one loop can
    // tap either.
    constexpr int kAddLot = 100;
    for (const Case& test : {Case{2, "touch off"}, Case{3, "touch off over VillageShopPopup"},
                             Case{4, "touch off over FortunePopup"}, Case{5, "touch off"},
                             Case{kAddLot, "touch off over InfomationPopup"}}) {
        auto* village = add<TouchNoted<VillageLayer>>();
        StepRecorder rec;
        village->recorder = &rec;
        for (const char* picture : {"box_town.png", "box_town_add.png"})
            for (Sprite* card : hands::findPictures(picture))
                if (card->getTag() == test.lot) hands::tap(card);
        hands::wait(0.1);
        EXPECT_EQ(rec.lines(StepRecorder::Popup), Lines{test.touchOff}) << test.lot;
        village->recorder = nullptr;
        village->removeFromParent();
        hands::wait(0.1);
    }

    // The hall's tickets are topped up while it is bound, before it is on the screen.
    struct HallWatch : StateObserver {
        void moneyChanged(MoneyType, int64_t, std::string_view) override {
            shownAtRefill = std::ranges::any_of(
                hands::visibleNodes(), [](Node* node) { return hands::className(*node) == "BuildingPopup"; });
        }
        void timerSet(TimerId, int64_t) override {}
        // Stays empty if no refill happens, so comparing with optional{false} proves both that
        // tickets arrived and that the popup was not up yet.
        std::optional<bool> shownAtRefill;
    } watch;
    // Takes away every ticket held, and with the timer far in the past a refill is due. The
    // observer goes in afterwards, so this removal is not mistaken for the refill.
    UserInventory::getInstance()->addMoney(
        MoneyType::ContestTicket, -UserInventory::getInstance()->getUserMoney(MoneyType::ContestTicket));
    game->setTimerDueTime(TimerId::ContestTicket, 0);
    add<VillageLayer>();
    StateObserver::install(&watch);
    for (Sprite* card : hands::findPictures("box_town.png"))
        if (card->getTag() == 5) hands::tap(card);
    // The observer is a local object and must be taken out before it is destroyed.
    StateObserver::install(nullptr);
    EXPECT_EQ(watch.shownAtRefill, std::optional{false});
}

TEST_F(VillageScreensTest, ACottageBoundTwiceShowsItsPictureAndItsTimeOnce) {
    game->getVillageData(2)->targetSec = game->serverTime + kHourMs;
    auto* cottage = ui::open<BuildingPopup>(screen, screen, 1);
    cottage->setBuildingId(2);
    cottage->setBuildingId(2);
    EXPECT_EQ(count("img_town_02.png"), 1u);
    std::vector<const Label*> times;
    // Counts the time labels by tag through the whole tree, so two stacked on the same spot would
    // show up as two.
    const std::function<void(const Node*)> findTimes = [&](const Node* node) {
        if (auto* label = dynamic_cast<const Label*>(node); label && label->getTag() == 403)
            times.push_back(label);
        for (const Node* child : node->getChildren())
            findTimes(child);
    };
    findTimes(cottage);
    ASSERT_EQ(times.size(), 1u);
    // The hour left is written as 60 minutes, not as 1:00:00.
    EXPECT_EQ(times[0]->getString(), "60:00");
}

TEST_F(VillageScreensTest, TheHammerSoundsBeforeTheVillageTakesItsTouchBackAndBuilds) {
    game->villageLots.push_back({.villageNum = 3});
    auto* village = add<TouchNoted<VillageLayer>>();
    // The tap is what tells the village which lot is meant, since the Build callback below carries
    // only the building type.
    for (Sprite* card : hands::findPictures("box_town.png"))
        if (card->getTag() == 3) hands::tap(card);
    hands::wait(0.1);
    StepRecorder rec;
    village->recorder = &rec;
    village->popupCallback(VillagePopupCode::Build, BuildingId::GemProducer);
    EXPECT_EQ(rec.lines({StepRecorder::Sound, StepRecorder::Popup}),
              (Lines{"sound eff_hammer.mp3", "touch on over SelectBuildingPopup"}));
    EXPECT_EQ(game->getVillageData(3)->type, BuildingId::GemProducer);
    village->recorder = nullptr;
}

TEST_F(VillageScreensTest, ThePickerTakesItsTouchBackAsItConfirmsAndThenGoes) {
    // A Handle, not a plain pointer, because the picker is freed during the test and the last
    // check asks whether it has gone.
    const Handle<TouchNoted<SelectBuildingPopup>> picker =
        ui::open<TouchNoted<SelectBuildingPopup>>(screen, screen, 1);
    StepRecorder rec;
    picker->recorder = &rec;
    tapText("Build");
    hands::wait(0.1);
    tapText("OK");
    hands::wait(0.1);
    // Touch comes back on when the question reports 304 and goes off again as the picker dismisses
    // itself; only then does the picker report the choice with code 200. Both popups are removed
    // after that.
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"touch off over InfomationPopup", "dismiss InfomationPopup", "popupCallback 304 0",
                     "touch on over InfomationPopup", "touch off over InfomationPopup",
                     "dismiss TouchNoted<SelectBuildingPopup>", "popupCallback 200 10120002",
                     "remove InfomationPopup", "remove TouchNoted<SelectBuildingPopup>"}));
    EXPECT_FALSE(picker) << "freed once its frame ended";
}

TEST_F(VillageScreensTest, ALotIsStakedOutBeforeItIsPaidFor) {
    // Covers the price of the next lot after two: 1 x 1 x 1 x 500 = 500, the sum spent below.
    UserInventory::getInstance()->addMoney(MoneyType::Gold, nextLotPrice(2));
    add<VillageLayer>();
    tapPicture("box_town_add.png");
    StepRecorder rec;
    tapText("Confirm");
    EXPECT_EQ(rec.lines({StepRecorder::Sound, StepRecorder::Money}),
              (Lines{"sound eff_stone.mp3", "money gd -500 spend", "sound eff_coin.mp3"}));
}

TEST_F(VillageScreensTest, TheGridGrowsByARowForEveryThreeLotsAndEndsAtFourteen) {
    struct Case {
        int lots;
        float height; // 0: the grid only fills the screen
        bool addLotCard;
    };
    // Cards stand three to a row and the add-lot card takes a place. 11 lots make 12 cards, so 4
    // rows: 4 x 294 + 50 = 1226. 12 lots make 13 cards and a fifth row: 5 x 294 + 50 = 1520. At 14
    // lots the add-lot card is gone and five rows still do.
    for (const Case& test : {Case{2, 0, true}, Case{8, 0, true}, Case{11, 1226, true}, Case{12, 1520, true},
                             Case{13, 1520, true}, Case{14, 1520, false}}) {
        game->villageLots.clear();
        for (int lot = 1; lot <= test.lots; ++lot)
            game->villageLots.push_back({.villageNum = lot});
        auto* village = add<VillageLayer>();
        const Node* content = hands::findPictures("box_town.png").at(0)->getParent();
        // The room left between the banner and the base line is the least height the grid takes,
        // however few lots there are.
        const float screen = winSize().height - game->bannerHeight - game->screenBaseY;
        EXPECT_EQ(content->getHeight(), test.height > 0 ? test.height : screen) << test.lots;
        constexpr int kAddLotCard = 100;
        EXPECT_EQ(content->getChildByTag(kAddLotCard) != nullptr, test.addLotCard) << test.lots;
        village->removeFromParent();
    }
}

TEST_F(VillageScreensTest, TheGridAndTheOptionsButtonMoveUpWhenTheBannerGoes) {
    const auto heights = [] {
        return std::pair{hands::findPictures("box_town.png").at(0)->getWorldBox().y,
                         hands::findPictures("button_topui_setting.png").at(0)->getWorldBox().y};
    };
    auto* plain = add<VillageLayer>();
    const auto withoutBanner = heights();
    // Must go before the next layer is measured, as heights() reads the first card and button it
    // finds.
    plain->removeFromParent();

    game->bannerHeight = 90;
    auto* village = add<VillageLayer>();
    // Without a visible shift here, the final comparison would hold even if bannerRemoved did
    // nothing.
    ASSERT_NE(heights(), withoutBanner);
    game->bannerHeight = 0;
    village->bannerRemoved();
    hands::wait(1);
    EXPECT_EQ(heights(), withoutBanner);
}

TEST_F(VillageScreensTest, ARestockThatFallsDueDuringTheQuestionIsFree) {
    restockShop(kFirstStockFactor);
    game->getShopData(0)->state = ShopSlotState::Sold;
    ui::open<VillageShopPopup>(screen, screen, 1)->setBuildingId(2);
    tapPicture("button_town_shop_reset.png");
    // The free restock falls due while the question is still open, so whether to charge has to be
    // decided at Confirm and not when the question was asked.
    game->serverTime += kRestockPeriodMs;
    tapText("Confirm");
    EXPECT_EQ(game->getShopData(0)->state, ShopSlotState::OnOffer);
    EXPECT_EQ(UserInventory::getInstance()->getUserMoney(MoneyType::Gem), 10);
}

TEST_F(VillageScreensTest, APaidRestockStartsTheHourBeforeTheGemsAreTaken) {
    restockShop(kFirstStockFactor);
    UserInventory::getInstance()->addMoney(MoneyType::Gem, kRestockGems);
    ui::open<VillageShopPopup>(screen, screen, 1)->setBuildingId(2);
    tapPicture("button_town_shop_reset.png");
    StepRecorder rec;
    tapText("Confirm");
    // The new period of 3600000 ms starts before the 10 gems go, and the owner is told of the
    // payment by a single report.
    EXPECT_EQ(rec.lines({StepRecorder::Timer, StepRecorder::Money}),
              (Lines{"timer VillageShopRestock +3600000", "money gm -10"}));
    EXPECT_EQ(screen->reports, (Reports{{VillagePopupCode::ShopPaid, 0}}));
}

TEST_F(VillageScreensTest, AVillagerWithNothingToSayStillGivesTheRecipeOnce) {
    // An empty talk document leaves the villager without lines, so the gift has to be handed over
    // without a conversation to trigger it.
    ASSERT_TRUE(JsonParser::createJsonWithText("[]", &game->document(StaticDataDocument::Talk)));
    const gmNpcData& granny = befriendGranny();
    ui::open<NpcListPopup>(screen, screen, 1);
    tapPicture("img_npc_giftbox02.png");
    EXPECT_TRUE(granny.isRecipe);
    EXPECT_TRUE(game->isExistRecipe(catalog::npc(kGranny).recipe()));

    // Gives the recipe's reveal time to play before the tap that closes it; the assertion makes
    // sure it no longer covers the gift box.
    hands::wait(2);
    hands::tap(winSize().center());
    hands::wait(1);
    ASSERT_FALSE(isOpen("OpenEventPopup"));
    // The box now shows its emptied picture. Tapping it must add no second GiftGiven to the
    // reports.
    tapPicture("img_npc_giftbox03.png");
    EXPECT_EQ(screen->reports, (Reports{{VillagePopupCode::GiftGiven, 0}}));
}

TEST_F(VillageScreensTest, AVillagersFavouritesStandInARowAlongTheFootOfTheCard) {
    const auto dishes = catalog::npc(kGranny).favouriteFoods();
    ASSERT_GE(dishes.size(), 2u);
    game->addFoodRecipe(dishes[1]);
    Sprite* card = ui::addSprite(screen, "box_npc.png", {300, 300});
    GameUtil::setNpcPanel(card, kGranny, nullptr);
    // A dish id of 0 marks an unused place and ends the row. Feet stand 80 apart from x = 60, so
    // the second dish is at 140.
    for (int k = 0; k < std::ssize(dishes) && dishes[k] != 0; ++k) {
        const Vec2 foot{60.0f + 80 * k, 10};
        const auto standsThere = [&](const Node* child) { return child->getPosition() == foot; };
        // An unknown dish is drawn untagged, in black.
        EXPECT_EQ(std::ranges::count_if(card->getChildren(), standsThere), k == 1 ? 3 : 1) << k;
    }
    const Node* known = card->getChildByTag(dishes[1]);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->getPosition(), (Vec2{140, 10}));
    // Anchored at the bottom, the dish rises from the foot line whatever its height.
    EXPECT_EQ(known->getAnchorPoint(), Anchor::Bottom);
}

TEST_F(VillageScreensTest, TheWheelKeepsItsTouchOffFromTheTalkUntilTheRecipesRevealCloses) {
    ASSERT_TRUE(JsonParser::createJsonWithText("[]", &game->document(StaticDataDocument::Talk)));
    game->villageLots.push_back({.villageNum = 3, .type = BuildingId::Roulette, .npc1 = kGranny});
    befriendGranny();
    auto* wheel = ui::open<TouchNoted<FortunePopup>>(screen, screen, 1);
    wheel->setBuildingId(3);
    // Opening the residents comes before the recorder is attached, so the lines below hold only
    // the steps of the gift.
    tapText("Locals");
    StepRecorder rec;
    wheel->recorder = &rec;
    tapPicture("img_npc_giftbox02.png");
    // No "touch on" appears although the talk layer has been removed: the recipe's reveal is still
    // up, and the wheel must not take taps beneath it.
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"touch off", "dismiss DialogueLayer", "popupCallback 100 10040001", "popupCallback 2 0",
                     "remove DialogueLayer"}));
    EXPECT_TRUE(game->getNpc(kGranny)->isRecipe);
    wheel->recorder = nullptr;
}

TEST_F(VillageScreensTest, APressedFavouriteDishIsExplained) {
    // The dish has to be known first, because an unknown one is drawn without the tag the lookup
    // below needs.
    const int dish = catalog::npc(kGranny).favouriteFoods()[1];
    game->addFoodRecipe(dish);
    ui::open<BuildingPopup>(screen, screen, 1)->setBuildingId(2);
    tapText("Locals");
    const Node* icon = hands::findPictures("box_npc.png").at(0)->getChildByTag(dish);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(explainsWhilePressed(icon, dish));
    EXPECT_FALSE(hands::findLabel(tr(dish)));
}

TEST_F(VillageScreensTest, ADishIsExplainedWhereverItsCardLiesAndOnlyADishIs) {
    constexpr int kThirdResident = 10040003;
    const int dish = catalog::npc(kThirdResident).favouriteFoods()[0];
    game->addFoodRecipe(dish);
    game->getVillageData(2)->npc3 = kThirdResident;
    ui::open<BuildingPopup>(screen, screen, 1)->setBuildingId(2);
    tapText("Locals");
    std::vector<Node*> cards;
    const std::function<void(Node*)> findCards = [&](Node* node) {
        if (auto* sprite = dynamic_cast<Sprite*>(node);
            sprite && sprite->getTexture() && sprite->getTexture()->name() == "box_npc.png")
            cards.push_back(sprite);
        for (Node* child : node->getChildren())
            findCards(child);
    };
    // Starts at the scene so that the third card is collected too; findPictures reports just two,
    // which confirms that it lies outside the window.
    findCards(scene);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(hands::findPictures("box_npc.png").size(), 2u);
    const Node* icon = cards[2]->getChildByTag(dish);
    ASSERT_TRUE(icon);
    // The third card hangs below the list's window, under the frame.
    EXPECT_TRUE(explainsWhilePressed(icon, dish));

    // A tooltip still holds the words it last showed; a press on anything but a dish leaves them.
    Node* notADish = ui::addSprite(cards[0], "icon_bg.png", {300, 100});
    // A non-zero tag that is no dish's id, so having a tag is not enough to bring up the tooltip.
    notADish->setTag(10010000);
    hands::press(notADish->getWorldBox().center());
    hands::wait(0.5);
    EXPECT_FALSE(hands::findLabel(tr(dish)));
    // Unlike findLabel, this also reaches labels that are not on show, where the tooltip keeps its
    // last text.
    const std::function<bool(const Node*)> holdsDishName = [&](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return (label && label->getString() == tr(dish)) ||
               std::ranges::any_of(node->getChildren(), holdsDishName);
    };
    EXPECT_TRUE(holdsDishName(scene));
    hands::release();
}

TEST_F(VillageScreensTest, ABountyWithoutAMonsterDoesNotOpen) {
    // Emptied before the board is posted, so the bounty is drawn up with no monster to choose from
    // and gets id 0.
    ASSERT_TRUE(JsonParser::createJsonWithText("[]", &game->document(StaticDataDocument::Monster)));
    ASSERT_EQ(openBoard().monsterId, 0);
    tapPicture("box_town_wanted.png");
    EXPECT_FALSE(isOpen("WantedDetailPopup"));
    // Back closes the board itself, which also shows that no detail popup had opened over it to
    // take the key.
    hands::back();
    EXPECT_EQ(screen->reports, (Reports{{PopupCallbackCode::Closed, 0}}));
}

TEST_F(VillageScreensTest, APartyHasFiveHuntersAndIsDroppedOnClosing) {
    for (int i = 0; i < 7; ++i)
        game->addHero(RecruitKind::Normal);
    // Counts heroes by their provisional party flag, which is separate from the bounty and has to
    // be cleared if the hunt never starts.
    const auto chosen = [&] { return std::ranges::count(game->heroes, 1, &gmHeroData::wantedPartyTmp); };
    const gmWantedData& bounty = openBoard();
    tapPicture("box_town_wanted.png");
    // The sixth pick is refused, so five stay chosen; tapping a hunter in the party then takes one
    // out.
    for (int i = 0; i < 6; ++i)
        tapText("lv.1");
    EXPECT_EQ(chosen(), 5);
    tapPicture("icon_bg.png");
    EXPECT_EQ(chosen(), 4);

    tapPicture("button_minus.png");
    EXPECT_EQ(bounty.starCnt, 10);
    hands::back();
    EXPECT_EQ(chosen(), 0);
    EXPECT_EQ(bounty.state, WantedState::Open);
}

TEST_F(VillageScreensTest, ALostHuntPaysItsConsolationAndOnlyAWonOneTheChallenge) {
    gmWantedData& bounty = openBoard();
    // The loss comes first because the achievement adds up over both rounds: it must still be 0
    // after the loss and 1 after the win. The win pays 22 medals; the loss pays a third of that,
    // 7, at 80 percent, which is 5.6 and rounds down to 5.
    for (auto [result, medals, challenge] :
         {std::tuple{WantedState::Lost, 5, 0}, {WantedState::Won, 22, 1}}) {
        const int64_t before = UserInventory::getInstance()->getUserMoney(MoneyType::Medal);
        setBountyStars(1, 10);
        bounty.state = WantedState::Hunting;
        // The result is written in beforehand, so no random draw decides the round.
        bounty.resultState = result;
        bounty.successRate = 80;
        bounty.targetTime = 0;
        hands::wait(1.1);
        tapText("Claim");
        tapText("OK");
        EXPECT_EQ(UserInventory::getInstance()->getUserMoney(MoneyType::Medal) - before, medals);
        EXPECT_EQ(game->getAchievementValue(AchievementIndex::ChallengeBounty), challenge);
        ASSERT_EQ(bounty.state, WantedState::CoolingDown);

        // Ends the cooldown as well, so the next round starts from an open bounty.
        bounty.targetTime = 0;
        hands::wait(1.1);
        ASSERT_EQ(bounty.state, WantedState::Open);
    }
}

} // namespace
