/*
 * Works the shop tab and the festival stall through taps and callbacks, and checks the order in
 * which their steps happen. A StepRecorder lists money changes, writes, timers, sounds and popup
 * events as they occur, NotingOwner adds the calls to the restaurant, and the tests compare that
 * list cut down to two words a line. Reordering a payment, a write or a callback in these screens
 * therefore fails a test even when the final balances agree.
 */
#include "framework/Ui.h"
#include "heroes/BookDetailPopup.h"
#include "platform/backend/Database.h"
#include "shop/DarkVilBuyPopup.h"
#include "shop/DarkVilEventPopup.h"
#include "shop/GameBottom_Shop.h"
#include "shop/PackagePopup.h"
#include "shop/ShopRules.h"
#include "state/StateTest.h"
#include "support/Hands.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"
#include "text/common.h"
#include "text/shop.h"

namespace {

/// Notes what the shop tells the restaurant among the other steps.
struct NotingOwner : GameBottomDelegate {
    void GameBottomCallback(int type, int value) override {
        if (rec)
            rec->note(StepRecorder::Popup, "owner " + std::to_string(type) + " " + std::to_string(value));
    }
    // Null until a test is ready to listen, so calls made during set-up go unnoted.
    StepRecorder* rec = nullptr;
};

/// A signed-in player, in English, whose writes are noted.
class SignedInScreen : public StateTest {
protected:
    SignedInScreen() {
        TextData::getInstance()->setCurrentLang(languageType::English);
        signIn();
        run(create<CommonScene>());
    }
};

class ShopTab : public SignedInScreen {
protected:
    ShopTab() {
        shop = add<GameBottom_Shop>();
        shop->delegate = &owner;
        shop->showLayer();
        hands::wait(0.5);
    }

    void openPage(int page) { hands::tap(shop->tabMenu->getChildByTag(page)); }
    // Tags are not unique on the screen, since the page tabs are found by tag as well. A card is
    // told apart by its grandparent, which has to be a ScrollLayer.
    void tapCard(int card) {
        for (Node* node : hands::visibleNodes())
            if (node->getTag() == card && node->getParent() && node->getParent()->getParent() &&
                dynamic_cast<ScrollLayer*>(node->getParent()->getParent()))
                return hands::tap(node);
        // Leaves this helper but not the test that called it; the test is marked as failed and
        // runs on.
        FAIL() << "no card " << card;
    }
    // Call this before the recorder exists, or its own money change joins the list of steps.
    void hold(MoneyType type, int64_t amount) {
        inventory->addMoney(type, amount - inventory->getUserMoney(type));
    }
    /// The steps from now on, each cut after its second word.
    Lines steps(StepRecorder& rec) {
        // "set money/uid/gd 3000" becomes "set money/uid/gd". A line with fewer than two spaces
        // stays whole, because find then gives npos and substr runs to the end.
        Lines cut;
        for (const std::string& line : rec.lines())
            cut.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
        return cut;
    }

    NotingOwner owner;
    GameBottom_Shop* shop;
};

TEST_F(ShopTab, GoldForGemsIsHandedOverBeforeTheGemsAreTaken) {
    hold(MoneyType::Gem, 200);
    openPage(ShopPage::Gold);
    tapCard(1);
    StepRecorder rec;
    owner.rec = &rec;
    hands::tap(hands::findLabel(tr(Text::Buy)));
    // The popup is dismissed before the purchase starts but leaves the tree last, after the
    // restaurant has been told. Gold is added and stored before the gems are touched; for a bundle
    // the gems go first.
    EXPECT_EQ(steps(rec),
              (Lines{"dismiss InfomationPopup", "popupCallback 8", "money gd", "set money/uid/gd", "money gm",
                     "set money/uid/gm", "sound eff_coin.mp3", "owner 1", "remove InfomationPopup"}));
}

TEST_F(ShopTab, ABundleTakesTheGemsThenGivesTheGoldAndTheContracts) {
    hold(MoneyType::Gem, 1000);
    openPage(ShopPage::Packages);
    tapCard(0);
    StepRecorder rec;
    owner.rec = &rec;
    hands::tap(hands::findLabel(tr(Text::Buy)));
    EXPECT_EQ(steps(rec), (Lines{"dismiss InfomationPopup", "popupCallback 4", "money gm", "set money/uid/gm",
                                 "money gd", "set money/uid/gd", "set user/uid/heroCouponCnt",
                                 "sound eff_coin.mp3", "owner 2", "remove InfomationPopup"}));
}

TEST_F(ShopTab, MedalContractsAreStoredBeforeTheMedalsGoAndThePremiumOnesCountForTheirQuest) {
    // Puts the player on the quest that counts premium contracts; the questCnt write near the end
    // of the list belongs to it.
    data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(75));
    hold(MoneyType::Medal, 300);
    openPage(ShopPage::Medals);
    tapCard(MedalCard::PremiumContract);
    StepRecorder rec;
    owner.rec = &rec;
    hands::tap(hands::findLabel(tr(Text::BuyCount, 1)));
    EXPECT_EQ(steps(rec), (Lines{"set user/uid/heroCouponCnt", "money md", "set money/uid/md",
                                 "sound eff_coin.mp3", "dismiss DozenBuyPopup", "popupCallback 7", "owner 1",
                                 "set user/uid/questCnt", "remove DozenBuyPopup"}));
}

TEST_F(ShopTab, AVideoThatPaysNothingStillStartsTheWaitTellsTheRestaurantAndStoresEveryTimer) {
    StepRecorder rec;
    owner.rec = &rec;
    // Calls the shop as an ad that ended without a reward would. The callback itself must leave no
    // step behind: the work waits for the next tick.
    shop->videoAdsCallback(false);
    EXPECT_EQ(rec.lines(), Lines{}) << "not before the next tick";
    hands::step();
    EXPECT_EQ(steps(rec), (Lines{"timer ShopVideoReward", "owner 1", "update timerList/uid"}));
    EXPECT_TRUE(shop->isTouchEnabled());
}

TEST_F(ShopTab, AFreeGemStartsItsWaitBeforeTheRestaurantHearsStoresEveryTimerAndCountsDownFromTheNextSecond) {
    const std::string takeIt = tr(Text::TakeForFree);
    ASSERT_TRUE(hands::findLabel(takeIt));
    StepRecorder rec;
    owner.rec = &rec;
    tapCard(GemCard::Free);
    EXPECT_EQ(steps(rec), (Lines{"money gm", "set money/uid/gm", "sound eff_coin.mp3", "timer ShopFreeGem",
                                 "owner 1", "update timerList/uid"}));
    owner.rec = nullptr;
    // Both readings are accepted, as 1.1 seconds can cross one or two changes of the displayed
    // second in a wait of ten minutes.
    hands::wait(1.1);
    EXPECT_TRUE(hands::findLabel("09:59") || hands::findLabel("09:58"));
}

class StallWrites : public SignedInScreen {
protected:
    StallWrites() {
        screen = add<RecordingLayer>();
        data->startTimer(SeasonalEvent::runningTimer(SeasonalEvent::Dark), kDayMs);
        GameData::setVillageType(SeasonalEvent::Dark);
        stall = ui::open<DarkVilEventPopup>(screen, screen, 10);
        hands::step();
    }
    RecordingLayer* screen;
    DarkVilEventPopup* stall;
};

TEST_F(StallWrites, ACostumeRingsUpBeforeItIsStored) {
    const int dress = 10190003;
    inventory->addMoney(MoneyType::Gem, data->getDressPrice(dress));
    StepRecorder rec;
    // Hands the stall the answer of a popup directly, with just the dress's price added, so the
    // list starts at the payment.
    stall->popupCallback(6, dress);
    Lines steps;
    for (const std::string& line : rec.lines())
        steps.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    EXPECT_EQ(steps, (Lines{"money gm", "set money/uid/gm", "sound eff_coin.mp3",
                            "set dresslist/uid/dresslist", "popupCallback 0"}));
}

TEST_F(StallWrites, ABoxOfTotemsIsFilledAndStoredBeforeItIsShown) {
    data->eventShop[SeasonalEvent::Dark - 1]["key1"] = {
        .seq = 1, .itemType = RewardType::GreaterTotem, .itemValue = 1, .buyMax = 1, .cost = 10};
    inventory->addMoney(SeasonalEvent::currency(SeasonalEvent::Dark), 10);
    ui::open<DarkVilBuyPopup>(stall, stall, 2, SeasonalEvent::Dark)->setItemShopData(1, {100, 100});
    struct TreeWatch : backend::WriteObserver {
        void written(Kind, const std::string& path, const backend::Variant&) override {
            if (path.find("totem") == std::string::npos) return;
            // Looks at the screen at the very moment of the write. A check after the tap could see
            // that the box was shown, but not whether the totems were stored before it.
            shown.push_back(std::ranges::any_of(
                hands::visibleNodes(), [](Node* node) { return hands::className(*node) == "BoxOpenPopup"; }));
        }
        std::vector<bool> shown;
    } watch;
    backend::setWriteObserver(&watch);
    hands::tap(hands::findLabel(tr(Text::TradeOffer)));
    // The observer is a local object, so it is taken off before an ASSERT can leave the test.
    backend::setWriteObserver(nullptr);
    // Without a totem write the count below would be 0 as well and prove nothing.
    ASSERT_FALSE(watch.shown.empty());
    EXPECT_EQ(std::ranges::count(watch.shown, true), 0);
}

TEST_F(StallWrites, AGoalOpensItsDishWithinFiftyPointsOfItsMiddle) {
    // The stall opened by the fixture was built without this goal, so it is closed and a new one
    // opened.
    data->eventGoals[0] = {{.max = 10, .seq = 10010003, .unit = 5}};
    stall->dismiss();
    hands::wait(0.1);
    stall = ui::open<DarkVilEventPopup>(screen, screen, 10);
    hands::step();
    hands::tap(hands::findLabel(tr(Text::StallGoalsTab)));
    const Node* frame = hands::findPictures("icon_normal.png").at(0);
    const Vec2 middle = frame->getWorldBox().center();
    struct Case {
        Vec2 offset;
        bool opens;
    };
    // The reach is a circle and its edge belongs to it: 50 points straight down still opens. (40,
    // 40) is within 50 on both axes but about 56.6 points away, so it does not.
    for (const Case& test : {Case{{49, 0}, true}, Case{{0, -50}, true}, Case{{40, 40}, false}}) {
        hands::tap(middle + test.offset);
        BookDetailPopup* detail = nullptr;
        for (Node* child : stall->getChildren())
            if (auto* popup = dynamic_cast<BookDetailPopup*>(child)) detail = popup;
        EXPECT_EQ(detail != nullptr, test.opens) << test.offset.x << "," << test.offset.y;
        if (detail) {
            // Removed by hand, or the next case would find this popup among the stall's children.
            // The stall is then given the Closed answer that it would have had from the popup.
            detail->removeFromParent();
            stall->popupCallback(PopupCallbackCode::Closed, 0);
        }
    }
}

TEST_F(StallWrites, ThePackageCardHoldsTheStallsTouchesUntilThePackageAnswers) {
    hands::tap(hands::findPictures("img_eventshop_halloween.png").at(0));
    ASSERT_EQ(hands::findPictures("img_halloweenpackage.png").size(), 1u);
    EXPECT_FALSE(stall->isTouchEnabled());
    hands::back();
    hands::wait(0.1);
    EXPECT_TRUE(hands::findPictures("img_halloweenpackage.png").empty());
    EXPECT_TRUE(stall->isTouchEnabled());
}

} // namespace
