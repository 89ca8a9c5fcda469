/*
 * Presents a single event offer and carries out the trade. It is built in two steps: init makes
 * the frame, the stock box and the purse, and setItemShopData, which needs them, fills in the
 * offer and adds the cost and the button. A successful trade shows the gain on the parent node and
 * closes with kBought, so the opener can tell it from a plain close.
 */
#include "shop/DarkVilBuyPopup.h"

#include "framework/Effects.h"
#include "framework/Formatting.h"
#include "framework/SoundManager.h"
#include "goals/BoxOpenPopup.h"
#include "shop/EventRules.h"
#include "shop/EventStalls.h"
#include "shop/Rewards.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/shop.h"

namespace {
enum Tag { TagClose = CommonPopup::kCloseTag, TagBuy = 1 };
constexpr int kGainZ = 10;
} // namespace

bool DarkVilBuyPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "frame_eventshop_info.png", {305, 236});
    addStock();
    shop::addEventPurse(mainPopup, event, ui::at(frameSize().width / 2, frameSize().height + 60).z(1));
    return true;
}

void DarkVilBuyPopup::setItemShopData(int index, Vec2 position) {
    // The popup keeps its own copy of the offer; the labels, the trade and the gain all work from
    // it.
    offer = GameData::getInstance()->getEventShopData(event, index);
    effectPosition = position;

    ui::add(mainPopup, GameUtil::getEventItemIcon(offer), {100, 230});
    ui::addLabel(mainPopup, GameUtil::getEventItemText(offer.itemType, offer.itemId),
                 ui::onPicture(22, Colors::White), {305, 256});
    ui::addLabel(mainPopup, GameUtil::getEventItemDesc(offer), ui::caption(18).boxed(440, 80).spaced(8),
                 {frameSize().width / 2, 150});
    stockLabel->setString(std::to_string(offer.buyCur) + "/" + std::to_string(offer.buyMax));
    addCost();
    // The choice of picture only changes the look. The button can be pressed either way, and
    // buyOffer decides again at the press.
    addMenuButton(shop::canBuyOffer(event, offer) ? "button_eventshop_info_buy.png"
                                                  : "button_eventshop_info_buy_off.png",
                  TagBuy, {388, 60}, Text::TradeOffer);
}

void DarkVilBuyPopup::addStock() {
    Sprite* box = ui::addSprite(mainPopup, "txtbox_eventshop_info_stock.png", {305, 206});
    const float middle = box->getHeight() / 2;
    ui::addLabel(box, Text::OfferBought, ui::caption(18), ui::at(10, middle).anchor(Anchor::Left));
    stockLabel =
        ui::addLabel(box, "1/5", ui::caption(18), ui::at(box->getWidth() - 10, middle).anchor(Anchor::Right));
}

void DarkVilBuyPopup::addCost() {
    Sprite* box = ui::addSprite(mainPopup, "txtbox_job_change_cost.png", {160, 60});
    const float middle = box->getHeight() / 2;
    ui::addLabel(box, Text::Cost, ui::caption(22), ui::at(20, middle).anchor(Anchor::Left));
    // The price is placed from the coin, 30 to its left and 3 higher, which brings it back to the
    // middle line. In a box 200 wide and 40 high the coin sits at (170, 17) and the price ends at
    // (140, 20).
    const Vec2 coin{box->getWidth() - 30, middle - 3};
    shop::addEventCoin(box, event, coin);
    ui::addLabel(box, formatText("%s", GameUtil::long2comma(offer.cost)), ui::onPicture(22),
                 ui::at(coin + Vec2{-30, 3}).anchor(Anchor::Right));
}

void DarkVilBuyPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == TagClose) return close();
    // A refused trade leaves the popup open and shows no gain.
    if (item->getTag() != TagBuy || !shop::buyOffer(event, offer)) return;
    // Comes before close because showGain needs the parent, which the popup has only while it is
    // attached.
    showGain();
    close(kBought);
}

void DarkVilBuyPopup::showGain() {
    // The gain is added to the parent, not to this popup, so that it can go on after the popup has
    // closed.
    Node* stall = getParent();
    // effectPosition is a screen point, while a place counts from the parent's origin, hence the
    // conversion.
    const ui::Place place = ui::at(stall->convertToNodeSpace(effectPosition)).z(kGainZ);
    switch (offer.itemType) {
    case RewardType::GreaterTotem: shop::openTotemBox(stall, delegate, kGainZ, BoxType::EventShop, 1); break;
    case RewardType::Gem:
        ui::addGain(stall, GainKind::Gem, offer.itemValue, place);
        SoundManager::getInstance()->playEffectCoin();
        break;
    case RewardType::Contract: ui::addGain(stall, GainKind::Contract, offer.itemValue, place); break;
    case RewardType::PremiumContract:
        ui::addGain(stall, GainKind::PremiumContract, offer.itemValue, place);
        break;
    case RewardType::EtcItem:
    case RewardType::Ingredient:
    // These three types take their picture from the offer's itemId. Contract fragments below use a
    // fixed id instead, and a type without a case shows no gain.
    case RewardType::FeverTicket: ui::addItemGain(stall, offer.itemId, offer.itemValue, place); break;
    case RewardType::ContractFragment:
        ui::addItemGain(stall, ObjectId::ContractFragment, offer.itemValue, place);
        break;
    }
}
