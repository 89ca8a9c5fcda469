#include "shop/GameBottom_Shop.h"

#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "text/shop.h"

namespace {
constexpr int kCloseTag = 0;
constexpr Rect kListView{10, 135, 590, 360};
constexpr std::array<int, ShopPage::Count> kTabTexts{Text::ShopMedalsTab, Text::ShopGoldTab,
                                                     Text::ShopGemsTab, Text::ShopPacksTab};
} // namespace

bool GameBottom_Shop::init() {
    if (!GameBottomLayer::init()) return false;
    setUI();
    ui::addButton(buttonMenu, "button_close.png",
                  ui::at(winSize().width - 35, winSize().height / 2 - 53).tag(kCloseTag), menuCallback());
    schedule("updateSec", 1, [this](float) { updateSec(); });
    return true;
}

void GameBottom_Shop::setUI() {
    setButton(ShopPage::Medals, ShopPage::Packages);
    for (int index = 0; index < ShopPage::Count; ++index) {
        pageScroll[index] = addList(
            listBox, kListView, [this](Node* card, Vec2) { cardTapped(card->getTag()); },
            ScrollDirection::Horizontal);
        auto* tab = tabMenu->getChildByTag<MenuItem>(ShopPage::Medals + index);
        ui::addCaption(tab, kTabTexts[index], ui::onPicture(22));
        tabs.add(tab);
        tabs.setPage(index, pageScroll[index]);
    }
}

void GameBottom_Shop::showLayer() {
    GameBottomLayer::showLayer();
    setState(ShopPage::Gems);
}

void GameBottom_Shop::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return report(GameBottomCode::Closed);
    setState(item->getTag());
}

void GameBottom_Shop::setState(int page) {
    currentPage = page;
    tabs.select(page - ShopPage::Medals);
    setContents(page);
}

void GameBottom_Shop::setContents(int page) {
    shop::fillShopPage(listOf(page), page);
    updateSec();
}

void GameBottom_Shop::updateSec() {
    if (currentPage != ShopPage::Gems) return;
    for (int card : {GemCard::Free, GemCard::Video})
        shop::showGiftWait(cardOf(ShopPage::Gems, card), shop::secondsLeft(shop::kTimedGifts[card].timer));
}

ScrollLayer* GameBottom_Shop::listOf(int page) const {
    return pageScroll.at(page - ShopPage::Medals);
}

Node* GameBottom_Shop::cardOf(int page, int tag) const {
    return listOf(page)->contentLayer->getChildByTag(tag);
}
