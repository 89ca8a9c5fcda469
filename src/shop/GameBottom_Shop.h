#pragma once

#include "framework/TabStrip.h"
#include "restaurant/GameBottomLayer.h"

#include <array>

class InfomationPopup;
enum class GainKind;

/// The shop tab: four pages of cards, each rebuilt whenever it is opened.
class GameBottom_Shop : public GameBottomLayer, public CommonPopupDelegate, public VideoAdsDelegate {
public:
    bool init() override;
    /// Always on the gems page.
    void showLayer() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;
    void videoAdsCallback(bool rewarded) override;

private:
    void setUI();
    void setState(int page);
    void setContents(int page);
    void updateSec();
    ScrollLayer* listOf(int page) const;
    /// Null while the page has not been built.
    Node* cardOf(int page, int tag) const;

    // GameBottom_ShopPurchases.cpp
    void cardTapped(int tag);
    void gemCardTapped(int tag);
    void packageCardTapped(int tag);
    void askForQuantity(int card);
    void askForGold(int card);
    void askForVideo();
    void askForBundle(int card);
    void askForFeverPack();
    void takeFreeGem();
    void takeCrossPromoGems();
    void startVideo();
    void videoAdsCallbackCallback(bool rewarded);
    void buyGold(int card);
    void buyBundle(int card);
    void medalGoodsBought(int count);
    void giveGems(int card, int gems);
    void startGiftWait(int card);
    void showGain(int page, int card, GainKind kind, int amount);
    /// Neither the panel nor the restaurant takes touches until `resumeTouches`.
    void suspendTouches();
    void resumeTouches();

    TabStrip tabs;
    std::array<ScrollLayer*, 4> pageScroll{};
    int currentPage = 0; ///< A ShopPage, once the panel has been shown.
    int buyItemType = 0; ///< The MedalCard whose quantity is being chosen.
};
