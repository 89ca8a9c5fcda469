/*
 * Shows the village map and turns a tap into the choice of a village. While it is set up, each
 * village becomes either a label with its opening level or an icon whose tag is the village's
 * index. Taps are tested against the icons alone, so a locked village cannot be chosen. The
 * player's level, the current event and the timers are read during setup, so the marks do not
 * change while the map is open.
 */
#include "restaurant/TownListPopup.h"

#include "restaurant/RestaurantCodes.h"
#include "restaurant/Villages.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/restaurant.h"

namespace {
constexpr Vec2 kMapOrigin{10, 20};
constexpr ui::Style kMapWriting = ui::onPicture(20, Colors::White);

constexpr float kFestivalY = 110;
constexpr float kTintSeconds = 0.2f;
/// The marker's jumps and the mark's blinks end after this many rounds, hours after anyone looks.
constexpr int kRounds = 10000;

void addLockedVillage(Node* map, Vec2 point, int level) {
    const float size = TextData::getInstance()->isGerman() ? 16 : 20;
    ui::addLabel(map, tr(Text::OpensAtLevel, level),
                 ui::onPicture(size, Colors::White).outlined(Colors::Brown, 2), point);
}
} // namespace

int TownListPopup::getOpenLevel(int index) {
    return villageOf(index).openLevel;
}

Vec2 TownListPopup::getVillagePoint(int index) {
    return villageOf(index).mapPoint;
}

bool TownListPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_map2.png", belowBanner());
    addMainMenu();
    addCloseButton();
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "event_map_black.png", ui::at(0, 20).anchor(Anchor::BottomLeft));
    ui::addLabel(mainPopup, Text::TownMapTitle, ui::brown(24).bold().fit(280),
                 {frameSize().width / 2, frameSize().height - 34});
    for (int index = 0; index < kVillageCount; ++index)
        addVillage(index);
    return true;
}

void TownListPopup::addVillage(int index) {
    // Shifts the table's point onto the popup: the home village's {102, 372} lands at {112, 392}.
    const Vec2 point = getVillagePoint(index) + kMapOrigin;
    if (GameData::getInstance()->getUserInt(UserDataKey::Level) < getOpenLevel(index))
        return addLockedVillage(mainPopup, point, getOpenLevel(index));
    // The pictures are numbered from 1, while the tag keeps the index from 0 that villageAt hands
    // back.
    icons.push_back(
        ui::addSprite(mainPopup, formatText("event_map_icon0%d.png", index + 1), ui::at(point).tag(index)));
    setPanel(icons.back(), index);
    if (index != storedVillageType()) return;
    // Icons of later villages are added after this marker, so its z of 1 keeps it above them. With
    // no offset, each jump lands where it began.
    ui::addSprite(mainPopup, "icon_event_locate.png", ui::at(point).anchor(Anchor::Bottom).z(1))
        ->runAction(act::repeat(act::jumpBy(1, {}, 30, 1), kRounds));
}

void TownListPopup::setPanel(Node* icon, int index) {
    const int event = GameData::getInstance()->getCurrentEvent();
    ui::addLabel(icon, villageOf(index).nameText, kMapWriting.fit(170), {130, 70});
    // Event numbers are compared with village indexes directly, so the two numberings must stay in
    // step. The new mark appears only while no event is running in any village.
    if (event == index) {
        ui::addLabel(icon, Text::FestivalRunning, ui::caption(20), {icon->getWidth() / 2, kFestivalY})
            ->runAction(act::repeatForever(act::sequence(act::tintTo(kTintSeconds, Color::Red),
                                                         act::tintTo(kTintSeconds, {0, 255, 0}),
                                                         act::tintTo(kTintSeconds, {0, 0, 255}))));
    } else if (event == SeasonalEvent::None && canStartEvent(index)) {
        ui::addSprite(icon, "new_mark.png", ui::centerOf(icon, {70, -40}))
            ->runAction(
                act::repeat(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f)), kRounds));
    }
}

// The bounding boxes are in the main popup's coordinates, so `point` must be converted to them
// first. The truck's own icon is passed over, so where it overlaps a neighbour the tap goes to the
// neighbour.
std::optional<int> TownListPopup::villageAt(Vec2 point) const {
    // Icons overlap at their edges: the first other village that holds the point is the one chosen.
    for (const Node* icon : icons)
        if (icon->getTag() != storedVillageType() && icon->getBoundingBox().containsPoint(point))
            return icon->getTag();
    return std::nullopt;
}

void TownListPopup::onTouchEnded(const Touch& touch) {
    if (!mainPopup->containsWorldPoint(touch.location)) return close();
    // The choice travels as an offset: village 3 is sent as FirstVillage + 3. A tap on the map
    // that hits no village leaves the popup open.
    if (const std::optional<int> village = villageAt(mainPopup->convertToNodeSpace(touch.location)))
        close(GameLayerPopupCode::VillageChosen, GameLayerPopupCode::FirstVillage + *village);
}

void TownListPopup::menuButtonClicked(MenuItem* /*item*/) {
    close();
}
