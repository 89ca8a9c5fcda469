#pragma once

#include "framework/CommonPopup.h"

struct gmVillageData;

/// The village screen: the lots as a grid of cards above a bar of buttons. Its popups report a
/// VillagePopupCode.
class VillageLayer : public CommonLayer, public CommonPopupDelegate {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    bool onBackKey() override;
    void popupCallback(int code, int value) override;

    /// Plays the village's part of the tutorial, if it is due.
    void checkTutorial();
    void bannerRemoved();

private:
    // The frame (VillageLayer.cpp)
    void addBackground();
    void setTopUI();
    void setBottomUI();
    MenuCallback menuCallback();
    void menuButtonClicked(MenuItem* item);
    void unlockBountyButton();
    /// Puts up the production badges and the buttons' marks.
    void checkEventSec(float);
    void showScreen(GameState screen);
    void setMoneyLabel();
    void popupClosed();
    void spotlightTapped();
    void spotlight(Vec2 target);

    // The lots (VillageLayerLots.cpp)
    void setScrollLayer();
    /// Rebuilds the grid; with `effect`, the last lot appears in a puff.
    void setBuilding(bool effect);
    /// Where the first card lies before the grid is scrolled.
    static Vec2 firstLotOnScreen();
    void initBuildingPanel(Node* card);
    Node* cardOf(int lot) const { return scrollLayer->contentLayer->getChildByTag(lot); }
    static int64_t getLandOpenPrice(int lotCount);
    void addReward(int lot, int type);
    void cardTapped(Node* card, Vec2 point);
    void lotTapped(Node* card, const gmVillageData& lot);
    void collect(Node* card);
    void buyNextLot();
    void addBuilding(int lot, int type);

    /// Opens a popup and waits for it with the touch off.
    template <class Popup>
    Popup* openPopup() {
        setTouchEnabled(false);
        return ui::open<Popup>(this, this, kPopupZ);
    }
    /// A popup made to report here, set up by `bind` and only then put up. Null when it could not be made.
    template <class Popup, class Bind>
    Popup* openBound(Bind&& bind) {
        auto* popup = create<Popup>();
        if (!popup) return nullptr;
        popup->delegate = this;
        popup->showBackLayer();
        bind(*popup);
        addChild(popup, kPopupZ);
        return popup;
    }
    /// A building's popup, bound to its lot before it is put up.
    template <class Popup>
    Popup* openLotPopup(int lot) {
        return openBound<Popup>([lot](Popup& popup) { popup.setBuildingId(lot); });
    }

    static constexpr int kPopupZ = 10;

    ScrollLayer* scrollLayer = nullptr;
    Menu* bottomMenu = nullptr;
    Menu* topMenu = nullptr;
    int selectedLot = 0; ///< The lot whose building is being chosen.
};
