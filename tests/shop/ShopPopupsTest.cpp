/*
 * Works the shop's popups and cards through taps, drags and direct server answers, and checks what
 * they show, charge and report. Popups opened on the test screen report to it, and most are given
 * a frame after opening before they are read. Timers run on the game's server time, which one test
 * moves forward by itself. Tests that open a popup in a loop dismiss it and wait, so that the next
 * round does not find the old one's labels.
 */
#include "shell/NetworkModule.h"
#include "shop/CouponPopup.h"
#include "shop/DarkVilEventPopup.h"
#include "shop/DozenBuyPopup.h"
#include "shop/PackagePopup.h"
#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "support/ScreenTest.h"
#include "text/shop.h"

namespace {

using ShopPopups = ScreenTest;

TEST_F(ShopPopups, ACouponsAnswerIsReportedBeforeThePopupStopsListeningToTheServer) {
    struct Listener : CommonPopupDelegate {
        void popupCallback(int code, int value) override {
            // Whether the server still has a listener is noted during the callback, because
            // afterwards it is gone in either order and the order could not be told.
            heard.push_back({code, value, NetworkModule::getInstance()->delegate.get() != nullptr});
        }
        std::vector<std::tuple<int, int, bool>> heard;
    } listener;
    auto* coupon = ui::open<CouponPopup>(screen, &listener, 1);
    NetworkModule::getInstance()->delegate = coupon;
    coupon->networkCallback(0, 7, 0, 0);
    EXPECT_EQ(listener.heard, (std::vector<std::tuple<int, int, bool>>{{PopupCallbackCode::Ok, 0, true}}));
    EXPECT_EQ(NetworkModule::getInstance()->delegate.get(), nullptr);
}

TEST_F(ShopPopups, TheStarterRowLosesItsSaleWhileTheListIsOpen) {
    game->startTimer(TimerId::PackageOffer, 61 * kSecondMs);
    ui::open<PackagePopup>(screen, screen, 1);
    hands::step();
    EXPECT_TRUE(hands::findLabel("0day 00:01:01"));
    EXPECT_EQ(hands::findPictures("icon_sale_50.png").size(), 2u);

    // An hour more on the server clock ends the offer of 61 seconds. The wait of just over a
    // second lets the open list notice it; one sale icon belongs to another row and stays.
    game->serverTime += kHourMs;
    hands::wait(1.1);
    EXPECT_FALSE(hands::findLabel("0day"));
    EXPECT_EQ(hands::findPictures("icon_sale_50.png").size(), 1u);
}

TEST_F(ShopPopups, APackageListOutlastsAFailedCheckAndClosesOnAGrant) {
    auto* popup = ui::open<PackageDarkvilPopup>(screen, screen, 1);
    popup->setPackage(SeasonalEvent::Santa);
    popup->networkCallback(networkRequestType::PurchaseCheck, NetworkModule::kStateFailed, 0, 0);
    // After the failed check the popup must still be there to catch this tap, so the screen
    // beneath counts no touch.
    hands::tap({320, 100});
    EXPECT_EQ(screen->touches, 0);
    EXPECT_EQ(screen->reports, Reports{});
    popup->networkCallback(networkRequestType::PurchaseGranted, NetworkModule::kStateOk, 0, 0);
    EXPECT_EQ(screen->reports, (Reports{{PackageDarkvilPopup::kBought, 0}}));
}

TEST_F(ShopPopups, EveryStallOpensItsTabsOnlyDuringItsOwnFestival) {
    const int firstCostumes[] = {10190002, 10190005, 10190014, 10190017};
    // Only the cherry festival runs, so of the four villages just one may show its trade progress;
    // the others must say that another festival is on.
    game->startTimer(TimerId::CherryRunning, kDayMs);
    for (int village = SeasonalEvent::Dark; village <= SeasonalEvent::Summer; ++village) {
        GameData::setVillageType(village);
        auto* stall = ui::open<DarkVilEventPopup>(screen, screen, 1);
        hands::step();
        // The village number less one is the index, so the costumes must stand in village order,
        // beginning with the dark one at 1.
        EXPECT_TRUE(hands::findLabel(tr(firstCostumes[village - 1])));
        tapText("Trade");
        const bool isOpen = village == SeasonalEvent::Cherry;
        EXPECT_EQ(hands::findLabel("0/400") != nullptr, isOpen);
        EXPECT_EQ(hands::findLabel(tr(Text::OtherFestivalRuns)) == nullptr, isOpen);
        EXPECT_TRUE(hands::findPictures("icon_normal.png").empty()) << "its shop was never stocked";
        stall->dismiss();
        hands::wait(0.1);
    }
}

TEST_F(ShopPopups, TheStallAnswersOnlyItsOwnButtons) {
    auto* stall = ui::open<DarkVilEventPopup>(screen, screen, 1);
    hands::step();
    ASSERT_TRUE(stall->isTouchEnabled());
    for (int tag : {-1, 1, 2, 6, 7, 10}) {
        EXPECT_EQ(press(stall, tag), Lines{}) << tag;
        // The stall gives up its touches when a message opens over it, so staying enabled shows
        // that the tag had no effect. The press of tag 4 below is the counter-check.
        EXPECT_TRUE(stall->isTouchEnabled()) << tag;
    }
    press(stall, 4); // a festival tab, out of season: it says why
    EXPECT_FALSE(stall->isTouchEnabled());
}

TEST_F(ShopPopups, GemPackCardsShowTheirBaseAmountsAsWritten) {
    auto* list =
        ui::add(screen, ScrollLayer::scrollViewWithCCRect({0, 0, 590, 360}, ScrollDirection::Horizontal));
    shop::fillShopPage(list, ShopPage::Gems);
    const std::pair<int, std::string> bases[] = {{2, "300"},  {3, "500"},  {4, "1000"},
                                                 {5, "3000"}, {6, "5000"}, {7, "    10000"}};
    // Labels are compared as exact strings among the card's direct children, so the leading spaces
    // of the largest pack count too.
    for (const auto& [tag, base] : bases) {
        const Node* card = list->contentLayer->getChildByTag(tag);
        ASSERT_TRUE(card) << tag;
        EXPECT_TRUE(std::ranges::any_of(card->getChildren(), [&](const Node* child) {
            const auto* label = dynamic_cast<const Label*>(child);
            return label && label->getString() == base;
        })) << tag;
    }
}

TEST_F(ShopPopups, TheQuantityKnobStaysWhereLeftAndItsPercentIsCut) {
    UserInventory::getInstance()->addMoney(MoneyType::Medal, 45 - 10); // 45 medals: two contracts at most
    struct Case {
        float knobMove;
        const char* shown;
    };
    // The knob travels 300 points: 149 of them are 49.67 %, cut to 49, which buys none of two.
    for (const Case& test :
         {Case{149, "Buy 0"}, Case{150, "Buy 1"}, Case{225, "Buy 1"}, Case{400, "Buy 2"}}) {
        auto* popup = ui::open<DozenBuyPopup>(screen, screen, 2);
        popup->setBuyItemType(1);
        hands::step();
        ASSERT_TRUE(hands::findLabel("Buy 1")) << "one to begin with";
        const Node* knob = hands::findPictures("gauge_material_button.png").at(0);
        const Vec2 from = knob->getWorldBox().center();
        hands::drag(from, from + Vec2{test.knobMove, 0});
        EXPECT_TRUE(hands::findLabel(test.shown)) << test.knobMove;
        const float moved = knob->getWorldBox().center().x - from.x;
        // The knob must not jump to the place of the whole number bought: after 149 points it
        // stays there although the count is 0.
        EXPECT_NEAR(moved, std::min(test.knobMove, 300.0f), 1) << test.knobMove;
        popup->dismiss();
        hands::wait(0.1);
    }
}

TEST_F(ShopPopups, AQuantityPopupOfAnUnknownKindSellsBoxesAndGrantsNoContracts) {
    // The player starts with 10 medals, so this makes 450, and the 300 left after buying one means
    // a price of 150.
    UserInventory::getInstance()->addMoney(MoneyType::Medal, 450 - 10);
    const int contracts = game->getHeroCouponCnt(HeroCoupon::Normal);
    const int premium = game->getHeroCouponCnt(HeroCoupon::Premium);
    auto* popup = ui::open<DozenBuyPopup>(screen, screen, 2);
    // Kind 4 is unknown, yet the popup must still sell: it shows the box picture without the box's
    // name, takes the medals and reports one bought, while both coupon counts stay.
    popup->setBuyItemType(4);
    hands::step();
    EXPECT_EQ(hands::findPictures("img_inappshop_accessories.png").size(), 1u);
    EXPECT_FALSE(hands::findLabel(tr(Text::TotemBoxName)));
    tapText("Buy 1");
    EXPECT_EQ(UserInventory::getInstance()->getUserMoney(MoneyType::Medal), 300);
    EXPECT_EQ(game->getHeroCouponCnt(HeroCoupon::Normal), contracts);
    EXPECT_EQ(game->getHeroCouponCnt(HeroCoupon::Premium), premium);
    EXPECT_EQ(screen->reports, (Reports{{DozenBuyPopup::kBought, 1}}));
}

} // namespace
