/*
 * Runs the window's frame: it builds four pages on sheets that share one position, shows the one
 * whose tab is selected, and hands button tags and dialog codes to the page concerned. Each page
 * has fixed parts, built once by `setUI`, and a `contents` group that `setContents` can empty and
 * refill at will. Picks from the recipe grids and answers from dialogs both come in through
 * `popupCallback`.
 */
#include "kitchen/ManagePopup.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "framework/SoundManager.h"
#include "kitchen/InnerInven.h"
#include "kitchen/KitchenWidgets.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/NicknamePopup.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/kitchen.h"

bool ManagePopup::init() {
    if (!CommonPopup::init()) return false;
    GameData* data = GameData::getInstance();
    workingMenu = data->todayMenu;
    addMainPopup("popup_todaymenu.png", belowBanner());
    const auto [width, height] = frameSize();
    for (Page& page : pages)
        page.sheet = ui::addSprite(mainPopup, "box_menuchange.png",
                                   ui::at(width / 2, height - 110).anchor(Anchor::Top));
    addPopupTitle(Text::TruckManagement);
    addMainMenu(kMainMenuZ);
    addCloseButton(34, 34, TagClose);
    setSwallowTouches(true);

    using namespace languageType;
    tabs = addTabs({Text::TodaysMenu, Text::Truck, Text::RecipesTab, Text::ClosetTab},
                   {ui::caption(ui::sizeIn(20, {{Japanese, 16}, {Spanish, 16}, {German, 18}}))}, TagFirstTab,
                   {70, height - 116}, 110, Anchor::Bottom);
    for (int index = 0; index < kTabCount; ++index)
        tabs.setPage(index, pages[index].sheet);
    if (data->checkFoodMasterMax())
        GameUtil::addNewMark(tabs.button(static_cast<int>(Tab::Recipes)), 0.8f, {90, 30});
    sortButton = addMenuButton(GameUtil::getSortingButtonSprite(), TagSort,
                               ui::at(width - 35, 60).anchor(Anchor::Right));

    // For each page `setUI` must come first, as it creates the group that `setContents` fills.
    // `setState` waits until after the loop because it uses both pickers, which are null until
    // their pages are built.
    for (int index = 0; index < kTabCount; ++index) {
        setUI(Tab{index});
        setContents(Tab{index});
    }
    setState(Tab::Menu);
    return true;
}

void ManagePopup::setUI(Tab tab) {
    Node* sheet = page(tab).sheet;
    switch (tab) {
    case Tab::Menu: buildMenuPage(sheet); break;
    case Tab::Truck: buildTruckPage(sheet); break;
    case Tab::Recipes: buildRecipePage(sheet); break;
    case Tab::Closet: buildClosetPage(sheet); break;
    }
    page(tab).contents = ui::addGroup(sheet);
}

void ManagePopup::setContents(Tab tab) {
    Node* contents = page(tab).contents;
    contents->removeAllChildren();
    switch (tab) {
    case Tab::Menu: return fillMenuPage(contents);
    case Tab::Truck: return fillTruckPage(contents);
    case Tab::Recipes: return fillRecipePage(contents);
    case Tab::Closet: return fillClosetPage();
    }
}

Sprite* ManagePopup::addHeader(Node* sheet, const char* picture) {
    return ui::addSprite(sheet, picture,
                         ui::at(sheet->getWidth() / 2, sheet->getHeight() - 8).anchor(Anchor::Top));
}

InnerInven* ManagePopup::addPicker(Node* sheet) {
    // The tag lets `popupCallback` find the picker of whichever page is open when the sort order
    // changes.
    auto* picker = ui::add(sheet, create<InnerInven>(), ui::Place().z(2).tag(TagPicker));
    picker->delegate = this;
    picker->setPopupPos({sheet->getWidth() / 2, sheet->getHeight() - 540});
    return picker;
}

void ManagePopup::setState(Tab tab) {
    tabs.select(static_cast<int>(tab));
    // Both pickers sit at the same spot on their sheets, so only the one on the open page may take
    // touches.
    menuPicker->setTouchEnabled(tab == Tab::Menu);
    recipePicker->setTouchEnabled(tab == Tab::Recipes);
    sortButton->setVisible(tab == Tab::Menu || tab == Tab::Recipes);
    if (tab == Tab::Truck) saveExpIfAhead();
}

void ManagePopup::tabTapped(int index) {
    playSound(Sound::Button);
    // The mark for a recipe ready to upgrade goes away as soon as its tab is tapped.
    tabs.button(index)->removeChildByTag(kNewMarkTag);
    setState(Tab{index});
}

void ManagePopup::onTouchEnded(const Touch& touch) {
    // Only the menu's dishes carry tags on a page's contents.
    if (Tab{tabs.selected()} == Tab::Menu && !tooltip->shown)
        if (const int dish = menuDishAt(touch.location)) removeTodayMenu(dish);
    CommonPopup::onTouchEnded(touch);
}

void ManagePopup::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    // Ranges are tested before single tags. The skin range includes its last tag, while the tab
    // range ends before 104: 1002 means skin 2, and 103 means tab 3.
    if (tag >= TagFirstSkin && tag <= TagLastSkin) return equipSkin(tag - TagFirstSkin);
    if (tag >= TagFirstTab && tag < TagFirstTab + kTabCount) return tabTapped(tag - TagFirstTab);
    switch (tag) {
    // The menu is stored before the report, so the delegate already finds the new one.
    case TagClose: storeTodayMenu(); return reportAndClose(GameLayerPopupCode::ManageClosed);
    case TagUpgradeRecipe: return upgradeRecipe();
    case TagUpgradeTruck: return askToUpgradeTruck();
    case TagRename:
        ui::open<NicknamePopup>(this, this, kDialogZ, NicknamePopup::RenamedFromManagement);
        break;
    case TagSort: ui::open<RecipeSortingPopup>(this, this, kDialogZ); break;
    case TagTruckInfo: showTruckInfo(); break;
    }
}

void ManagePopup::popupCallback(int code, int value) {
    if (code >= RecipeSortCode::First && code <= RecipeSortCode::Last) {
        // A page without a picker has nothing to sort, and the code is then ignored.
        if (auto* picker = page(Tab{tabs.selected()}).sheet->getChildByTag<InnerInven>(TagPicker))
            picker->setScroll();
        return;
    }
    switch (code) {
    case InnerInven::MenuDishPicked: return addTodayMenu(value);
    // Only the details are refilled; the picker is a separate child of the sheet and keeps its
    // scroll position and frame.
    case InnerInven::UpgradeDishPicked: return setContents(Tab::Recipes);
    case WearDress: return wearDress();
    case TruckUpgradeConfirmed: return upgradeTruck();
    case NicknamePopup::Renamed:
    case NicknamePopup::RenamedFromManagement:
        nameLabel->setString(GameData::getInstance()->getNickname());
        return report(GameLayerPopupCode::NicknameChanged);
    }
}
