/*
 * Shows queued ids one after another, each with its effects and, where it has them, a picture and
 * a caption. start takes an id off the queue and fills the content group; after a pause show lets
 * taps count, and a tap calls end, which empties the group and either starts the next id or
 * closes. The queue thus holds only what is still to come, and an id inserted meanwhile gets its
 * turn.
 */
#include "framework/OpenEventPopup.h"

#include "framework/Figures.h"
#include "framework/Icons.h"
#include "state/ObjectIds.h"
#include "state/TextData.h"
#include "text/framework.h"

namespace {

constexpr float kPauseSeconds = 1;
constexpr Vec2 kFeet{0, -60}; // from the middle of the screen
constexpr Vec2 kCaption{0, -80};

struct TruckSkin {
    int id;
    const char* picture;
    int caption;
};

constexpr TruckSkin kTruckSkins[] = {
    {10210002, "img_truck_05.png", Text::RevealPumpkinTruck},
    {10210003, "img_truck_06.png", Text::RevealSnowTruck},
    {10210004, "img_truck_07.png", Text::RevealBlossomTruck},
    {10210005, "img_truck_09.png", Text::RevealBeachTruck},
};

const TruckSkin* findTruckSkin(int id) {
    for (const TruckSkin& skin : kTruckSkins)
        if (skin.id == id) return &skin;
    return nullptr;
}

// The skin table is asked first, because a Reveal id listed there has a caption while any other
// Reveal id has none.
std::string captionOf(int objectId) {
    if (const TruckSkin* skin = findTruckSkin(objectId)) return tr(skin->caption);
    switch (prefixOf(objectId)) {
    case ObjectIdPrefix::Hero: return tr(Text::RevealHero, tr(objectId));
    case ObjectIdPrefix::Reveal:
    case ObjectIdPrefix::EtcItem: return "";
    default: return tr(Text::RevealItem, tr(objectId));
    }
}

} // namespace

bool OpenEventPopup::init() {
    if (!CommonPopup::init()) return false;
    content = ui::addGroup(this);
    setSwallowTouches(true); // also during the pause, or a hasty tap would reach the screen below
    return true;
}

void OpenEventPopup::start() {
    takesTaps = false;
    // Ending through an action lets start's caller finish before the popup reports and closes.
    if (queue.empty()) return runAction(act::call([this] { end(); }));
    const int objectId = queue.front();
    queue.pop_front();

    addPicture(objectId);
    ui::addLoop(content, "eff_ui_recipe_get", "animation2", ui::screenCenter());
    ui::addBurst(content, "eff_ui_recipe_get", "animation1", ui::screenCenter());
    ui::addLabel(content, captionOf(objectId), ui::onPicture(20, Colors::Light).fit(winSize().width - 80),
                 ui::screenCenter(kCaption));
    runAction(act::sequence(act::delay(kPauseSeconds), act::call([this] { show(); })));
    showBackLayer();
}

// A Reveal id that is not in the skin table adds no picture, though the effects still play.
void OpenEventPopup::addPicture(int objectId) {
    if (prefixOf(objectId) == ObjectIdPrefix::Hero)
        ui::add(content, ui::makeHero(objectId), ui::screenCenter(kFeet).z(1));
    else if (prefixOf(objectId) == ObjectIdPrefix::Reveal) {
        if (const TruckSkin* skin = findTruckSkin(objectId))
            ui::addSprite(content, skin->picture, ui::screenCenter(kFeet).anchor(Anchor::Bottom).z(1));
    } else
        ui::addIcon(content, objectId, ui::screenCenter().scale(1.5f).z(1));
}

// The group must be emptied before start fills it again, or the old picture and caption would stay
// beside the new ones.
void OpenEventPopup::end() {
    content->removeAllChildren();
    backLayer->setVisible(false);
    takesTaps = false;
    if (queue.empty())
        reportAndClose(PopupCallbackCode::Closed); // the opener hears before the popup goes
    else
        start();
}

void OpenEventPopup::onTouchEnded(const Touch&) {
    if (takesTaps) end();
}
