// The dungeon screen's layout and touches.
#include "expedition/DungeonLayer.h"

#include "expedition/Dungeons.h"
#include "expedition/ExpeditionRules.h"
#include "framework/BottomBar.h"
#include "framework/GainItemPopup.h"
#include "framework/SoundManager.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/Device.h"
#include "shell/OptionPopup.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"

namespace {
// The order matters: menuButtonClicked plays the button sound for tags from TagRestaurant to
// TagLastClicking. TagLastClicking is only that upper bound and belongs to no button; TagBringAll
// lies above it and so makes no click.
enum ButtonTag { TagRestaurant = 0, TagVillage = 1, TagSettings = 3, TagLastClicking = 4, TagBringAll = 5 };
constexpr int kGainedItemsTag = 8;

constexpr int kTopMenuZ = 1;
constexpr int kBottomBarZ = 2;
constexpr int kOverlayZ = 10;
// Rows count down from here, 1000 for the first and 999 for the second, so an upper row is drawn
// over the one below it.
constexpr int kFirstRowZ = 1000;

constexpr float kTileSize = 126;
constexpr float kListHead = 55; // the top bar covers it
constexpr float kListFoot = 10;
constexpr ui::Style kBarCaption = ui::brown(20).outlined(Colors::Light).fit(100);

int slotCount() {
    return static_cast<int>(GameData::getInstance()->dungeons.size());
}

// Any value but zero counts as bought.
bool ownsBringAll() {
    return GameData::getInstance()->getUserInt(UserDataKey::BuyGetBagAll) != 0;
}
} // namespace

// The list has to exist before startDungeonBattle, which walks its rows. By then setDungeon has
// filled the parties and credited the time away, so a floor starts with its heroes in place.
bool DungeonLayer::init() {
    if (!CommonLayer::init()) return false;
    GameData::getInstance()->partyPopupReturn = 0;
    addBackground();
    setScrollLayer();
    setTopUI();
    setBottomUI();
    startDungeonBattle();
    gainedItems = ui::add(this, create<GainItemPopup>(), ui::Place().z(kOverlayZ).tag(kGainedItemsTag));
    return true;
}

void DungeonLayer::addBackground() {
    Node* wall = ui::addGroup(this);
    // The added 1 covers the part of a tile left at the edge. A width of 640 gives 640 / 126 + 1 =
    // 6.08, so columns 0 to 6 are laid, reaching 882 points.
    for (int column = 0; column < winSize().width / kTileSize + 1; ++column)
        for (int row = 0; row < winSize().height / kTileSize + 1; ++row)
            ui::addSprite(wall, "bg_dungeon.png",
                          ui::at(kTileSize * static_cast<float>(column), kTileSize * static_cast<float>(row))
                              .anchor(Anchor::BottomLeft));
}

// The list

void DungeonLayer::setScrollLayer() {
    scrollLayer = addList(this, ui::aboveBottomBar());
    setDungeon();
}

// Sizes the content first, because rowCorner measures from its top. The lock row takes the place
// after the last slot: with three slots it stands at row index 3 and carries tag 4.
void DungeonLayer::setDungeon() {
    sizeList();
    int index = 0;
    for (const gmDungeonData& record : GameData::getInstance()->dungeons)
        addSlotRow(record, index++);
    if (index < kMaxExpeditionSlots)
        lockRow =
            ui::addSprite(scrollLayer->contentLayer, "slot_lock.png",
                          ui::at(winSize().width / 2, rowCorner(index).y).anchor(Anchor::Top).tag(index + 1));
    // Every bag is rolled again before any of them is credited with the time away.
    for (Dungeons* slot : slots())
        fillParty(*slot);
    for (Dungeons* slot : slots())
        slot->setReturn();
}

// Counts the lock row as a row while a slot is still for sale. Three slots give 4 * 292 + 65 =
// 1233 points; seven and eight slots both give 2401, as the last slot takes over the lock row's
// place.
void DungeonLayer::sizeList() {
    static_assert(kMaxExpeditionSlots * kRowPitch + kListHead + kListFoot == 2401,
                  "eight slots, no lock row");
    const int rows = slotCount() < kMaxExpeditionSlots ? slotCount() + 1 : slotCount();
    scrollLayer->setContentLayerSize(
        {winSize().width, static_cast<float>(rows) * kRowPitch + kListHead + kListFoot});
}

// The top left corner of a row in content coordinates. Index 2 lies 55 + 2 * 292 = 639 points
// below the top of the content.
Vec2 DungeonLayer::rowCorner(int index) const {
    return scrollLayer->fromTop(0, kListHead + kRowPitch * static_cast<float>(index));
}

Dungeons* DungeonLayer::addSlotRow(const gmDungeonData& record, int index) {
    // The tag is the slot's dungeonNum. getSlot finds the row by it and fillParty compares it with
    // each hero's party, so it must stay equal to the record's number.
    auto* slot = ui::add(scrollLayer->contentLayer, create<Dungeons>(),
                         ui::at(rowCorner(index)).z(kFirstRowZ - index).tag(record.dungeonNum));
    slot->setDungeonData(&record);
    slot->setFloor(record.floor);
    slot->delegate = this;
    return slot;
}

Dungeons* DungeonLayer::getSlot(int dungeonNum) const {
    return scrollLayer->contentLayer->getChildByTag<Dungeons>(dungeonNum);
}

// Collects the rows in the order of the records, not of the layer's children, and passes over a
// record that has no row. The lock row is never among them, since no record has its tag.
std::vector<Dungeons*> DungeonLayer::slots() const {
    std::vector<Dungeons*> rows;
    for (const gmDungeonData& record : GameData::getInstance()->dungeons)
        if (Dungeons* slot = getSlot(record.dungeonNum)) rows.push_back(slot);
    return rows;
}

void DungeonLayer::startDungeonBattle() {
    for (Dungeons* slot : slots())
        slot->setState(ExpeditionSlotState::FloorStart);
}

void DungeonLayer::resetHeroStat() {
    for (Dungeons* slot : slots())
        slot->resetHeroStat();
}

void DungeonLayer::returnToforeground() {
    runAction(act::call([this] { returnToforegroundCallback(); }));
}

void DungeonLayer::returnToforegroundCallback() {
    for (Dungeons* slot : slots())
        slot->setReturn();
}

// The bars

void DungeonLayer::setTopUI() {
    topMenu = ui::addMenu(this, kTopMenuZ);
    // The banner's height is subtracted so that the button keeps the same distance below the
    // banner as it would have to the screen's edge.
    const float y = winSize().height - 26 - GameData::getInstance()->bannerHeight;
    ui::addButton(topMenu, "button_topui_setting.png", ui::at(winSize().width / 2 + 292, y).tag(TagSettings),
                  [this](MenuItem* item) { menuButtonClicked(item); });
}

void DungeonLayer::bannerRemoved() {
    ui::takeBannerSpace(scrollLayer, topMenu);
}

void DungeonLayer::setBottomUI() {
    const float width = winSize().width;
    const float barTop = GameData::getInstance()->screenBaseY;
    Sprite* bar = ui::addSprite(this, "ui_mainmenu_bg.png",
                                ui::at(width / 2, barTop).anchor(Anchor::Top).z(kBottomBarZ));
    // Stretches the picture sideways to the full screen; a 640 point picture on a 720 point screen
    // gets 720 / 640 = 1.125.
    bar->setScaleX(width / bar->getWidth());
    bottomMenu = ui::addMenu(this, kBottomBarZ);
    addSideButton(false, TagRestaurant, "icon_menu_wagon.png", Text::Truck);
    addSideButton(true, TagVillage, "ui_icon_menu_side01.png", Text::Village);

    bringAllButton = ui::addButton(
        bottomMenu, {"ui_mainmenu_menu02.png", "ui_mainmenu_menu02.png", "ui_mainmenu_menu02_select.png"},
        ui::at(width / 2 - 50, barTop).anchor(Anchor::TopLeft).tag(TagBringAll),
        [this](MenuItem* item) { menuButtonClicked(item); });
    const Size size = bringAllButton->getContentSize();
    ui::addSprite(bringAllButton, "icon_menu_getall.png", ui::centerOf(bringAllButton, {0, 36}));
    ui::addLabel(bringAllButton, Text::CollectAll,
                 kBarCaption.sized(TextData::getInstance()->isGerman() ? 16 : 18).fit(size.width - 8),
                 {size.width / 2, size.height - 86});
    // The tag lets buyBringAll find this lock and remove it once the purchase is paid.
    if (!ownsBringAll())
        ui::addSprite(bringAllButton, "icon_lock.png",
                      ui::at(size.width / 2, size.height - 37).scale(0.6f).tag(kLockIconTag));
    // With a single slot there is nothing to gather, so the button starts hidden;
    // showCollectAllButton reveals it later.
    bringAllButton->setVisible(slotCount() > 1);
}

/// The restaurant's button on the left, and the village's, mirrored, on the right.
void DungeonLayer::addSideButton(bool mirrored, int tag, const char* icon, int caption) {
    auto* frame = create<Sprite>("ui_mainmenu_side.png");
    frame->setFlippedX(mirrored);
    const ui::Place corner = mirrored ? ui::at(winSize().width, 0).anchor(Anchor::BottomRight)
                                      : ui::at(0, 0).anchor(Anchor::BottomLeft);
    MenuItem* button = ui::addButton(bottomMenu, frame, corner.tag(tag),
                                     [this](MenuItem* item) { menuButtonClicked(item); });
    // Moves icon and caption 10 points towards the screen's edge, to the left on the left button
    // and to the right on the mirrored one. Frame and icon are flipped, the caption is not, or it
    // could not be read.
    const float outward = mirrored ? 10 : -10;
    ui::addSprite(button, icon, ui::centerOf(button, {outward, 0}))->setFlippedX(mirrored);
    ui::addLabel(button, caption, kBarCaption, ui::centerOf(button, {outward, -20}));
}

void DungeonLayer::showCollectAllButton() {
    bringAllButton->setVisible(true);
}

// Input

void DungeonLayer::setTouchEnabled(bool on) {
    CommonLayer::setTouchEnabled(on);
    topMenu->setEnabled(on);
    bottomMenu->setEnabled(on);
}

Rect DungeonLayer::getDungeonRect(Vec2 rowPosition) {
    // A row hangs down from its position, while a Rect starts at its lower edge. A row at y = 1000
    // covers 708 to 1000.
    return {0, rowPosition.y - kRowPitch, winSize().width, kRowPitch};
}

void DungeonLayer::onTouchEnded(const Touch& touch) {
    // The list sees the touch first; one that it claims, or that counts as outside, must not reach
    // a slot.
    if (scrollLayer->touchEnded(touch.location, touch.previousLocation) || scrollLayer->touchedOutside)
        return;
    // Rows are compared in content coordinates, which take the scrolling into account. The slot
    // itself is given the untouched screen location.
    const Vec2 point = scrollLayer->contentLayer->convertToNodeSpace(touch.location);
    for (Dungeons* slot : slots())
        if (getDungeonRect(slot->getPosition()).containsPoint(point))
            return slot->touchEndDungeon(touch.location);
    // The lock row is null if the screen opened with eight slots and hidden once the eighth has
    // been bought here.
    if (lockRow && lockRow->isVisible() && getDungeonRect(lockRow->getPosition()).containsPoint(point))
        offerSlot();
}

bool DungeonLayer::onBackKey() {
    GameUtil::showExitAlert();
    return true;
}

void DungeonLayer::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    if (tag >= TagRestaurant && tag <= TagLastClicking) playSound(Sound::Button);
    switch (tag) {
    case TagRestaurant: return showScreen(GameState::Restaurant);
    case TagVillage: return showScreen(GameState::Village);
    case TagSettings: ui::open<OptionPopup>(this, this, kOverlayZ); return;
    case TagBringAll: return ownsBringAll() ? bringBagAll() : openBuyGetBagAllPopup();
    }
}

// The layer does not change screens itself; it asks its owner, and without one the request is
// dropped.
void DungeonLayer::showScreen(GameState screen) {
    if (owner) owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(screen));
}

void DungeonLayer::tellMoneyChanged() {
    if (owner) owner->layerCallback(LayerCallbackCode::MoneyChanged, 0);
}
