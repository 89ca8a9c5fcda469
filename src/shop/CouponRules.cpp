/*
 * Chooses the code to send and turns the server's answer into a reward or a message. redeemCoupon
 * lets only an accepted code reach grant, which treats pumpkins and the wipe by themselves and
 * passes the table's types to GameData. Sound, message and the change of scene are only described
 * in the CouponOutcome; the caller carries them out.
 */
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

/// A reward that a coupon grants just as a mail does.
struct PlainReward {
    int type;
    int text; ///< 0 for no message.
    bool coinSound = false;
};
constexpr PlainReward kPlainRewards[] = {
    {RewardType::Gold, Text::CouponGold, true},
    {RewardType::Gem, Text::GemsReceived, true},
    {RewardType::Medal, Text::CouponMedals, true},
    {RewardType::Contract, Text::CouponContracts, true},
    {RewardType::PremiumContract, Text::CouponContracts, true},
    {RewardType::RemoveBanner, Text::CouponNoBanner},
    {RewardType::ContestTicket, Text::CouponTickets},
    {RewardType::FeverTicket, 0},
    {RewardType::SignOut, 0},
};

CouponOutcome givePumpkins(int count) {
    // The collection is stored once, after the dishes that pumpkins make possible are known.
    if (count > 0 &&
        UserInventory::getInstance()->insertItem({.id = ObjectId::Pumpkin, .cnt = count, .grade = 1}, true)) {
        GameData* data = GameData::getInstance();
        data->newRecipeIds.clear();
        data->checkMakableFood();
        UserDatabase::getInstance()->saveCollection();
    }
    return {.message = "호박을 받았습니다."};
}

CouponOutcome grant(int type, int value) {
    GameData* data = GameData::getInstance();
    // Pumpkins and the wipe are not in the table, so they must be caught before the search, which
    // would call them unsupported.
    if (type == RewardType::Pumpkin) return givePumpkins(value);
    if (type == RewardType::WipeProgress) {
        data->wipeProgress();
        return {.wiped = true};
    }
    const auto reward = std::ranges::find(kPlainRewards, type, &PlainReward::type);
    // A type missing from the table grants nothing and only yields the message.
    if (reward == std::end(kPlainRewards)) return {.message = tr(Text::CouponUnsupported)};
    data->grantReward(type, 0, value);
    // A text of 0 gives an empty message: a fever ticket is granted without words or sound.
    return {.message = reward->text != 0 ? tr(reward->text) : "", .coinSound = reward->coinSound};
}

} // namespace

std::string couponToSend(const std::string& typed, const std::string& trigger, const std::string& code) {
    std::string lower = typed;
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // the bytes of non-English text can be in a plain char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // With the trigger "spring", typing "MySPRING" sends the promotion's code; without a match the
    // text goes out as typed, not lower-cased. The test for an empty trigger is needed because an
    // empty string is found in every text.
    return !trigger.empty() && lower.find(trigger) != std::string::npos ? code : typed;
}

CouponOutcome redeemCoupon(int state, int type, int value) {
    switch (state) {
    case Accepted: return grant(type, value);
    case NoAnswer: return {.message = tr(Text::CouponNoAnswer)};
    case UnknownCode: return {.message = tr(Text::CouponUnknown)};
    case AlreadyUsed: return {.message = tr(Text::CouponUsedUp)};
    // An unlisted state gives an empty outcome: no message, no sound and no wipe.
    default: return {};
    }
}

} // namespace shop
