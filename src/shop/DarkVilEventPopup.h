#pragma once

#include "framework/CommonPopup.h"

#include <array>

/// The merchant's stall of the event village where the truck stands: its package and costumes, and during its
/// festival the goals and the offers. Reports Closed when it closes, and also after a costume was bought.
class DarkVilEventPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;
    void onTouchEnded(const Touch& touch) override;

    /// Names the stall after the village.
    void setShopState(int village);
    /// The merchant explains the first festival, once.
    void checkFirstEventDialogue();

private:
    enum Tab { GoodsTab, GoalsTab, OffersTab, TabCount };
    enum Tag { TagClose = kCloseTag, TagFirstTab = 3, TagRewardsInfo = 8, TagGoalsInfo = 9 };

    void setState(int tab);
    void openTab(int tab);
    void explainLockedTab();
    void showGoalsHelp();
    void setEventCoinCnt();

    // The goods. Card 0 is the package, and the costumes follow.
    void addGoodsPage(Node* page);
    void refreshGoods();
    void setItemPanel(Node* card, int index);
    bool getBuyFlag(int index) const;
    int costumeOf(int index) const;
    void goodsCardTapped(int index);
    void addBuyCostumePopup(int index);
    void buyCostume(int dressId);

    // DarkVilEventPopupFestival.cpp
    void addGoalsPage(Node* page);
    void addOffersPage(Node* page);
    void addRewardArea(Node* page);
    void refreshOffers();
    void refreshRewardArea();
    void goalsPageTapped(Vec2 point);
    void offersPageTapped(Vec2 point);
    void getReward();

    int village = SeasonalEvent::Dark;
    TabStrip tabs;
    std::array<Node*, TabCount> pages{};
    ScrollLayer* goodsList = nullptr;
    Label* coinCounter = nullptr;
    // Null unless the village's festival ran when the popup opened.
    ProgressTimer* rewardGauge = nullptr;
    Label* rewardLabel = nullptr;
    Node* rewardIcon = nullptr;
};
