#pragma once

#include "framework/CommonPopup.h"
#include "framework/FollowAction.h"
#include "restaurant/RestaurantCodes.h"

#include <array>

class ActiveObject_Items;
class Animals;
class GameBottomLayer;
class GameBottom_Chef;
class GameBottom_Hero;
enum class VideoSlot;

/// The restaurant screen: the truck on its street, the buttons round it, and the four bottom panels.
/// Whatever it opens switches its touch off, and the result that comes back switches it on again.
/// See docs/restaurant.md.
class GameLayer : public CommonLayer,
                  public CommonPopupDelegate,
                  public GameBottomDelegate,
                  public CustomerDelegate,
                  public FollowAction,
                  public VideoAdsDelegate {
public:
    // The frame (GameLayer.cpp)

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    /// Switches the menus, the quest banner and the event check too. A hidden screen stays off.
    void setTouchEnabled(bool on) override;
    /// The same while a panel has something open: the bottom menu stays usable.
    void setTouchEnabledKeepingTabs(bool on);
    void setTouchBottomEnabled(bool on);
    /// Slides in a BottomPanel and marks its tab.
    void setBotStat(int index);
    int getBotStat() const { return bottomState; }
    /// The view in which the street takes the place of the bottom panels.
    void setShowTopScreen(bool shown);
    bool isFullScreen() const { return fullScreen; }
    GameBottom_Chef* kitchen() const;
    /// Presents new things, holding the screen's touch meanwhile.
    void reveal(const std::vector<int>& objectIds, int z);
    void returnToforeground();

    // Input (GameLayerTouch.cpp)

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override;

    // Buttons and labels (GameLayerHud.cpp)

    void menuButtonClicked(MenuItem* item);
    /// The money bar, the level and the name.
    void setMoneyLabel();
    /// After a purchase.
    void reloadTopUI(bool bannerRemoved);

    // Results (GameLayerResults.cpp)

    /// By PopupCallbackCode and GameLayerPopupCode.
    void popupCallback(int code, int value) override;
    /// By GameBottomCode.
    void GameBottomCallback(int type, int value) override;

    // The rest of what others call

    /// Plays the restaurant's part of the current tutorial step.
    void checkTutorial();
    /// By CustomerCode.
    void customerCallback(Customer* visitor, int code) override;
    void videoAdsCallback(bool rewarded) override;
    /// Once a second while touch is on: the end of an event, new marks, the quest banner, the balloon.
    void checkEventSchedule(float dt);
    /// Brings out the host of a village whose event may be started.
    void checkEventPeriod();
    /// Spreads the fireflies out anew.
    void setFlyCoord();

private:
    // GameLayer.cpp
    void addStreet();
    bool addBottomPanels();
    void openForBusiness();
    void showScreenArrow();
    void showQuestBanner();
    void hideQuestBanner();
    void liftWorld(float y);
    void returnToforegroundCallback();
    GameBottom_Hero* heroPanel() const;
    /// The screen's touch and the open panel's together.
    void setAllTouch(bool on);
    template <class Popup>
    Popup* openPopup(int z) {
        setAllTouch(false);
        return ui::open<Popup>(this, this, z);
    }

    // GameLayerTouch.cpp
    bool isOnStreet(const Touch& touch) const;
    bool tapBalloon(Vec2 worldPoint);
    bool tapGroundItem(Vec2 worldPoint);
    bool tapCritter(Vec2 streetPoint);
    void tapLandmark(Vec2 streetPoint);

    // GameLayerHud.cpp
    void setTopUI();
    MenuItem* addTopButton(int tag, const ui::ButtonLook& look, Vec2 place);
    void setBottomMenu();
    void addTabButton(int panel);
    MenuCallback menuCallback();
    void updateFeverTicketButton();
    void checkTopMenuButtonShow();
    MenuItem* hudButton(int tag) const;
    void markAsNew(int buttonTag);
    void removeNewMark(int buttonTag);
    void pressButton(MenuItem* item);
    /// The kitchen panel, with its tab marked as the open one.
    void resetToKitchen();
    void leaveFor(GameState screen);
    void payNoticeRefund(MenuItem* button);
    void setLevelLabel();
    void celebrateLevel(int level, Vec2 place);
    void setNameLabel();

    // GameLayerResults.cpp
    bool answerOffer(int code);
    bool answerTruckManagement(int code);
    bool answerSorting(int code);
    /// After a sort or a sale: the open panel, and the screen unless a top panel is still up.
    void resumeUnderTopPanel(bool topPanelUp);
    void talkFinished(int talk);
    void largeOrderDelivered();
    void refreshLargeOrderNews();
    void questClaimed();
    void openHeroSale();

    // GameLayerTutorial.cpp
    void startDialogue(int type, int returnValue);
    void showHighlight(Vec2 target, int returnTag);
    void tutoMoveEnd(int talk);
    void startLesson(int step);
    void sendTutorialVisitor();
    void tutorialTalkFinished();
    void sellToTutorialVisitor();
    void spotlightTapped(int code);
    void finishTutorial();

    // GameLayerVisitors.cpp
    void checkNpcSchedule(float dt);
    void checkLargeOrderSchedule(float dt);
    void sendFeverHeroes(float dt);
    void sendRegulars(float dt);
    Customer* addCustomer();
    void visitNpc(int npcId);
    void visitFeverHero(int heroId);
    void sellTo(Customer* visitor);
    void leaveNpc(Customer* visitor, bool paid, bool liked);
    void leaveFeverHero(Customer* visitor, bool paid);
    void setTodayMenu();
    void addMenuDish(int dishId, Vec2 stand);
    void setMenuItemCnt(int dishId);

    // GameLayerBonuses.cpp
    void startFever();
    void startFeverCallback();
    void endFever();
    void startCropRain(bool fresh);
    void updateCropRain(float dt);
    void endCropRain();
    void showBalloon();
    void hideBalloon();
    void getBalloonItems(int prize);
    void scatterIngredients(Vec2 from);
    void collectForgottenItem();
    bool showVideo(VideoSlot slot);
    void videoAdsCallbackCallback(bool rewarded);
    void spawnDueCritters();
    void addAnimal(int kind);
    void catchCritter(Animals* critter);

    // GameLayerScenery.cpp
    void setBackgroundWithEvent();
    void setBackground(int village);
    void setBackImg(int village);
    void addMerchant(bool eventRunning);
    void drawCart();
    Node* addTruck(float x, const char* animation);
    void setTruckSkin();
    void setMainCharactorSkin();
    void addWeather();
    void removeFireflies();
    bool checkFlyCoord(int slot, Vec2 point) const;
    void moveCart(int talk);
    void moveBackground(float dx);
    void updateBackground(float dt);

    // GameLayerEvents.cpp
    void fadeThrough(float wait, float fadeBackSeconds, std::function<void()> inTheDark);
    void gotoEventVillage(int index, bool firstVisit);
    void checkEventVillage(int index, bool firstVisit);
    void showEventNpc(int tag);
    void startEvent();
    void startEventCallBack();
    void checkEventEnd();
    void showEventTimerUi();
    void hideEventTimerUi();
    void setEventTimer();

    // GameLayerChecks.cpp
    void checkNewmarkAchievement();
    void checkNewMarks();
    void checkCollectionBookWithHero();
    void checkDalgona();
    /// False when there was nothing to reveal, and so nothing saved.
    bool revealNewRecipes();
    void openReviewPopup();

    Layer* world = nullptr;  ///< Scrolls sideways.
    Layer* street = nullptr; ///< On the world, with y 0 at the visitors' feet.
    Layer* menuStands = nullptr;
    Layer* rainLayer = nullptr;
    Layer* hud = nullptr;
    Menu* topMenu = nullptr;
    Menu* bottomMenu = nullptr;
    Label* cropRainLabel = nullptr;
    std::array<Sprite*, 5> scenery{};
    std::vector<Node*> fireflies;

    std::array<GameBottomLayer*, BottomPanel::Count> panels{};
    int bottomState = BottomPanel::Kitchen;
    Sprite* screenArrow = nullptr;
    bool fullScreen = false;
    float restingWorldY = 0; ///< Outside the full-screen view.
    bool dragged = false;
    bool lessonStarted = false;

    int villageType = VillageType::Home;
    int truckSkin = TruckSkin::Plain;
    bool travelling = false;

    std::vector<Customer*> visitors; ///< The villagers who have yet to turn and go.
    std::vector<Animals*> critters;
    std::vector<ActiveObject_Items*> groundItems;
    int feverHeroesSent = 0;
    int crittersSinceBonus = 0;
    float feverTimer = 0;
    float eventHeroTimer = 0;
    float clockTimer = 0;
    int balloonPrize = 0;
    bool cropRainVideoPending = false;
};
