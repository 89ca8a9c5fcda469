/*
 * Draws the lands opened so far and lets the player send one slot to another map or stage. `init`
 * builds the map and its tagged icons; `setPartyNum` must follow, as it marks the slot's present
 * map and adds the names. A tap on an icon opens the stage picker on top, and the picker's answer
 * arrives in `popupCallback`. The map ignores touches while the picker is open.
 */
#include "expedition/MapPopup.h"

#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionDialogs.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/MapSelectPopup.h"
#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/expedition.h"

#include <algorithm>

namespace {
/// The land and the path to it are placed by their bottom left corners.
struct MapPlaces {
    Vec2 land;
    Vec2 path;
    Vec2 icon;
};

// Row 0 belongs to map 1, so look-ups subtract one. A further map needs a row here, or its parts
// would all land at the origin.
constexpr MapPlaces kPlaces[kDungeonMapCount] = {
    {{20, 326}, {124, 334}, {216, 334}},  {{0, 42}, {78, 208}, {130, 209}},
    {{2, 2}, {128, 191}, {311, 226}},     {{240, 301}, {308, 224}, {348, 392}},
    {{387, 172}, {346, 222}, {488, 226}}, {{290, 10}, {405, 88}, {405, 96}},
};

// Paths lie over the lands, icons over the paths, and names and highlights on top.
constexpr int kPathZ = 1;
constexpr int kIconZ = 2;
constexpr int kMarkZ = 3;
constexpr int kSpotlightTag = 0;
constexpr float kTapReach = 50;
constexpr int kLessonMap = 2;
constexpr Vec2 kLessonSpot{-156, -50}; // the second map's icon, from the middle of the frame

constexpr Size kHintBox{600, 200};
constexpr Vec2 kNameBoxDrop{0, -40};
constexpr Vec2 kNameLift{0, 2};
constexpr Color kNameColor = Colors::Brown;

ui::Place byCorner(Vec2 corner) {
    return ui::at(corner).anchor(Anchor::BottomLeft);
}

float hintSize() {
    const TextData* texts = TextData::getInstance();
    return texts->isJapanese() || texts->isSpanish() || texts->isGerman() ? 16 : 20;
}

float mapNameSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish() || texts->isGerman()) return 14;
    if (texts->isJapanese() || texts->isSpanish()) return 13;
    return 20;
}
} // namespace

bool MapPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_map2.png");
    addMainMenu();
    addCloseButton();
    setSwallowTouches(true);
    setContents();
    return true;
}

void MapPopup::setContents() {
    // Clamping keeps the index into `kPlaces` valid: a stored 0 still shows the first map, and too
    // high a number shows all of them.
    const int opened =
        std::clamp(GameData::getInstance()->getUserInt(UserDataKey::OpenedDungeon), 1, kDungeonMapCount);
    ui::addSprite(mainPopup, "map_bg_00.png", byCorner({10, 438}));
    for (int map = 1; map <= opened; ++map) {
        const MapPlaces& places = kPlaces[map - 1];
        ui::addSprite(mainPopup, formatText("map_bg_%02d.png", map), byCorner(places.land));
        ui::addSprite(mainPopup, formatText("map_line_%02d.png", map), byCorner(places.path).z(kPathZ));
        icons.push_back(
            ui::addSprite(mainPopup, "icon_stage_off.png", ui::at(places.icon).z(kIconZ).tag(map)));
    }
    // With every map open there is no next one to announce, so the hint is left out.
    if (opened == kDungeonMapCount) return;

    const float middle = frameSize().width / 2;
    ui::addSprite(mainPopup, "frame_terms.png", {middle, -50});
    // The Spanish sentence names the floor before the map.
    const std::string hint =
        tr(Text::NextMapHint, tr(mapNameText(opened)), GameData::getNextMapOpenStage(opened));
    ui::addLabel(mainPopup, hint, ui::white(hintSize()).boxed(kHintBox.width, kHintBox.height),
                 {middle, -25});
}

// Call it once after `init`: each call adds another set of name boxes and, for a known map,
// another highlight.
void MapPopup::setPartyNum(int slot) {
    dungeonNum = slot;
    const gmDungeonData* record = GameData::getInstance()->getDungeonData(slot);
    // Icon tags start at 1, so 0 matches none and a slot without a record gets no highlight.
    const int current = record ? record->dungeonType : 0;
    // The highlight goes in before the name boxes, which share its z order.
    for (const Sprite* icon : icons)
        if (icon->getTag() == current)
            ui::addLoop(mainPopup, "eff_ui_map_select", "animation", ui::at(icon->getPosition()).z(kMarkZ));
    for (const Sprite* icon : icons) {
        const bool isCurrent = icon->getTag() == current;
        Sprite* box =
            ui::addSprite(mainPopup, isCurrent ? "txtbox_stagename02.png" : "txtbox_stagename01.png",
                          ui::at(icon->getPosition() + kNameBoxDrop).z(kMarkZ));
        ui::addCaption(box, mapNameText(icon->getTag()), ui::text(mapNameSize(), kNameColor), kNameLift);
    }
}

void MapPopup::onTouchEnded(const Touch& touch) {
    // Icon positions are relative to the frame, so the touch is brought into the same space,
    // wherever `setPopupPos` has put the popup.
    const Vec2 point = mainPopup->convertToNodeSpace(touch.location);
    // The closest two icons are about 144 apart, so with a reach of 50 a point can hit one at
    // most.
    const auto tapped = std::ranges::find_if(
        icons, [point](const Sprite* icon) { return point.distance(icon->getPosition()) <= kTapReach; });
    if (tapped == icons.end()) return;
    openStagePicker((*tapped)->getTag());
    // Touches stay off until the picker reports Closed; after a chosen stage this popup leaves as
    // well.
    setTouchEnabled(false);
}

MapSelectPopup* MapPopup::openStagePicker(int map) {
    auto* picker = ui::open<MapSelectPopup>(this, this, 0);
    // Fills the frame and list that the picker's `init` has made, so it has to come after opening.
    picker->setDungeonNum(map, dungeonNum);
    return picker;
}

void MapPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) expeditionDialog::leaveAndReport(*this, PopupCallbackCode::Closed);
}

void MapPopup::popupCallback(int code, int) {
    switch (code) {
    // The picker has already written the record, so only the slot's number is passed on.
    case DungeonPopupCode::StageChosen: return expeditionDialog::leaveAndReport(*this, code, dungeonNum);
    case PopupCallbackCode::SpotlightTapped:
        // The lesson goes on inside the picker, always with the second map. The spotlight here is
        // removed, and touches stay off beneath the picker.
        openStagePicker(kLessonMap)->checkTutorial();
        setTouchEnabled(false);
        return removeChildByTag(kSpotlightTag);
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    }
}

// Call it after `setPopupPos`, because the spotlight is placed from the frame's position at that
// moment. Outside the map lesson it does nothing.
void MapPopup::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::MapLesson) return;
    setTouchEnabled(false);
    ui::spotlight({this, kMarkZ}, mainPopup->getPosition() + kLessonSpot, kSpotlightTag);
}
