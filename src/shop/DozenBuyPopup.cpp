/*
 * Lets the player pick how many of one item to buy with medals, and buys them. init builds the
 * frame, the slider and the price box; setBuyItemType must follow it, because it fills in the
 * item, works out the affordable maximum and adds the buy button. Dragging the slider and tapping
 * the step buttons both change count, and setCntPriceLabel then brings the bar, the captions and
 * the total into line with it.
 */
#include "shop/DozenBuyPopup.h"

#include "framework/SoundManager.h"
#include "shop/ShopRules.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"
#include "village/LabelSizes.h"

#include <algorithm>
#include <limits>

namespace {
enum Tag { TagClose = CommonPopup::kCloseTag, TagBuy = 7, TagMinus = 500, TagPlus = 501 };
constexpr float kTrackY = 156;
/// The bar, the knob and the step buttons stand this far below the middle of the track.
constexpr float kBarDrop = 10;
constexpr float kKnobTravel = 300;
constexpr Vec2 kToStepButton{200, 0};
constexpr Color kPriceColor{185, 124, 16};
} // namespace

bool DozenBuyPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "frame_medal_shop.png", {frameSize().width / 2, 200});
    addQuantityGauge();

    Sprite* priceBox = ui::addSprite(mainPopup, "txtbox_job_change_cost.png", {166, 60});
    auto* icon = create<Sprite>(ui::moneyIcon(MoneyType::Medal));
    const Vec2 iconAt{priceBox->getWidth() - icon->getWidth() / 2 - 10, priceBox->getHeight() / 2};
    ui::add(priceBox, icon, ui::at(iconAt).scale(0.8f));
    // Anchored at its right edge, so a longer price grows to the left, away from the medal icon.
    priceLabel = ui::addLabel(priceBox, "0", ui::text(22, kPriceColor),
                              ui::at(iconAt.x - 30, iconAt.y).anchor(Anchor::Right));
    return true;
}

void DozenBuyPopup::addQuantityGauge() {
    const Vec2 trackAt{frameSize().width / 2, kTrackY};
    const Vec2 bar = trackAt - Vec2{0, kBarDrop};
    Sprite* track = ui::addSprite(mainPopup, "gauge_amount_control_bg.png", trackAt);
    countLabel = ui::addLabel(track, tr(Text::PieceCount, 0), ui::text(20, Colors::Blush),
                              {track->getWidth() / 2, 40});
    addMenuButton("button_minus.png", TagMinus, bar - kToStepButton);
    addMenuButton("button_plus.png", TagPlus, bar + kToStepButton);
    slider = addSlider(mainPopup, "gauge_amount_control.png", "gauge_material_button.png", kKnobTravel, bar);
    slider->onChange = [this](int percent) {
        // The product is taken in 64 bits, because maxCount times 100 can exceed an int. The
        // result rounds down: 50 percent of 7 is 3.
        count = static_cast<int>(int64_t{maxCount} * percent / 100);
        setCntPriceLabel();
    };
}

void DozenBuyPopup::setBuyItemType(int type) {
    // Any other type sells as the accessory box, but has no name or description of its own.
    const bool named = type >= 0 && type < std::ssize(shop::kMedalGoods);
    // Keeps the index into kMedalGoods valid whatever type was passed, and is also the type that
    // the purchase uses.
    itemType = type == MedalCard::Contract || type == MedalCard::PremiumContract ? type : MedalCard::TotemBox;
    const shop::MedalGoods& goods = shop::kMedalGoods[itemType];
    ui::addSprite(mainPopup, goods.picture, ui::at(90, 250).scale(0.5f));
    setOnePrice(goods.price);
    // The price, the limit and the buy button are set up by now, so an item without a name can
    // still be bought.
    if (!named) return;
    ui::addLabel(mainPopup, goods.nameText, ui::caption(village::sizeInGermanOrSpanish(22, 24)),
                 ui::at(160, 270).anchor(Anchor::Left));
    ui::addLabel(mainPopup, goods.infoText, ui::brown(village::sizeInGermanOrSpanish(17, 20)),
                 ui::at(150, 230).anchor(Anchor::Left));
}

// Needs the slider from init and a price above zero, since it divides by it.
void DozenBuyPopup::setOnePrice(int price) {
    unitPrice = price;
    const int64_t affordable = UserInventory::getInstance()->getUserMoney(MoneyType::Medal) / price;
    // The upper limit keeps count * unitPrice within an int. At a price of 10 it is 214748364
    // pieces, which cost 2147483640.
    maxCount = static_cast<int>(std::clamp<int64_t>(affordable, 0, std::numeric_limits<int>::max() / price));
    // Starts with one piece, or with none if the medals do not pay for one.
    count = std::min(maxCount, 1);
    slider->setEnabled(maxCount > 0);
    // Made here and not in init because its picture depends on maxCount. It must exist before
    // setCntPriceLabel writes its caption.
    buyButton =
        addMenuButton(maxCount > 0 ? "button_eventshop_info_buy.png" : "button_eventshop_info_buy_off.png",
                      TagBuy, {400, 60}, tr(Text::BuyCount, 0),
                      ui::brown(village::sizeInSpanish(18, 20)).outlined(Colors::Blush).boxed(180, 100));
    setCntPriceLabel();
}

// A drag of the slider ends here as well, so this sets only the bar. stepCount moves the slider
// itself with setPercent.
void DozenBuyPopup::setCntPriceLabel() {
    slider->setBarPercent(ui::percentOf(count, maxCount));
    ui::setCaption(buyButton, maxCount > 0 ? tr(Text::BuyCount, count) : tr(Text::TooFewMedals));
    countLabel->setString(tr(Text::PieceCount, count));
    priceLabel->setString(std::to_string(count * unitPrice));
}

void DozenBuyPopup::stepCount(int step) {
    count = shop::stepQuantity(count, step, maxCount);
    slider->setPercent(ui::percentOf(count, maxCount));
    setCntPriceLabel();
}

void DozenBuyPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return close();
    case TagMinus: return stepCount(-1);
    case TagPlus: return stepCount(1);
    case TagBuy:
        // If the purchase is refused, the popup stays open with the chosen number and reports
        // nothing.
        if (!shop::buyMedalGoods(itemType, count)) return;
        SoundManager::getInstance()->playEffectCoin();
        return close(kBought, count);
    }
}
