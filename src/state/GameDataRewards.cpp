/*
 * Pays out rewards from mail and stocks the shops of seasonal events. Mail is held as loosely
 * typed values; getMail turns one into a plain record, and receiveMail takes it from the mailbox
 * and the database before passing it to grantReward, which sorts rewards by type. setEventShopData
 * shuffles a list of candidates and turns the first few into offers that getEventShopData finds by
 * seq. Events are numbered from 1 and their arrays from 0, so the number must be validated before
 * it is used as an index.
 */
#include "state/Formulas.h"
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

using backend::Variant;

namespace {

constexpr size_t kMaxMailBytes = 255;
// Must not exceed the number of rows in offerCandidates, since setEventShopData takes that many
// without checking the size.
constexpr int kEventOfferCount = 4;
constexpr int kEventStatueGrade = 3;

/// Something that an event's shop may offer.
struct gmRandEventItem {
    int itemType;
    int itemValue;
    int buyMax;
    int cost;
};

// The fields are type, amount, purchase limit and cost, so the first row offers 30 gems at a cost
// of 40, up to three times.
std::vector<gmRandEventItem> offerCandidates(int event) {
    // The amount of 0 is filled in by makeOffer, once it is known which ingredient is offered. The
    // Dark event lists this row twice and has no fever ticket.
    constexpr gmRandEventItem kIngredient{RewardType::Ingredient, 0, 2, 80};
    constexpr gmRandEventItem kFeverTicket{RewardType::FeverTicket, 1, 1, 100};
    return {
        {RewardType::Gem, 30, 3, 40},
        {RewardType::Gem, 100, 1, 100},
        {RewardType::GreaterTotem, 1, 1, 200},
        {RewardType::PremiumContract, 1, 1, 250},
        kIngredient,
        event == SeasonalEvent::Dark ? kIngredient : kFeverTicket,
        {RewardType::EtcItem, 1, 1, 200},
        {RewardType::ContractFragment, 5, 1, 200},
    };
}

gmEventShopData makeOffer(const GameData& data, int seq, const gmRandEventItem& item) {
    gmEventShopData offer{.seq = seq,
                          .itemType = item.itemType,
                          .itemValue = item.itemValue,
                          .buyMax = item.buyMax,
                          .cost = item.cost};
    // Gems, greater totems and premium contracts need no object id and pass through unchanged.
    switch (item.itemType) {
    case RewardType::Ingredient:
        // Drawn before the amount, which depends on the grade of the ingredient that came up.
        offer.itemId = data.getRandomIngredient(true);
        offer.itemValue = eventOfferIngredientCount(catalog::ingredient(offer.itemId).grade());
        break;
    case RewardType::EtcItem: offer.itemId = ObjectId::statue(kEventStatueGrade); break;
    case RewardType::FeverTicket: offer.itemId = ObjectId::FeverTicket; break;
    case RewardType::ContractFragment: offer.itemId = ObjectId::ContractFragment; break;
    }
    return offer;
}

// A missing field or one of another type reads as 0, so a malformed mail still yields a usable
// record.
int wholeNumber(const Variant& value) {
    return value.is_int64() ? value.int_value() : 0;
}

/// Never cuts a character in two.
std::string shortened(const std::string& text) {
    size_t length = std::min(text.size(), kMaxMailBytes);
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If a three-byte character fills
    // bytes 254 to 256 of a longer text, the length steps back from 255 to 254 and the character
    // is left out whole. Text within the limit skips the loop, which also avoids reading past its
    // end.
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}

/// Whether a reward that names an object names one of the right kind.
bool namesItsObject(int rewardType, int id) {
    // Both tests are needed: the prefix rejects an object of the wrong kind, the catalog an id of
    // the right kind that does not exist.
    const auto isA = [id](ObjectIdPrefix kind) {
        return prefixOf(id) == kind && catalog::object(id).exists();
    };
    switch (rewardType) {
    case RewardType::Hero: return isA(ObjectIdPrefix::Hero);
    case RewardType::EtcItem: return isA(ObjectIdPrefix::EtcItem);
    case RewardType::Ingredient: return isA(ObjectIdPrefix::Ingredient);
    // The remaining types ignore the id or use a fixed one, so whatever the mail says there does
    // not matter.
    default: return true;
    }
}

} // namespace

gmMailData GameData::getMail(int id) const {
    const StateGuard guard;
    const auto found = mailbox.find(id);
    if (found == mailbox.end()) return {};
    const Variant& mail = found->second;
    return {id, wholeNumber(mail["rewardType"]), wholeNumber(mail["rewardId"]),
            wholeNumber(mail["rewardValue"]), shortened(mail["mailText"].string_value())};
}

std::vector<gmMailData> GameData::getMails() const {
    std::vector<gmMailData> mails;
    for (const auto& [id, mail] : mailbox)
        mails.push_back(getMail(id));
    return mails;
}

bool GameData::receiveMail(int id) {
    const StateGuard guard;
    // Read before the extraction, after which the mailbox no longer knows the id.
    const gmMailData mail = getMail(id);
    // Taking the mail out first means a second call with the same id finds nothing to pay. The
    // extracted node keeps the contents alive for removeMail below.
    const auto received = mailbox.extract(id);
    if (!received) return false;
    UserDatabase::getInstance()->removeMail(received.mapped());
    return grantReward(mail.rewardType, mail.rewardId, mail.rewardValue);
}

bool GameData::grantReward(int rewardType, int id, int count) {
    // Checked before anything is changed, so a refused reward leaves the player's data as it was.
    if (!namesItsObject(rewardType, id)) return false;
    UserInventory* inventory = UserInventory::getInstance();
    switch (rewardType) {
    case RewardType::Gold: inventory->addMoney(MoneyType::Gold, count); break;
    case RewardType::Gem: inventory->addMoney(MoneyType::Gem, count); break;
    case RewardType::Medal: inventory->addMoney(MoneyType::Medal, count); break;
    case RewardType::ContestTicket: inventory->addMoney(MoneyType::ContestTicket, count); break;
    case RewardType::Contract: addHeroCoupon(HeroCoupon::Normal, count); break;
    case RewardType::PremiumContract: addHeroCoupon(HeroCoupon::Premium, count); break;
    case RewardType::Hero: addHeroById(id); break;
    case RewardType::RemoveBanner: removeBannerByCoupon(); break;
    case RewardType::EtcItem:
        inventory->addItem(id, count);
        UserDatabase::getInstance()->saveDataDb2(SharedRecord::EtcItems);
        break;
    case RewardType::Ingredient: inventory->addItem(id, count); break;
    case RewardType::FeverTicket: inventory->addItem(ObjectId::FeverTicket, count); break;
    case RewardType::ContractFragment: inventory->addItem(ObjectId::ContractFragment, count); break;
    case RewardType::SignOut: logOutReplaceTitle(); break;
    default: return false;
    }
    return true;
}

const std::vector<eventGoalData>& GameData::getEventGoals(int event) const {
    // A static empty list gives the returned reference something lasting to point to when the
    // event is not valid.
    static const std::vector<eventGoalData> none;
    return SeasonalEvent::isValid(event) ? eventGoals[event - 1] : none;
}

void GameData::setEventShopData(int event) {
    if (!SeasonalEvent::isValid(event)) return;
    const StateGuard guard;
    std::vector<gmRandEventItem> candidates = offerCandidates(event);
    // Laid out by the clock's second, apart from the game's draws.
    GameRandom::shuffleSeeded(candidates, static_cast<uint32_t>(GameUtil::getCurrentTimeSecond()));

    auto& shop = eventShop[event - 1];
    shop.clear();
    // Offers are numbered from 1 and candidates from 0, so offer 1 comes from candidates[0].
    for (int seq = 1; seq <= kEventOfferCount; ++seq)
        shop[eventOfferKey(seq)] = makeOffer(*this, seq, candidates[seq - 1]);
    UserDatabase::getInstance()->saveDataDb2(SharedRecord::EventShop, event);
}

gmEventShopData GameData::getEventShopData(int event, int index) const {
    const StateGuard guard;
    if (SeasonalEvent::isValid(event)) {
        const auto& shop = eventShop[event - 1];
        if (const auto offer = shop.find(eventOfferKey(index)); offer != shop.end()) return offer->second;
    }
    // A seq of -1 marks that there is no such offer. Real offers start at 1, so callers can test
    // for it.
    return {.seq = -1};
}
