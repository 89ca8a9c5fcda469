#include "shop/DozenBuyPopup.h"

#include "framework/SoundManager.h"
#include "shop/ShopRules.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

#include <algorithm>
#include <limits>

namespace {
enum Tag { TagClose = CommonPopup::kCloseTag, TagBuy = 7, TagMinus = 500, TagPlus = 501 };
constexpr Vec2 kBar{257, 132};
constexpr float kKnobTravel = 300;
constexpr Vec2 kToStepButton{200, 0};
} // namespace

bool DozenBuyPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "frame_medal_shop.png", {kBar.x, 248});
    addQuantityGauge();

    Sprite* priceBox = ui::addSprite(mainPopup, "txtbox_job_change_cost.png", {166, 60});
    const Vec2 icon{priceBox->getWidth() - 32, priceBox->getHeight() / 2};
    ui::addSprite(priceBox, ui::moneyIcon(MoneyType::Medal), ui::at(icon).scale(0.8f));
    priceLabel = ui::addLabel(priceBox, "", ui::text(22, Colors::Gold),
                              ui::at(icon.x - 30, icon.y).anchor(Anchor::Right));
    return true;
}

void DozenBuyPopup::addQuantityGauge() {
    Sprite* track = ui::addSprite(mainPopup, "gauge_amount_control_bg.png", {kBar.x, kBar.y + 10});
    countLabel = ui::addLabel(track, "", ui::text(20, Colors::Blush), {track->getWidth() / 2, 62});
    addMenuButton("button_minus.png", TagMinus, kBar - kToStepButton);
    addMenuButton("button_plus.png", TagPlus, kBar + kToStepButton);
    slider = addSlider(mainPopup, "gauge_amount_control.png", "gauge_material_button.png", kKnobTravel, kBar);
    slider->onChange = [this](int percent) {
        count = static_cast<int>(int64_t{maxCount} * percent / 100);
        setCntPriceLabel();
    };
}

void DozenBuyPopup::setBuyItemType(int type) {
    itemType = type;
    const shop::MedalGoods& goods = shop::kMedalGoods.at(type);
    ui::addSprite(mainPopup, goods.picture, ui::at(90, 246).scale(0.5f));
    ui::addLabel(mainPopup, goods.nameText, ui::caption(24).fit(300), ui::at(150, 270).anchor(Anchor::Left));
    ui::addLabel(mainPopup, goods.infoText, ui::brown(20).boxed(330, 50).aligned(HAlign::Left),
                 ui::at(150, 228).anchor(Anchor::Left));
    setOnePrice(goods.price);
}

void DozenBuyPopup::setOnePrice(int price) {
    unitPrice = price;
    const int64_t affordable = UserInventory::getInstance()->getUserMoney(MoneyType::Medal) / price;
    maxCount = static_cast<int>(std::clamp<int64_t>(affordable, 0, std::numeric_limits<int>::max() / price));
    count = std::min(maxCount, 1);
    slider->setEnabled(maxCount > 0);
    buyButton =
        addMenuButton(maxCount > 0 ? "button_eventshop_info_buy.png" : "button_eventshop_info_buy_off.png",
                      TagBuy, {400, 60}, "", ui::caption(20).boxed(154, 52));
    setCntPriceLabel();
}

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
        if (!shop::buyMedalGoods(itemType, count)) return;
        SoundManager::getInstance()->playEffectCoin();
        return close(kBought, count);
    }
}
