#pragma once

#include "framework/CommonPopup.h"

#include <array>

class InnerInven;

enum class ManagePopupTab { Menu = 0, Truck = 1, Recipes = 2, Closet = 3 };

/// Truck management: today's menu, the truck, recipe upgrades and the closet. It reports by
/// GameLayerPopupCode. The menu is edited as a copy, which only the close button and the back key store.
class ManagePopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setState(ManagePopupTab tab);

private:
    using Tab = ManagePopupTab;
    static constexpr int kTabCount = 4;
    static constexpr int kDialogZ = 10;
    static constexpr int kTruckUpgradeZ = 2;
    static constexpr int kMainMenuZ = 1;
    static constexpr int kTooltipZ = 2;

    enum ManagePopupTag {
        TagFirstTab = 100,
        TagClose = 600,
        TagPageMenu = 601,
        TagPicker = 602,
        TagUpgradeRecipe = 603,
        TagUpgradeRecipeCaption = 604,
        TagList = 605,
        TagLevelGauge = 606,
        TagRename = 607,
        TagUpgradeTruck = 608,
        TagTruckUpgradeInfo = 609,
        TagSkinMenu = 610,
        TagSort = 611,
        TagTruckInfo = 612,
        TagFirstSkin = 1000,
        TagLastSkin = 1004,
    };
    /// What the window's own dialogs report.
    enum ManagePopupCode { WearDress = 308, TruckUpgradeConfirmed = 310 };

    struct Page {
        Sprite* sheet = nullptr;
        Node* contents = nullptr; ///< The part that `setContents` fills.
    };

    // ManagePopup.cpp
    Page& page(Tab tab) { return pages[static_cast<int>(tab)]; }
    void setUI(Tab tab);
    void setContents(Tab tab);
    void tabTapped(int index);
    InnerInven* addPicker(Node* sheet);
    static Sprite* addHeader(Node* sheet, const char* picture);

    // ManagePopupDishes.cpp: today's menu and the recipe upgrades
    void buildMenuPage(Node* sheet);
    void fillMenuPage(Node* contents);
    /// 0 when there is none at that screen point.
    int menuDishAt(Vec2 location);
    bool isExistTodayMenu(int dishId) const;
    /// Takes the dish off if it is on the menu already.
    void addTodayMenu(int dishId);
    void removeTodayMenu(int dishId);
    void storeTodayMenu();
    void buildRecipePage(Node* sheet);
    void fillRecipePage(Node* contents);
    void upgradeRecipe();

    // ManagePopupTruck.cpp
    void buildTruckPage(Node* sheet);
    void addTruckFacts(Node* box);
    void fillTruckPage(Node* contents);
    void setTruckUpgradePanel(Node* box);
    void setTruckSkinScroll();
    void setTruckSkinPanel(Node* row);
    void askToUpgradeTruck();
    void showTruckInfo();
    void upgradeTruck();
    void equipSkin(int skin);
    void saveExpIfAhead();

    // ManagePopupCloset.cpp
    void buildClosetPage(Node* sheet);
    void fillClosetPage();
    void setDressPanel(Node* cell);
    void subMenuClicked(MenuItem* item);
    /// Wears the dress chosen last, when there is one.
    void wearDress();

    TabStrip tabs;
    std::array<Page, kTabCount> pages;
    MenuItem* sortButton = nullptr;

    std::vector<int> workingMenu;
    InnerInven* menuPicker = nullptr;
    ShortInfoPopup* tooltip = nullptr;

    InnerInven* recipePicker = nullptr; ///< Knows the selected recipe.
    MenuItem* recipeButton = nullptr;

    Label* nameLabel = nullptr;
    Node* truckUpgradeBox = nullptr;
    MenuItem* truckButton = nullptr;
    ScrollLayer* skinList = nullptr;

    ScrollLayer* dressList = nullptr;
    int selectedDress = 0; ///< The dress whose preview was opened last.
};
