/*
 * Answers names, icons and stall descriptions from one table, kLooks, with a row for each reward
 * type. lookOf picks the row, makeIcon draws it for mails and stalls alike, and the public
 * functions add the count badge. A type without a row gets an empty one, whose zeros and nulls
 * become an empty string or no icon. Only the fever ticket and the ingredient have branches of
 * their own, both in the stall functions. Apart from the table, openTotemBox sets up a totem popup
 * and puts it on its parent.
 */
#include "shop/Rewards.h"

#include "framework/Icons.h"
#include "goals/BoxOpenPopup.h"
#include "state/Catalog.h"
#include "state/Records.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/rewards.h"

namespace {

/// In place of a text or an object: the one that the reward's own id names.
constexpr int kItsId = -1;
constexpr int kDescriptionOffset = 1000;

// Zero or null means that the reward has no such thing, so a row may leave out its last fields.
// kItsId is -1 to stay apart from that 0.
struct RewardLook {
    int type = 0;
    int name = 0;                  ///< A text id.
    const char* picture = nullptr; ///< With an object as well, that one's icon leans on the picture.
    int object = 0;
    int offerText = 0; ///< Only for what the festival stalls sell.
    bool offerShowsCount = false;
};

// The values follow the field order of RewardLook, so a skipped field in the middle needs its 0 or
// nullptr: the Gem row writes object 0 to reach its offer text. Ingredient is the one row with
// both a picture and an object.
constexpr RewardLook kLooks[] = {
    {RewardType::Gold, Text::RewardGold, "icon_topui_01.png"},
    {RewardType::Gem, Text::RewardGems, "icon_topui_03.png", 0, Text::OfferGemsInfo, true},
    {RewardType::Medal, Text::RewardMedals, "icon_topui_02.png"},
    {RewardType::Contract, Text::Contract, "icon_contract01.png"},
    {RewardType::PremiumContract, Text::PremiumContract, "icon_contract02.png", 0, Text::OfferContractInfo},
    {RewardType::LesserTotem, Text::RewardLesserTotem},
    {RewardType::GreaterTotem, Text::RewardGreaterTotem, "icon_sanctuary_01.png", 0, Text::OfferTotemInfo},
    {RewardType::Recipe, kItsId},
    {RewardType::Hero, kItsId, nullptr, kItsId},
    {RewardType::RemoveBanner, Text::RewardNoBanner},
    {RewardType::EtcItem, kItsId, nullptr, kItsId, Text::OfferStatueInfo},
    {RewardType::Ingredient, Text::RewardIngredients, "icon_sanctuary_03.png", kItsId,
     Text::OfferIngredientInfo, true},
    {RewardType::FeverTicket, ObjectId::FeverTicket, nullptr, ObjectId::FeverTicket,
     ObjectId::FeverTicket + kDescriptionOffset},
    {RewardType::ContractFragment, ObjectId::ContractFragment, nullptr, ObjectId::ContractFragment,
     ObjectId::ContractFragment + kDescriptionOffset, true},
    {RewardType::ContestTicket, Text::RewardContestTickets, "icon_ct_ticket.png"},
    {RewardType::SignOut, Text::RewardSignOut},
};

// Returns a copy, so a caller may change the row for its own use without touching the table.
RewardLook lookOf(int rewardType) {
    for (const RewardLook& look : kLooks)
        if (look.type == rewardType) return look;
    return {};
}

Sprite* makeIcon(const RewardLook& look, int id) {
    // A mail comes from outside, so its id may be anything.
    const int object = look.object == kItsId ? id : look.object;
    // An id that the catalogue does not hold leaves this null. A row with a picture then still
    // shows the picture, and a row without one gives no icon.
    Sprite* objectIcon = catalog::object(object).exists() ? GameUtil::getGameIcon(object) : nullptr;
    if (!look.picture) return objectIcon;

    auto* icon = create<Sprite>(look.picture);
    ui::add(icon, objectIcon, ui::centerOf(icon, {20, -10}).scale(0.5f));
    return icon;
}

} // namespace

namespace GameUtil {

// The number within the kind is dropped: all heroes give the hero prefix with number 1, and all
// ingredients give BasicIngredient.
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
    const int name = lookOf(rewardType).name;
    // Recipe, Hero and EtcItem are named by the reward's id, which is looked up first so that an
    // unknown one gives an empty name.
    if (name == kItsId) return TextData::getInstance()->hasText(id) ? tr(id) : "";
    return name != 0 ? tr(name) : "";
}

Sprite* getMailItemIcon(int rewardType, int id, int count, bool withBackground) {
    Sprite* base = withBackground ? create<Sprite>("icon_bg.png") : create<Sprite>();
    // The badge goes on the icon and not on the base, so a reward that has no icon shows no number
    // either.
    if (Sprite* icon = ui::add(base, makeIcon(lookOf(rewardType), id), ui::centerOf(base)))
        ui::addCountBadge(icon, count == 0 ? 1 : count);
    return base;
}

Sprite* getEventItemIcon(const gmEventShopData& offer) {
    RewardLook look = lookOf(offer.itemType);
    // A stall's ticket offer shows the object that it names, where a mail shows the fever ticket.
    if (offer.itemType == RewardType::FeverTicket) look.object = kItsId;
    // A non-zero offerText is what marks a type as sold at a stall. Gold and Hero have none, so an
    // offer of them gives null although makeIcon could draw them.
    Sprite* icon = look.offerText != 0 ? makeIcon(look, offer.itemId) : nullptr;
    if (icon && look.offerShowsCount) ui::addCountBadge(icon, offer.itemValue);
    return icon;
}

std::string getEventItemDesc(const gmEventShopData& offer) {
    const int text = lookOf(offer.itemType).offerText;
    // This is the only offer text that takes arguments: the ingredient's name, then the amount.
    if (offer.itemType == RewardType::Ingredient) return tr(text, tr(offer.itemId), offer.itemValue);
    return text != 0 ? tr(text) : "";
}

void makeMail(backend::Variant::Map& mail, const std::string& text, int rewardType, int rewardId,
              int rewardValue) {
    // Starts the map afresh, which drops whatever it held before the optional keys are added.
    mail = {{"mailText", text}};
    if (rewardType != rewardId) mail["rewardType"] = rewardType;
    if (rewardId != 0) mail["rewardId"] = rewardId;
    if (rewardValue != 0) mail["rewardValue"] = rewardValue;
}

} // namespace GameUtil

namespace shop {

// Returns null, with nothing added to `parent`, when the popup cannot be created. The type and
// count are set before addChild, so the box is filled by the time it joins the scene.
BoxOpenPopup* openTotemBox(Node* parent, CommonPopupDelegate* delegate, int z, BoxType type, int count) {
    auto* box = create<BoxOpenPopup>();
    if (!box) return nullptr;
    box->showBackLayer();
    box->delegate = delegate;
    box->setBoxType(type, count);
    parent->addChild(box, z);
    return box;
}

} // namespace shop
