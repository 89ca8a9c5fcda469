/*
 * Checks how a reward is named, drawn and granted, each by its type. Icons are judged by the text
 * of their badge, and grants by the change in the signed-in player's coupons and items. Several
 * types ignore the count they are given, so the cases use counts that would show it.
 */
#include "shop/Rewards.h"
#include "contest/ResultRules.h"
#include "state/StateTest.h"
#include "support/ScreenTest.h"

namespace {

class Rewards : public ScreenTest {
protected:
    /// What the icon's badge reads; empty without one.
    static std::string badgeOf(Node* icon) {
        // If the icon holds several labels, the last one walked wins. The icon must not be null,
        // which is why a missing icon is compared with nullptr directly.
        std::string text;
        icon->walk([&](Node& part) {
            if (const auto* label = dynamic_cast<Label*>(&part)) text = label->getString();
        });
        return text;
    }
};

TEST_F(Rewards, AMailsGiftHasANameAndACountWhereItCan) {
    const struct {
        int type, id, count;
        std::string name, badge;
    } cases[] = {
        {RewardType::Gold, 0, 250, "Gold", "250"},
        {RewardType::Hero, 10050001, 0, tr(10050001), "1"},
        {RewardType::Hero, 10059999, 1, "", ""},
        {RewardType::FeverTicket, 0, 2, "Fever Ticket", "2"},
        {RewardType::RemoveBanner, 0, 1, "No banner", ""},
        {RewardType::Pumpkin, 0, 1, "", ""},
    };
    // A hero with a count of 0 still reads "1", and an unknown hero id gives neither name nor
    // badge. A banner removal has a name but no number.
    for (const auto& [type, id, count, name, badge] : cases) {
        EXPECT_EQ(GameUtil::getEventItemText(type, id), name) << type;
        EXPECT_EQ(badgeOf(GameUtil::getMailItemIcon(type, id, count, true)), badge) << type;
    }
}

TEST_F(Rewards, OnlyWhatAStallSellsHasAnOffersIconAndDescription) {
    const gmEventShopData tomatoes{.itemType = RewardType::Ingredient, .itemValue = 30, .itemId = 10000107};
    EXPECT_EQ(badgeOf(GameUtil::getEventItemIcon(tomatoes)), "30");
    EXPECT_EQ(GameUtil::getEventItemDesc(tomatoes), "Tomato, 30 to the sack.");
    EXPECT_EQ(badgeOf(GameUtil::getEventItemIcon({.itemType = RewardType::GreaterTotem, .itemValue = 1})),
              "");
    EXPECT_EQ(GameUtil::getEventItemIcon({.itemType = RewardType::Medal}), nullptr);
    EXPECT_EQ(GameUtil::getEventItemDesc({.itemType = RewardType::Medal}), "");
}

using ContestRewards = StateTest;

TEST_F(ContestRewards, CouponsComeOneAtATimeAndFragmentsFiveWhateverTheCount) {
    signIn();
    const int coupons = data->getHeroCouponCnt(HeroCoupon::Normal);
    // The count of 3 is ignored and one coupon is added.
    contest::addReward({.type = RewardType::Contract, .count = 3});
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Normal), coupons + 1);
    for (const auto& [type, id, count] :
         {std::tuple{RewardType::ContractFragment, ObjectId::ContractFragment, 9},
          {RewardType::Statue4Fragment, ObjectId::Statue4Fragment, 1}}) {
        // Counts of 9 and 1 both end at 5, so neither more nor fewer than five fragments are
        // given.
        contest::addReward({.type = type, .count = count, .itemId = id});
        EXPECT_EQ(inventory->getItemCnt(id), 5) << type;
    }
}

} // namespace
