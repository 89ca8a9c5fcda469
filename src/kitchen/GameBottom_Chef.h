#pragma once

#include "restaurant/GameBottomLayer.h"

class Chef;

/// The kitchen tab: the chefs at their stoves, and a place for the next one. A tap opens an idle chef's cook
/// panel and hurries a busy one.
class GameBottom_Chef : public GameBottomLayer,
                        public GameBottomDelegate,
                        public CommonPopupDelegate,
                        public ChefDelegate {
public:
    static constexpr int kCookPanelTag = 100;

    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    /// Takes the cook panel and the hire offer with it.
    void hideLayer() override;
    /// From the cook panel.
    void GameBottomCallback(int type, int value) override;
    /// From the hire offer.
    void popupCallback(int code, int value) override;
    void ChefCallback(int foodId) override;

    /// Lets every chef catch up on the time spent in the background.
    void loadData();
    void openCookingPopup(int chefTag);
    void pauseSound();
    void resumeSound();
    // The chefs take no notice of a fever.
    void startFever() {}
    void endFever() {}

    /// Where a chef's feet are. Places count from 1, row by row.
    static Vec2 getChefPosition(int place);
    /// The place at a point of the sliding layer, or 0.
    static int getChefSelect(Vec2 point);

private:
    void setChef();
    Chef* addChef(int chefNum);
    void placeHireIcon();
    void offerHire();
    void hire();
    void takeTouchBack();

    std::vector<Chef*> chefs;
    Sprite* hireIcon = nullptr;
    Handle<Node> hireOffer;
};
