/*
 * Calls the shop's rule functions directly, without a screen, on a signed-in player and compares
 * what they return with what the player then holds. The fixture's helpers prepare the state: hold
 * sets a balance, startFestival opens an event and stock places an offer in its shop. Where
 * restart comes before the checks, the amounts must have been stored and loaded again, not merely
 * changed in memory.
 */
#include "shop/ShopRules.h"

#include "shell/Purchases.h"
#include "shop/CouponRules.h"
#include "shop/EventRules.h"
#include "shop/EventStalls.h"
#include "shop/Rewards.h"
#include "state/StateTest.h"
#include "state/TextData.h"
#include "support/StepRecorder.h"
#include "text/common.h"
#include "text/shop.h"

using testing::ElementsAre;

namespace {

class ShopRules : public StateTest {
protected:
    ShopRules() {
        TextData::getInstance()->setCurrentLang(languageType::English);
        signIn();
    }

    int64_t money(MoneyType type) const { return inventory->getUserMoney(type); }
    // Adds the difference, which may be negative, so the balance becomes exactly amount: with 100
    // held, asking for 79 adds -21.
    void hold(MoneyType type, int64_t amount) { inventory->addMoney(type, amount - money(type)); }
    void startFestival(int event) { data->startTimer(SeasonalEvent::runningTimer(event), kDayMs); }
    // Events count from 1 and the shops from 0, hence event - 1. The seq is forced to 1 to agree
    // with "key1", and an offer already under that key is replaced.
    gmEventShopData stock(int event, gmEventShopData offer) {
        offer.seq = 1;
        return data->eventShop[event - 1]["key1"] = offer;
    }
};

TEST_F(ShopRules, ADealIsPaidInFullOrNotAtAll) {
    const shop::GemDeal& deal = shop::kBundleDeals[PackageCard::SmallBundle];
    const int64_t goldBefore = gold();
    const int contracts = data->getHeroCouponCnt(HeroCoupon::Premium);
    hold(MoneyType::Gem, 999);
    EXPECT_FALSE(shop::buyGemDeal(deal));
    // The balance is set afresh, so the refusal shows in the goods instead: had the call with 999
    // gems paid out too, gold would be up by 6000, not 3000.
    hold(MoneyType::Gem, 1000);
    EXPECT_TRUE(shop::buyGemDeal(deal));
    restart();
    EXPECT_EQ(money(MoneyType::Gem), 0);
    EXPECT_EQ(gold(), goldBefore + 3000);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Premium), contracts + 3);
}

TEST_F(ShopRules, MedalsBuyContractsOnlyWhenTheyPayForAll) {
    const int contracts = data->getHeroCouponCnt(HeroCoupon::Normal);
    const int premium = data->getHeroCouponCnt(HeroCoupon::Premium);
    hold(MoneyType::Medal, 420);
    EXPECT_FALSE(shop::buyMedalGoods(MedalCard::Contract, 0));
    // Refused as a whole, though one could be paid for.
    EXPECT_FALSE(shop::buyMedalGoods(MedalCard::PremiumContract, 2));
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Premium), premium);
    EXPECT_TRUE(shop::buyMedalGoods(MedalCard::Contract, 5));
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Normal), contracts + 5);
    EXPECT_TRUE(shop::buyMedalGoods(MedalCard::PremiumContract, 1));
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Premium), premium + 1);
    // The five contracts and the premium one cost 400 together. The refused calls took nothing, or
    // fewer than 20 medals would be left.
    EXPECT_EQ(money(MoneyType::Medal), 20);
}

TEST_F(ShopRules, EverySixthFreeGemBringsAnAdUnlessAdsAreRemoved) {
    std::string ads;
    for (int claim = 0; claim < 12; ++claim)
        ads += shop::countFreeGemClaim() ? 'A' : '.';
    data->setBannerRemoveFlag(true);
    // Seven claims in a row are sure to include a sixth one, wherever the counter stands, so an
    // 'A' here would mean that the flag is ignored.
    for (int claim = 0; claim < 7; ++claim)
        ads += shop::countFreeGemClaim() ? 'A' : '.';
    EXPECT_EQ(ads, ".....A.....A.......");
}

TEST_F(ShopRules, BoughtPackagesLeaveTheListAndThePremiumOneFollowsTheHeroPack) {
    using namespace PackageIndex;
    EXPECT_THAT(shop::packagesOnOffer(), ElementsAre(Starter, SecondStarter, FiveHero));
    data->setBuyPackage(FiveHero, false);
    data->setBuyPackage(Starter, false);
    EXPECT_THAT(shop::packagesOnOffer(), ElementsAre(SecondStarter, Premium));
    data->setBuyPackage(Premium, false);
    data->setBuyPackage(SecondStarter, false);
    EXPECT_THAT(shop::packagesOnOffer(), ElementsAre());

    data->startTimer(TimerId::PackageOffer, 1);
    std::vector<int> products;
    for (int package = 0; package < ListSize; ++package)
        products.push_back(shop::productOfPackage(package));
    EXPECT_THAT(products, ElementsAre(7, 6, 9, 10, 11, 12, 14, 15));
    // A timer is due at its start plus its length, so after this one millisecond the offer has
    // just run out and the starter package has its usual product.
    data->serverTime += 1;
    EXPECT_EQ(shop::productOfPackage(Starter), InappProduct::Starter);
}

TEST_F(ShopRules, WaitsAreSpelledOut) {
    // The gift countdown takes seconds and lets the minutes run past 59. The sale countdown splits
    // off whole days first: two seconds short of seven days is 6 days and 23:59:58.
    EXPECT_EQ(shop::giftCountdown(7200), "120:00");
    EXPECT_EQ(shop::saleCountdown(7 * 86400 - 2), "6day 23:59:58");
    // Milliseconds go in and a single unit comes out. Minutes are cut down (90 seconds give 1),
    // while a started hour or day counts in full: 130 minutes give 3 hours, 26 hours give 2 days.
    const std::pair<int64_t, std::string> cooldowns[] = {{30 * kSecondMs, ""},
                                                         {90 * kSecondMs, "1 " + tr(Text::MinuteUnit)},
                                                         {130 * kMinuteMs, "3 " + tr(Text::HourUnit)},
                                                         {26 * kHourMs, "2 " + tr(Text::DayUnit)}};
    for (const auto& [ms, text] : cooldowns)
        EXPECT_EQ(shop::cooldownText(ms), text);
}

TEST_F(ShopRules, OnlyThePromotionsPhraseChangesACoupon) {
    // The phrase may stand anywhere in the input, in upper or lower case, but it has to be there
    // in full.
    EXPECT_EQ(shop::couponToSend("xxSoupDay26!", "soupday26", "freesoup"), "freesoup");
    EXPECT_EQ(shop::couponToSend("SoupDay", "soupday26", "freesoup"), "SoupDay");
    EXPECT_EQ(shop::couponToSend("SoupDay", "", "freesoup"), "SoupDay");
}

TEST_F(ShopRules, ACouponGrantsOnlyWhatTheServerAcceptedAndTheGameKnows) {
    const int64_t gems = money(MoneyType::Gem);
    const size_t heroes = data->heroes.size();
    const struct {
        int state, type, value;
        std::string message;
    } answers[] = {
        {0, RewardType::Gem, 100, tr(Text::GemsReceived)},
        {-1, RewardType::Gem, 1, tr(Text::CouponNoAnswer)},
        {-2, RewardType::Gem, 1, tr(Text::CouponUnknown)},
        {-3, RewardType::Gem, 1, tr(Text::CouponUsedUp)},
        {7, RewardType::Gem, 1, ""},
        {0, RewardType::Hero, 1, tr(Text::CouponUnsupported)},
        {0, RewardType::ContractFragment, 1, tr(Text::CouponUnsupported)},
        {0, RewardType::FeverTicket, 2, ""},
        {0, RewardType::Pumpkin, 0, "호박을 받았습니다."},
        {0, RewardType::Pumpkin, 3, "호박을 받았습니다."},
    };
    // All answers are redeemed on one player, so the totals below are sums. The four refused
    // states carry 1 gem apiece, and a gain of exactly 100 shows that none was granted; the
    // pumpkins come to 0 + 3.
    for (const auto& answer : answers)
        EXPECT_EQ(shop::redeemCoupon(answer.state, answer.type, answer.value).message, answer.message);
    restart();
    EXPECT_EQ(money(MoneyType::Gem), gems + 100);
    EXPECT_EQ(data->heroes.size(), heroes);
    EXPECT_EQ(inventory->getItemCnt(ObjectId::ContractFragment), 0);
    EXPECT_EQ(inventory->getItemCnt(ObjectId::FeverTicket), 2);
    EXPECT_EQ(inventory->getItemCnt(ObjectId::Pumpkin), 3);
}

TEST_F(ShopRules, CouponPumpkinsStoreTheCollectionOnce) {
    StepRecorder rec;
    shop::redeemCoupon(0, RewardType::Pumpkin, 3);
    Lines collection;
    // A recorded write is the verb, the path and the value. Searching from position 4 skips "set
    // ", so the cut falls after the path.
    for (const std::string& line : rec.lines(StepRecorder::Write))
        if (line.starts_with("set opendlist") || line.starts_with("set newitemlist"))
            collection.push_back(line.substr(0, line.find(' ', 4)));
    EXPECT_EQ(collection, (Lines{"set opendlist/uid/opendlist", "set newitemlist/uid/newitemlist"}));
}

TEST_F(ShopRules, AnOfferNeedsItsFestivalItsStockAndItsPrice) {
    constexpr int event = SeasonalEvent::Cherry;
    stock(event, {.itemType = RewardType::ContractFragment, .itemValue = 9, .buyMax = 2, .cost = 40});
    const auto buy = [&] { return shop::buyOffer(event, data->getEventShopData(event, 1)); };
    // 79 petals cover the price of 40, so the first refusal is due to the festival. One sale then
    // leaves 39, one short, and the next try fails on the price.
    hold(MoneyType::Petal, 79);
    EXPECT_FALSE(buy());
    startFestival(event);
    EXPECT_FALSE(shop::buyOffer(event, data->getEventShopData(event, 2)));
    EXPECT_TRUE(buy());
    EXPECT_FALSE(buy());
    // The second sale leaves 60 petals. A third could be paid for but is stopped by the buyMax of
    // 2.
    hold(MoneyType::Petal, 100);
    EXPECT_TRUE(buy());
    EXPECT_FALSE(buy());
    EXPECT_EQ(money(MoneyType::Petal), 60);
    // Five fragments come with a sale, 10 after two; the itemValue of 9 plays no part.
    EXPECT_EQ(inventory->getItemCnt(ObjectId::ContractFragment), 10);
    EXPECT_EQ(database->getEventLog(event, EventLogKey::Spent), 80);
}

TEST_F(ShopRules, AStallStoresItsWholeShopAfterASaleAndHandsOutOnlyWhatStallsSell) {
    constexpr int event = SeasonalEvent::Cherry;
    startFestival(event);
    hold(MoneyType::Petal, 100);
    const int64_t goldBefore = gold();
    stock(event, {.itemType = RewardType::Gold, .itemValue = 500, .buyMax = 1, .cost = 10});
    StepRecorder rec;
    EXPECT_TRUE(shop::buyOffer(event, data->getEventShopData(event, 1)));
    Lines shopWrites;
    for (const std::string& line : rec.lines(StepRecorder::Write))
        if (line.starts_with("set eventshop") || line.starts_with("update eventshop"))
            shopWrites.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    // The sold offer is written first, then the whole shop. Updates are gathered too, so a further
    // write of either kind would break the match.
    EXPECT_EQ(shopWrites, (Lines{"set eventshop/uid/shopcherryvil/key1", "set eventshop/uid/shopcherryvil"}));
    EXPECT_EQ(gold(), goldBefore) << "gold is no stall's offer";
    EXPECT_EQ(money(MoneyType::Petal), 90);
}

TEST_F(ShopRules, OnlyShortSpanishOfferNamesTakeTheMiddleSize) {
    const std::string shortName(25, 'a');
    const std::string longName(26, 'a');
    struct Case {
        int language;
        const std::string& name;
        float size;
    };
    for (const Case& test :
         {Case{languageType::English, shortName, 15}, Case{languageType::English, longName, 15},
          Case{languageType::German, shortName, 15}, Case{languageType::Spanish, shortName, 14},
          Case{languageType::Spanish, longName, 12}}) {
        TextData::getInstance()->setCurrentLang(test.language);
        EXPECT_EQ(shop::offerNameSize(test.name), test.size) << test.language << " " << test.name.size();
    }
}

TEST_F(ShopRules, EachVillagePaysItsFourRewardsOnceAndInOrder) {
    for (int event = SeasonalEvent::Dark; event <= SeasonalEvent::Summer; ++event) {
        // The amounts are added to the log, here 950 spent. That is enough for a reward, so the 0
        // below comes from the missing festival.
        database->saveEventLog(event, 0, 950, 0);
        EXPECT_EQ(shop::claimEventReward(event), 0) << "no festival";
        startFestival(event);
        EXPECT_TRUE(data->isExistRecipe(shop::claimEventReward(event)));
        // The first reward took 400 of the 950. The 550 left fall short of the 600 for the second,
        // so the next claim gives 0 and takes nothing.
        EXPECT_EQ(shop::rewardProgress(event).spent, 550);
        EXPECT_EQ(shop::rewardProgress(event).need, 600);
        EXPECT_EQ(shop::claimEventReward(event), 0);

        // 550 + 3550 makes 4100. The second reward takes 600 and the last two 3000 together, which
        // leaves 500; with no reward left, the need is still given as 2000.
        database->saveEventLog(event, 0, 3550, 0);
        EXPECT_TRUE(data->checkSameHero(shop::claimEventReward(event)));
        EXPECT_EQ(inventory->getItemCnt(shop::claimEventReward(event)), event);
        EXPECT_TRUE(data->checkSameHero(shop::claimEventReward(event)));
        EXPECT_EQ(shop::rewardProgress(event).spent, 500);
        EXPECT_EQ(shop::rewardProgress(event).need, 2000);
        database->saveEventLog(event, 0, 9000, 0);
        EXPECT_EQ(shop::claimEventReward(event), 0);
        data->serverTime += 2 * kDayMs;
    }
}

TEST_F(ShopRules, AMadeMailIsReadBack) {
    backend::Variant::Map mail;
    GameUtil::makeMail(mail, "Enjoy!", RewardType::Ingredient, ObjectId::Pumpkin, 4);
    data->mailbox[1] = mail;
    EXPECT_TRUE(data->receiveMail(1));
    EXPECT_EQ(inventory->getItemCnt(ObjectId::Pumpkin), 4);
}

} // namespace
