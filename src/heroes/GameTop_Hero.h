#pragma once

#include "framework/CommonPopup.h"
#include "heroes/EnhanceRules.h"
#include "heroes/HeroCodes.h"
#include "restaurant/GameTopLayer.h"

#include <array>

/// The panel that shows one hero on three pages: info, upgrades and totems. Reports a HeroPanelCode. With a
/// select button (see GameTopLayer) it serves once, and leaves the tree when it is closed.
class GameTop_Hero : public GameTopLayer, public CommonPopupDelegate {
public:
    enum Page { InfoPage, EnhancePage, TotemPage, PageCount };

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void hideLayer(bool animated) override;
    void popupCallback(int code, int value) override;

    /// The open page stays open.
    void setSelectedHero(int seq);
    int getHeroSeq() const { return heroSeq; }
    void setState(int page) { tabs.select(page); }
    void setContents(int page);

private:
    // GameTop_Hero.cpp
    /// Null while the panel shows nobody.
    gmHeroData* hero() const;
    void addTabs();
    void addLockToggle();
    void toggleLock();
    /// A button on a page, which is as deaf as the panel.
    MenuItem* addPageButton(Menu* pageMenu, const ui::ButtonLook& look, const ui::Place& place,
                            std::function<void()> onTap);
    void report(int code);
    void showWeapon();

    // GameTop_HeroInfo.cpp
    void addInfoPage(Node* page);
    void fillInfoPage(const gmHeroData& shown);
    void addJob(const gmHeroData& shown);
    bool explainPassive(ShortInfoPopup& tooltip, Vec2 location) const;
    void setHeroButton();
    void askToFire();
    void fire();

    // GameTop_HeroEnhance.cpp
    void addEnhancePage(Node* page);
    void setEnhanceState(EnhanceKind kind);
    void setEnhancePanel(EnhanceKind kind);
    void setEnhanceInfo();
    void setEnhanceButton(const char* picture, float x, int steps);
    void upgrade(int steps);
    void buyPendingSteps(int chosenWeapon);

    // GameTop_HeroTotems.cpp
    void addTotemPage(Node* page);
    void fillTotemSlots(const gmHeroData& shown);
    void fillTotemBonuses();
    void slotTapped(int tag);
    void totemCallback(int code, int totemSeq);

    int heroSeq = 0;
    /// The info page is out of date; it is made anew at the next change of page.
    bool statsChanged = false;
    int weaponShown = 0;

    TabStrip tabs;
    std::array<Node*, PageCount> pageContents{};
    Label* titleLabel = nullptr;
    Handle<Label> nameLabel; ///< The hero's name on the info page.
    MenuItemToggle* lockToggle = nullptr;

    ScrollLayer* statsList = nullptr;
    Menu* fireMenu = nullptr;

    EnhanceKind enhanceKind = EnhanceKind::Level;
    TabStrip kindIcons;
    int pendingSteps = 0;

    ScrollLayer* totemList = nullptr;
    Handle<CommonPopup> totemPicker;
};
