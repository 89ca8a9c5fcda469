#include "goals/AchievementPopup.h"
#include "goals/BoxOpenPopup.h"
#include "goals/FortunePopup.h"
#include "goals/FortuneRules.h"
#include "goals/MailboxPopup.h"
#include "goals/QuestBanner.h"
#include "goals/TodayRewardPopup.h"
#include "platform/backend/Database.h"
#include "restaurant/RestaurantCodes.h"
#include "shop/Rewards.h"
#include "state/GameRandom.h"
#include "support/ScreenTest.h"
#include "village/VillageCodes.h"

using namespace testing;

namespace {

class GoalPopups : public ScreenTest {
protected:
    template <class Popup>
    Handle<Popup> open() {
        Popup* popup = ui::open<Popup>(screen, screen, 1);
        hands::step();
        return popup;
    }
    static void tapPicture(const std::string& picture) { hands::tap(hands::findPictures(picture).at(0)); }
    int64_t gems() const { return inventory->getUserMoney(MoneyType::Gem); }

    UserInventory* inventory = UserInventory::getInstance();
};

TEST_F(GoalPopups, AQuestOnceMetStaysClaimableAndOnlyItsButtonClaimsIt) {
    game->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(48));
    const auto banner = open<QuestBanner>();
    banner->setTouchEnabled(true);
    tapPicture("button_questbar_get_off.png");
    hands::back();
    EXPECT_EQ(screen->backKeys, 1);
    EXPECT_THAT(screen->reports, IsEmpty());

    inventory->addMoney(MoneyType::Gold, 60'000);
    banner->check();
    inventory->addMoney(MoneyType::Gold, -60'000);
    banner->check();
    tapPicture("button_questbar_get.png");
    EXPECT_EQ(screen->reports, (Reports{{GameLayerPopupCode::QuestClaimed, ObjectId::quest(48)}}));
    EXPECT_EQ(gems(), 10 + catalog::quest(ObjectId::quest(48)).reward());
    EXPECT_TRUE(hands::findLabel(tr(ObjectId::quest(49)) + " (0/2)"));
    EXPECT_THAT(hands::findPictures("icon_check.png"), IsEmpty());
}

TEST_F(GoalPopups, TheLastQuestTakesTheBannerAway) {
    game->setUserDataInt(UserDataKey::QuestStep, ObjectId::LastQuest);
    game->setUserDataInt(UserDataKey::Level, 300);
    const auto banner = open<QuestBanner>();
    EXPECT_TRUE(hands::findLabel("(200/200)"));
    tapPicture("button_questbar_get.png");
    hands::wait(0.1);
    EXPECT_FALSE(banner);
    EXPECT_EQ(screen->reports, (Reports{{GameLayerPopupCode::QuestChainFinished, 0}}));
    EXPECT_EQ(gems(), 10 + catalog::quest(ObjectId::LastQuest).reward());
}

TEST_F(GoalPopups, TheAchievementsTurnOnlyToTheirTabs) {
    auto achievements = open<AchievementPopup>();
    for (int tag : {-1, 1, 299, 304, 306})
        EXPECT_EQ(press(achievements.get(), tag), Lines{}) << tag;
    EXPECT_EQ(press(achievements.get(), 301), Lines{"sound eff_button_click.mp3"});
}

TEST_F(GoalPopups, TheChallengesTabCountsForItsQuest) {
    game->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(57));
    game->setUserDataInt(UserDataKey::Level, 100);
    open<AchievementPopup>();
    tapText("Challenge");
    EXPECT_TRUE(hands::findLabel("100/250"));
    EXPECT_EQ(game->getUserInt(UserDataKey::QuestCnt), 1);
}

TEST_F(GoalPopups, AShopBoxGrantsAtOnceAndClosesByItself) {
    const auto box = open<BoxOpenPopup>();
    box->setBoxType(BoxType::Shop, 6);
    EXPECT_THAT(inventory->totems, AllOf(SizeIs(6), Each(Field(&invenItem::grade, Ge(3))),
                                         Each(Field(&invenItem::value, Gt(0)))));
    hands::tap({320, 500});
    hands::back();
    EXPECT_EQ(screen->touches + screen->backKeys, 0);
    EXPECT_TRUE(hands::waitUntil([&] { return !box; }, 4));
    EXPECT_EQ(screen->reports, (Reports{{PopupCallbackCode::Closed, 0}}));
}

TEST_F(GoalPopups, ThePrizesFillTheRowFromBothEndsInwards) {
    const struct {
        int count;
        std::vector<float> xs; // in the order drawn
    } cases[] = {{1, {320}}, {2, {170, 470}}, {4, {40, 600, 226.7f, 413.3f}}};
    for (const auto& box : cases) {
        const auto popup = open<BoxOpenPopup>();
        popup->setBoxType(BoxType::Shop, box.count);
        popup->animationEnd("animation");
        hands::wait(0.5);
        std::vector<float> xs;
        for (const Node* child : popup->getChildren())
            if (dynamic_cast<const Sprite*>(child)) xs.push_back(child->getPositionX());
        ASSERT_EQ(xs.size(), box.xs.size()) << box.count;
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], box.xs[i], 0.1) << box.count << " #" << i;
        popup->removeFromParent();
    }
}

TEST_F(GoalPopups, AContestBoxOnlyReportsItsOpenersCode) {
    for (int size = 1; size <= 3; ++size) {
        const auto box = open<BoxOpenPopup>();
        box->setBoxType(BoxType::Contest, size);
        box->resultCode = 803;
        EXPECT_TRUE(hands::waitUntil([&] { return !box; }, 2));
    }
    EXPECT_EQ(screen->reports, Reports(3, {803, 0}));
    EXPECT_THAT(inventory->totems, IsEmpty());
}

TEST_F(GoalPopups, TheMailboxShowsAnyMailAndAnnouncesOnlyWhatItPays) {
    for (int type = 1000; type <= 1020; ++type)
        game->mailbox[type] =
            backend::Variant::Map{{"rewardType", type}, {"rewardId", 10059999}, {"rewardValue", 3}};
    open<MailboxPopup>();
    const Vec2 firstButton = hands::findPictures("button_send_on.png").at(0)->getWorldBox().center();
    hands::drag(firstButton, firstButton - Vec2{0, 45});
    hands::wait(1);
    EXPECT_THAT(game->mailbox, SizeIs(21));

    hands::tap(firstButton);
    EXPECT_FALSE(hands::findLabel("received"));
    hands::tap(firstButton);
    EXPECT_TRUE(hands::findLabel("Gold 3× received!"));
    EXPECT_THAT(game->mailbox, SizeIs(19));
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(GoalPopups, TheMailboxPaysTotemsAndRecipesAsTheirOwnChannelsDo) {
    constexpr int kDish = 10010005;
    ASSERT_FALSE(game->isExistRecipe(kDish));
    const struct {
        int type, id, value;
        size_t totems;
        bool announced;
    } cases[] = {
        {RewardType::LesserTotem, 0, 2, 2, true},    {RewardType::GreaterTotem, 0, 1, 1, true},
        {RewardType::GreaterTotem, 0, 0, 0, false},  {RewardType::Recipe, kDish, 1, 0, true},
        {RewardType::Recipe, 10059999, 1, 0, false}, {RewardType::WipeProgress, 0, 1, 0, false},
    };
    for (const auto& mail : cases) {
        game->mailbox = {{0, backend::Variant::Map{{"rewardType", mail.type},
                                                   {"rewardId", mail.id},
                                                   {"rewardValue", mail.value}}}};
        const size_t totems = inventory->totems.size();
        const auto box = open<MailboxPopup>();
        tapPicture("button_send_on.png");
        EXPECT_EQ(inventory->totems.size() - totems, mail.totems) << mail.type;
        EXPECT_EQ(bool(hands::findLabel("received")), mail.announced) << mail.type << " " << mail.id;
        if (mail.announced) tapText("OK");
        box->close();
        hands::step();
    }
    EXPECT_TRUE(game->isExistRecipe(kDish));
}

TEST_F(GoalPopups, AReceiptCountsTheMailsValue) {
    const struct {
        int type, id, value;
    } cases[] = {
        {RewardType::Gold, 0, 40}, {RewardType::Hero, 10050002, 2}, {RewardType::RemoveBanner, 0, 4}};
    for (int key = 0; const auto& mail : cases)
        game->mailbox[key++] = backend::Variant::Map{
            {"rewardType", mail.type}, {"rewardId", mail.id}, {"rewardValue", mail.value}};
    open<MailboxPopup>();
    for (const auto& mail : cases) {
        tapPicture("button_send_on.png");
        EXPECT_TRUE(hands::findLabel(GameUtil::getEventItemText(mail.type, mail.id) + " " +
                                     std::to_string(mail.value) + "×"))
            << mail.type;
        tapText("OK");
    }
}

TEST_F(GoalPopups, LeavingTheMailboxDuringAReloadFreesTheScreen) {
    const backend::Promise<backend::DataSnapshot> neverAnswered;
    game->pendingReads.push_back(neverAnswered.future());
    open<MailboxPopup>();
    tapText("Check mail");
    hands::wait(1);
    EXPECT_TRUE(hands::findLabel("Connecting"));
    hands::back();
    hands::wait(0.1);
    EXPECT_FALSE(hands::findLabel("Connecting"));
}

TEST_F(GoalPopups, TheMarkerStopsOnThePrizeAndNothingInterruptsIt) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        GameRandom::seed(seed);
        const gmTempleItem prize = *game->getTempleItem(wheelSlotFor(GameRandom::unit()));
        const int64_t gemsBefore = gems();
        game->setUserDataInt(UserDataKey::FortuneCnt, 1);
        screen->reports.clear();
        const auto shrine = open<FortunePopup>();
        shrine->setBuildingId(1);

        GameRandom::seed(seed);
        tapPicture("button_roulette_free.png");
        hands::back();
        tapPicture("button_close.png");
        ASSERT_TRUE(hands::waitUntil([] { return hands::findLabel("Fortune smiles") != nullptr; }, 10));
        const auto place = std::ranges::find(game->wheelOrder, prize.seq) - game->wheelOrder.begin();
        EXPECT_EQ(hands::findPictures("icon_select_roulette.png").at(0)->getPosition(),
                  shrine->getItemPosition(place));
        EXPECT_EQ(gems() - gemsBefore, prize.type == WheelPrize::Gem ? prize.amount : 0);
        EXPECT_EQ(screen->reports, Reports(isMoneyPrize(prize.type), {VillagePopupCode::PrizeWon, 0}));

        tapText("OK");
        hands::back();
        hands::wait(0.1);
        EXPECT_FALSE(shrine);
    }
    EXPECT_EQ(screen->touches + screen->backKeys, 0);
}

TEST_F(GoalPopups, TheWeeksBoardScrollsAndPaysNothing) {
    const auto board = open<TodayRewardPopup>();
    EXPECT_THAT(hands::findPictures("ui_box_tr_complete.png"), SizeIs(3));
    tapText("Claim");
    hands::drag({500, 620}, {150, 620});
    hands::wait(1);
    const Label* lastDay = hands::findLabel("7일");
    ASSERT_TRUE(lastDay);
    EXPECT_LT(lastDay->getWorldBox().center().x, 540);
    EXPECT_EQ(gems(), 10);
    hands::back();
    EXPECT_EQ(screen->reports, (Reports{{PopupCallbackCode::Closed, 0}}));
}

// Set DISHCART_SHOTS to a folder to get a screenshot of each.
TEST_F(GoalPopups, EveryWindowIsCompleteAndLegibleInEveryLanguage) {
    const auto missingBefore = missingReports();
    game->setUserDataInt(UserDataKey::Level, 100);
    game->setAchievementState(AchievementIndex::ChallengeLevel, 1);
    game->villageLots.front().npc1 = 10040016;
    for (const int type :
         {RewardType::Gem, RewardType::PremiumContract, RewardType::ContractFragment, RewardType::SignOut})
        game->mailbox[type] = backend::Variant::Map{{"rewardType", type}, {"rewardValue", 5}};

    const auto pressTab = [](CommonPopup* popup, int tag) {
        hands::tap(popup->mainMenu->getChildByTag(tag));
    };
    const auto shrine = [&] {
        const auto popup = open<FortunePopup>();
        popup->setBuildingId(game->villageLots.front().villageNum);
        return popup.get();
    };
    const std::map<std::string, std::function<void()>> windows{
        {"daily", [&] { open<AchievementPopup>(); }},
        {"repeatable", [&] { pressTab(open<AchievementPopup>(), 301); }},
        {"challenges", [&] { pressTab(open<AchievementPopup>(), 303); }},
        {"mail", [&] { open<MailboxPopup>(); }},
        {"wheel", shrine},
        {"residents", [&] { pressTab(shrine(), 101); }},
        {"week", [&] { open<TodayRewardPopup>(); }},
        {"box", [&] { open<BoxOpenPopup>()->setBoxType(BoxType::Shop, 4), hands::wait(2); }},
    };
    for (int language = 0; language < languageType::Count; ++language) {
        TextData::getInstance()->setCurrentLang(language);
        for (const auto& [name, show] : windows) {
            show();
            for (Node* node : hands::visibleNodes())
                if (const auto* label = dynamic_cast<Label*>(node)) {
                    EXPECT_GE(label->getDisplayedFontSize(), 11) << label->getString();
                }
            if (const char* folder = std::getenv("DISHCART_SHOTS"))
                hands::screenshot(formatText("%s/%s-%s.png", folder, TextData::getColumn(language), name));
            screen->removeAllChildren();
        }
    }
    EXPECT_EQ(missingReports(), missingBefore);
}

} // namespace
