/*
 * Runs the shop panel: horizontal card lists, one per tab, with the chosen one rebuilt as it
 * opens. A tab click goes through setState, which records the page, selects the tab and refills
 * the list, while a tap on a card hands its tag to cardTapped. A timer of one second keeps the
 * waits on the two timed gem cards current while their page is chosen.
 */
#include "shop/GameBottom_Shop.h"

#include "framework/Ui.h"
#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "state/TextData.h"
#include "text/shop.h"

namespace {
constexpr int kCloseTag = 0;
constexpr Rect kListView{10, 135, 590, 360};
} // namespace

bool GameBottom_Shop::init() {
    if (!GameBottomLayer::init()) return false;
    setUI();
    addCloseButton(kCloseTag);
    // The gold page is first drawn when it is shown.
    for (int page : {ShopPage::Medals, ShopPage::Gems, ShopPage::Packages})
        shop::fillShopPage(listOf(page), page);
    schedule("updateSec", 1, [this](float) { updateSec(); });
    return true;
}

void GameBottom_Shop::setUI() {
    const float captionSize = ui::sizeIn(22, {{languageType::Japanese, 18}, {languageType::German, 16}});
    tabs = addTabs({Text::ShopMedalsTab, Text::ShopGoldTab, Text::ShopGemsTab, Text::ShopPacksTab},
                   ShopPage::Medals, captionSize);
    // A list's index is its page minus ShopPage::Medals, so the tab texts above must keep the
    // order of ShopPage.
    for (int index = 0; index < ShopPage::Count; ++index) {
        pageScroll[index] = addList(
            listBox, kListView, [this](Node* card, Vec2) { cardTapped(card->getTag()); },
            ScrollDirection::Horizontal);
        pageScroll[index]->setVisible(false); // until its tab is chosen
        tabs.setPage(index, pageScroll[index]);
    }
}

void GameBottom_Shop::showLayer() {
    GameBottomLayer::showLayer();
    setState(ShopPage::Gems);
}

void GameBottom_Shop::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    // Tested before the tabs, so no ShopPage may share the close tag's value of 0.
    if (tag == kCloseTag) return report(GameBottomCode::Closed);
    if (tag >= ShopPage::Medals && tag < ShopPage::Medals + ShopPage::Count) setState(tag);
}

void GameBottom_Shop::setState(int page) {
    // Must be set before setContents, whose closing updateSec reads it to decide whether the gift
    // waits are drawn.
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
