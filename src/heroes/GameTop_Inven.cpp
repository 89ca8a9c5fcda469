#include "heroes/GameTop_Inven.h"

#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/GameTop_Inven_TargetSelect.h"
#include "heroes/HeroWidgets.h"
#include "heroes/ItemCard.h"
#include "heroes/SaleRules.h"
#include "heroes/TotemRules.h"
#include "state/Catalog.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"
#include "text/restaurant.h"

namespace {

/// The sell button is 400 for goods and for a totem alike; the entry's category tells them apart.
enum Tag { TagSell = 400, TagEquip, TagUse, TagCombine };
constexpr int kTotemSaleConfirmed = 308;
constexpr int kPickerTag = 404;
constexpr int kPopupZ = 2;

// In the frame's space, which is 628 points wide. The slider's bar runs 300 points, from 230 before the
// middle.
constexpr float kMiddle = 628 / 2;
constexpr float kActionY = 64;
constexpr float kSliderTravel = 300;
constexpr Vec2 kSliderPlace{kMiddle - 230 + kSliderTravel / 2, 48};
constexpr Vec2 kGoodsSellButton{490, 64};
constexpr float kTotemButtonOffset = 130;

constexpr const char* kSellButton = "button_sell.png";
constexpr const char* kGreenButton = "button_town_wanted_reward.png";
constexpr Color kGreenOutline{53, 118, 26};

} // namespace

bool GameTop_Inven::init() {
    if (!GameTopLayer::init()) return false;
    addFrame("popup_m_02.png");
    const Size frame = content->getContentSize();
    const TextData* texts = TextData::getInstance();
    ui::addLabel(content, Text::ItemPanelTitle,
                 ui::title().sized(texts->isSpanish() || texts->isGerman() ? 20 : 24).fit(360),
                 {frame.width / 2, frame.height - 34});

    Sprite* paper =
        ui::addSprite(content, itemCard::kPaper, ui::at(frame.width / 2, 14).anchor(Anchor::Bottom));
    itemCard::addHeader(paper);
    card = ui::addGroup(content);
    actionMenu = ui::addMenu(content);
    saleLayer = ui::addGroup(content);
    addSaleLayer();
    return true;
}

void GameTop_Inven::addSaleLayer() {
    ui::addSprite(saleLayer, "gauge_material_sell_bg.png", ui::at(kSliderPlace.x, 32).anchor(Anchor::Bottom));
    ui::addSprite(saleLayer, ui::moneyIcon(MoneyType::Gold), ui::at(kMiddle, 75).scale(0.6f));
    proceedsLabel =
        ui::addLabel(saleLayer, "", ui::light(20).fit(124), ui::at(kMiddle - 20, 75).anchor(Anchor::Right));
    slider = addSlider(saleLayer, "gauge_material_sell.png", "gauge_material_button.png", kSliderTravel,
                       kSliderPlace);
    slider->onChange = [this](int percent) {
        saleCount = saleRules::unitsAt(heldCount, percent);
        showSaleCount();
    };
}

void GameTop_Inven::setInfo(int newEntry, int newCategory) {
    entry = newEntry;
    category = newCategory;
    card->removeAllChildren();
    actionMenu->removeAllChildren();
    saleLayer->setVisible(category == InvenCategory::Ingredients || category == InvenCategory::Dishes);

    UserInventory* inventory = UserInventory::getInstance();
    if (category == InvenCategory::Totems) {
        if (const invenItem* totem = inventory->getInvenTotem(entry)) showTotem(*totem);
        return;
    }
    heldCount = inventory->getItemCnt(entry);
    showObject(entry, entry == ObjectId::BasicIngredient ? "-" : tr(Text::PieceCount, heldCount));
    if (category == InvenCategory::Others)
        showOtherItem();
    else
        showGoods();
}

void GameTop_Inven::showGoods() {
    if (category == InvenCategory::Ingredients)
        itemCard::addSource(card, GameUtil::getIngredientSource(entry), {190, 260},
                            TextData::getInstance()->isSpanish() ? 18 : 20);
    sellButton =
        ui::addButton(actionMenu, kSellButton, ui::at(kGoodsSellButton).tag(TagSell), menuCallback());
    ui::addCaption(sellButton, "", ui::text(20, Colors::Blush).boxed(150, 100), {2, 0});
    slider->setPercent(0);
    slider->setEnabled(entry != ObjectId::BasicIngredient);
    saleCount = 0;
    showSaleCount();
}

void GameTop_Inven::showSaleCount() {
    if (!sellButton) return;
    const bool forSale = entry != ObjectId::BasicIngredient;
    ui::setCaption(sellButton, forSale ? tr(Text::SellUnits, saleCount) : tr(Text::NeverForSale));
    proceedsLabel->setString(forSale ? std::to_string(saleCount * saleRules::unitPrice(entry)) : "");
}

void GameTop_Inven::showTotem(const invenItem& totem) {
    const catalog::Totem record = catalog::totem(totem.id);
    showObject(totem.id, record.target() == totemTarget::Hero ? Text::HeroesTab : Text::Kitchen);
    itemCard::addDetail(card, heroUi::abilityLine(totem), {200, 260},
                        TextData::getInstance()->isSpanish() ? 16 : 20);
    addAction(kGreenButton, TagEquip, kMiddle - kTotemButtonOffset, Text::EquipTotem, kGreenOutline);
    addAction(kSellButton, TagSell, kMiddle + kTotemButtonOffset, Text::SellItems, Colors::Brick);
}

void GameTop_Inven::showObject(int objectId, const ui::Words& kindOrCount) {
    ui::addIcon(card, objectId, {144, 290});
    itemCard::addName(card, objectId, {195, 290}, TextData::getInstance()->isEnglish() ? 18 : 20);
    itemCard::addKind(card, kindOrCount, {458, 304}, 20);
    if (const int description = catalog::object(objectId).getInt("disc"))
        itemCard::addDescription(card, description, {{95, 144}, Anchor::BottomLeft, {440, 80}, 20, 8});
}

void GameTop_Inven::showOtherItem() {
    if (saleRules::canCombine(entry))
        addAction(kGreenButton, TagCombine, kMiddle, Text::CombineFragments, kGreenOutline);
    if (entry != ObjectId::FeverTicket) return;
    if (GameData::getInstance()->feverActive)
        ui::addLabel(card, Text::FeverRunning, ui::onPicture(24).outlined(Colors::Brick),
                     {kMiddle, kActionY});
    else
        addAction(kGreenButton, TagUse, kMiddle, Text::Use, kGreenOutline);
}

MenuItem* GameTop_Inven::addAction(const char* picture, int tag, float x, const ui::Words& caption,
                                   Color outline) {
    MenuItem* button = ui::addButton(actionMenu, picture, ui::at(x, kActionY).tag(tag), menuCallback());
    ui::addCaption(button, caption, ui::onPicture(24).outlined(outline).fit(button->getWidth() - 32));
    return button;
}

void GameTop_Inven::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagSell: return category == InvenCategory::Totems ? askToSellTotem() : sellGoods();
    case TagEquip: return chooseWearer();
    case TagUse: return useFeverTicket();
    case TagCombine:
        if (saleRules::combine(entry)) finish(InvenPanelCode::Combined);
        return;
    case kClosed: return finish(InvenPanelCode::Closed);
    }
}

void GameTop_Inven::sellGoods() {
    saleRules::sellGoods(entry, saleCount);
    SoundManager::getInstance()->playEffectCoin();
    if (delegate) delegate->GameTopCallback(InvenPanelCode::GoodsSold, this);
    setInfo(entry, category);
}

void GameTop_Inven::askToSellTotem() {
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    ui::addLabel(dialog->mainPopup, Text::SellTotemQuestion, ui::brown(24).outlined(Colors::Blush).fit(440),
                 {257, 215});
    Label* proceeds = ui::addLabel(
        dialog->mainPopup, tr(Text::SaleProceeds, GameUtil::long2comma(saleRules::priceOfTotems({entry}))),
        ui::text(24, Colors::Maroon), {252, 150});
    // The medal follows the price, 14 points after it and 2 lower.
    const Rect price = proceeds->getBoundingBox();
    ui::addSprite(dialog->mainPopup, ui::moneyIcon(MoneyType::Medal),
                  ui::at(price.maxX() + 14, proceeds->getPositionY() - 2).scale(0.5f));
    dialog->addButton(kTotemSaleConfirmed, DialogButtonStyle::Confirm, Text::Buy);
}

void GameTop_Inven::chooseWearer() {
    const invenItem* totem = UserInventory::getInstance()->getInvenTotem(entry);
    // A totem for anyone else has nobody to go to.
    if (!totem || (totem->target != totemTarget::Hero && totem->target != totemTarget::Chef)) return;
    auto* picker = ui::open<GameTop_Inven_TargetSelect>(this, this, kPopupZ);
    picker->setTag(kPickerTag);
    picker->setScrollType(totem->target);
    setTouchEnabled(false);
}

void GameTop_Inven::useFeverTicket() {
    UserInventory* inventory = UserInventory::getInstance();
    if (inventory->getItemCnt(ObjectId::FeverTicket) < 1) return;
    // A fever may have begun since the button was drawn.
    if (GameData::getInstance()->feverActive) return setInfo(entry, category);
    inventory->removeItem(ObjectId::FeverTicket, 1);
    finish(InvenPanelCode::FeverTicketUsed);
}

void GameTop_Inven::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    case kTotemSaleConfirmed:
        if (saleRules::sellTotem(entry)) finish(InvenPanelCode::TotemGone);
        return;
    case HeroPopupCode::HeroChosen:
    case HeroPopupCode::ChefChosen: return putOn(value);
    }
}

void GameTop_Inven::putOn(int wearer) {
    if (!totemRules::canEquip(entry, wearer)) return; // The picker stays for another choice.
    const int target = UserInventory::getInstance()->getInvenTotem(entry)->target;
    hideLayer(false); // The picker goes with it.
    totemRules::putOn(entry, wearer);
    if (delegate) delegate->GameTopCallback(InvenPanelCode::TotemGone, this);
    totemRules::refreshWearer(wearer, target);
}

void GameTop_Inven::finish(int code) {
    hideLayer(false);
    if (delegate) delegate->GameTopCallback(code, this);
}

void GameTop_Inven::setTouchEnabled(bool on) {
    GameTopLayer::setTouchEnabled(on);
    if (actionMenu) actionMenu->setEnabled(on);
}

void GameTop_Inven::hideLayer(bool animated) {
    GameTopLayer::hideLayer(animated);
    heroUi::removePopups(this);
}
