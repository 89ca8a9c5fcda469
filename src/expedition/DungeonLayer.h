#pragma once

#include "framework/CommonLayer.h"
#include "state/Records.h"

class Dungeons;
class GainItemPopup;
class MapPopup;
class PartyInfoPopup;

/// The dungeon screen: a list of expedition slots, below them the lock row that sells the next one.
class DungeonLayer : public CommonLayer,
                     public DungeonDelegate,
                     public CommonPopupDelegate,
                     public VideoAdsDelegate {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override;

    void dungeonCallback(int type, int dungeonNum) override;
    void popupCallback(int code, int value) override;
    void videoAdsCallback(bool rewarded) override;

    // For the in-game scene

    void checkTutorial();
    void resetHeroStat();
    /// Credits the time away, at the next frame.
    void returnToforeground();
    void showCollectAllButton();
    void bannerRemoved();

    /// Null when there is no such slot.
    Dungeons* getSlot(int dungeonNum) const;
    void bringBagAll();

private:
    static constexpr float kRowPitch = 292;
    static constexpr int kPopupZ = 2;
    static constexpr int kLockIconTag = 9;

    std::vector<Dungeons*> slots() const;
    void tellMoneyChanged();
    void showScreen(GameState screen);

    // DungeonLayer.cpp: the layout
    void addBackground();
    void setScrollLayer();
    void setDungeon();
    void sizeList();
    Dungeons* addSlotRow(const gmDungeonData& record, int index);
    Vec2 rowCorner(int index) const;
    static Rect getDungeonRect(Vec2 rowPosition);
    void setTopUI();
    void setBottomUI();
    void addSideButton(bool mirrored, int tag, const char* icon, int caption);
    void startDungeonBattle();
    void menuButtonClicked(MenuItem* item);
    void returnToforegroundCallback();

    // DungeonLayerResults.cpp: what slots and popups report, and the tutorial
    PartyInfoPopup* openPartyPopup(int dungeonNum);
    MapPopup* openMapPopup(int dungeonNum);
    void listLoot(const std::vector<invenItem>& loot);
    void revealRecipes();
    void fillParty(Dungeons& slot);
    void partyChanged(Dungeons& slot);
    void stageChosen(Dungeons& slot);
    void offerVideoChest(int dungeonNum);
    void watchChestVideo(Dungeons& slot);
    void videoAdsCallbackCallback(bool rewarded);
    void takeTouchBack();
    void showSpotlight(Vec2 target, int code);
    void talkFinished();
    void spotlightTapped(int code);
    void deliverFirstBag();

    // DungeonLayerPurchases.cpp
    void offerSlot();
    void buySlot();
    void addDungeonParty();
    void openBuyGetBagAllPopup();
    void buyBringAll();
    void makemDungeonInvenAll(int count, int id, int grade);

    ScrollLayer* scrollLayer = nullptr;
    Sprite* lockRow = nullptr; ///< Tagged one above the last slot; null or hidden with eight slots.
    Menu* topMenu = nullptr;
    Menu* bottomMenu = nullptr;
    MenuItem* bringAllButton = nullptr;
    GainItemPopup* gainedItems = nullptr;
    Handle<Node> recipeReveal;
    /// All bags together, for bring-all.
    std::vector<invenItem> mDungeonInvenAll;
};
