/*
 * Turns a reward code and an object id into a name, an icon, a stall description or a stored mail.
 * Mail icons and stall icons share makeRewardIcon, which builds the bare picture; the functions
 * that call it add the count badge and the background. Each switch lists its own codes, so a new
 * reward type has to be added to every one that should know it. Until then it falls to the
 * default: an empty string or a null icon.
 */
#include "shop/RewardTypes.h"

#include "framework/Icons.h"
#include "state/ObjectIds.h"
#include "state/Records.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/shop.h"

namespace GameUtil {
namespace {

/// An item's description is the text this far above its id.
constexpr int kItemInfoOffset = 1000;

// The basket is the parent and the ingredient hangs on it at half size, so moving or scaling the
// returned sprite carries both.
Sprite* makeIngredientBasket(int ingredientId) {
    auto* basket = create<Sprite>("icon_sanctuary_03.png");
    ui::addIcon(basket, ingredientId, ui::centerOf(basket, {20, -10}).scale(0.5f));
    return basket;
}

// Fixed pictures ignore `id`; only Hero, EtcItem and Ingredient are drawn from it. LesserTotem,
// Recipe, RemoveBanner and SignOut have a name in getEventItemText but no case here, so they give
// null.
Sprite* makeRewardIcon(int rewardType, int id) {
    switch (rewardType) {
    case RewardType::Gold: return create<Sprite>(ui::moneyIcon(MoneyType::Gold));
    case RewardType::Gem: return create<Sprite>(ui::moneyIcon(MoneyType::Gem));
    case RewardType::Medal: return create<Sprite>(ui::moneyIcon(MoneyType::Medal));
    case RewardType::Contract: return create<Sprite>("icon_contract01.png");
    case RewardType::PremiumContract: return create<Sprite>("icon_contract02.png");
    case RewardType::GreaterTotem: return create<Sprite>("icon_sanctuary_01.png");
    case RewardType::ContestTicket: return create<Sprite>("icon_ct_ticket.png");
    case RewardType::Hero:
    case RewardType::EtcItem: return getGameIcon(id);
    case RewardType::Ingredient: return makeIngredientBasket(id);
    case RewardType::FeverTicket: return getGameIcon(ObjectId::FeverTicket);
    case RewardType::ContractFragment: return getGameIcon(ObjectId::ContractFragment);
    default: return nullptr;
    }
}

} // namespace

// An ingredient answers with one fixed id. The other kinds keep their prefix and take number 1, so
// every hero id gives the same result.
int getItemType(int id) {
    switch (const ObjectIdPrefix kind = prefixOf(id)) {
    case ObjectIdPrefix::Ingredient: return ObjectId::BasicIngredient;
    case ObjectIdPrefix::Food:
    case ObjectIdPrefix::Hero:
    case ObjectIdPrefix::Totem:
    case ObjectIdPrefix::Reveal:
    case ObjectIdPrefix::EtcItem: return makeObjectId(kind, 1);
    default: return 0;
    }
}

std::string getEventItemText(int rewardType, int id) {
    switch (rewardType) {
    case RewardType::Gold: return tr(Text::RewardGold);
    case RewardType::Gem: return tr(Text::RewardGems);
    case RewardType::Medal: return tr(Text::RewardMedals);
    case RewardType::Contract: return tr(Text::Contract);
    case RewardType::PremiumContract: return tr(Text::PremiumContract);
    case RewardType::LesserTotem: return tr(Text::RewardLesserTotem);
    case RewardType::GreaterTotem: return tr(Text::RewardGreaterTotem);
    // For these three the object's id doubles as the id of its name text.
    case RewardType::Recipe:
    case RewardType::Hero:
    case RewardType::EtcItem: return tr(id);
    case RewardType::RemoveBanner: return tr(Text::RewardNoBanner);
    case RewardType::Ingredient: return tr(Text::RewardIngredients);
    case RewardType::FeverTicket: return tr(ObjectId::FeverTicket);
    case RewardType::ContractFragment: return tr(ObjectId::ContractFragment);
    case RewardType::ContestTicket: return tr(Text::RewardContestTicket);
    case RewardType::SignOut: return tr(Text::RewardSignOut);
    default: return "";
    }
}

Sprite* getMailItemIcon(int rewardType, int id, int count, bool withBackground) {
    Sprite* base = withBackground ? create<Sprite>("icon_bg.png") : create<Sprite>();
    // A reward without an icon skips the badge too. A count of 0 is shown as 1; other counts pass
    // unchanged.
    if (Sprite* icon = makeRewardIcon(rewardType, id))
        ui::addCountBadge(ui::add(base, icon, ui::centerOf(base)), count == 0 ? 1 : count);
    return base;
}

Sprite* getEventItemIcon(const gmEventShopData& offer) {
    switch (offer.itemType) {
    case RewardType::PremiumContract:
    case RewardType::GreaterTotem:
    case RewardType::EtcItem:
    case RewardType::FeverTicket: return makeRewardIcon(offer.itemType, offer.itemId);
    // These are sold by amount, so itemValue 50 puts 50 on the badge; the group above shows no
    // number. A type added here also needs a case in makeRewardIcon, or the badge would be put on
    // a null sprite.
    case RewardType::Gem:
    case RewardType::Ingredient:
    case RewardType::ContractFragment: {
        Sprite* icon = makeRewardIcon(offer.itemType, offer.itemId);
        ui::addCountBadge(icon, offer.itemValue);
        return icon;
    }
    default: return nullptr;
    }
}

std::string getEventItemDesc(const gmEventShopData& offer) {
    switch (offer.itemType) {
    case RewardType::Gem: return tr(Text::OfferGemsInfo);
    case RewardType::PremiumContract: return tr(Text::OfferContractInfo);
    case RewardType::GreaterTotem: return tr(Text::OfferTotemInfo);
    case RewardType::EtcItem: return tr(Text::OfferStatueInfo);
    case RewardType::Ingredient: return tr(Text::OfferIngredientInfo, tr(offer.itemId), offer.itemValue);
    // The ticket and the fragment are fixed objects, so their text comes from that object and not
    // from offer.itemId.
    case RewardType::FeverTicket: return tr(ObjectId::FeverTicket + kItemInfoOffset);
    case RewardType::ContractFragment: return tr(ObjectId::ContractFragment + kItemInfoOffset);
    default: return "";
    }
}

void makeMail(backend::Variant::Map& mail, const std::string& text, int rewardType, int rewardId,
              int rewardValue) {
    // The assignment replaces the whole map, so keys from an earlier use are gone. The optional
    // keys must therefore be added after it.
    mail = {{"mailText", text}};
    if (rewardType != rewardId) mail["rewardType"] = rewardType;
    if (rewardId != 0) mail["rewardId"] = rewardId;
    if (rewardValue != 0) mail["rewardValue"] = rewardValue;
}

} // namespace GameUtil
