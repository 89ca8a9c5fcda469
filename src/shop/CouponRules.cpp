#include "shop/CouponRules.h"

#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

#include <algorithm>
#include <cctype>

namespace shop {
namespace {

/// The game server's answers.
enum State { Accepted = 0, NoAnswer = -1, UnknownCode = -2, AlreadyUsed = -3 };

CouponOutcome giveMoney(MoneyType money, int amount, int text) {
    UserInventory::getInstance()->addMoney(money, amount);
    return {.message = tr(text), .coinSound = money != MoneyType::ContestTicket};
}

CouponOutcome giveContracts(int kind, int count) {
    GameData::getInstance()->addHeroCoupon(kind, count);
    return {.message = tr(Text::CouponContracts), .coinSound = true};
}

CouponOutcome givePumpkins(int count) {
    if (count > 0 && UserInventory::getInstance()->addItem(ObjectId::Pumpkin, count)) {
        GameData* data = GameData::getInstance();
        data->newRecipeIds.clear();
        data->checkMakableFood();
        UserDatabase::getInstance()->saveCollection();
    }
    return {.message = "호박을 받았습니다."};
}

CouponOutcome grant(int type, int value) {
    GameData* data = GameData::getInstance();
    switch (type) {
    case RewardType::Gold: return giveMoney(MoneyType::Gold, value, Text::CouponGold);
    case RewardType::Gem: return giveMoney(MoneyType::Gem, value, Text::GemsReceived);
    case RewardType::Medal: return giveMoney(MoneyType::Medal, value, Text::CouponMedals);
    case RewardType::ContestTicket: return giveMoney(MoneyType::ContestTicket, value, Text::CouponTickets);
    case RewardType::Contract: return giveContracts(HeroCoupon::Normal, value);
    case RewardType::PremiumContract: return giveContracts(HeroCoupon::Premium, value);
    case RewardType::Pumpkin: return givePumpkins(value);
    case RewardType::RemoveBanner: data->removeBannerByCoupon(); return {.message = tr(Text::CouponNoBanner)};
    case RewardType::FeverTicket: UserInventory::getInstance()->addItem(ObjectId::FeverTicket, value); return {};
    case RewardType::WipeProgress: data->wipeProgress(); return {.wiped = true};
    case RewardType::SignOut: data->logOutReplaceTitle(); return {};
    default: return {.message = tr(Text::CouponUnsupported)};
    }
}

} // namespace

std::string couponToSend(const std::string& typed, const std::string& trigger, const std::string& code) {
    std::string lower = typed;
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return !trigger.empty() && lower.find(trigger) != std::string::npos ? code : typed;
}

CouponOutcome redeemCoupon(int state, int type, int value) {
    switch (state) {
    case Accepted: return grant(type, value);
    case NoAnswer: return {.message = tr(Text::CouponNoAnswer)};
    case UnknownCode: return {.message = tr(Text::CouponUnknown)};
    case AlreadyUsed: return {.message = tr(Text::CouponUsedUp)};
    default: return {};
    }
}

} // namespace shop
