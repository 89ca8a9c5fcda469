/*
 * Plays the opening of a reward box and, for the shop types, draws its totems and lets their icons
 * fly past. setBoxType starts everything and grants the totems first; the end of the box's
 * animation then leads to animationEnd, which launches the icons from wonTotems. Whichever way it
 * goes, moveEnd reports resultCode and closes the popup.
 */
#include "goals/BoxOpenPopup.h"

#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

constexpr int kBoxSizes = 3;
constexpr float kAppearSeconds = 0.1f;
constexpr float kStaySeconds = 0.8f;
constexpr float kLeaveSeconds = 0.4f;

/// More than two fill a row from both ends inwards.
float prizeX(int index, int count) {
    constexpr float kMargin = 40;
    constexpr float kPairOffset = 150;
    const float width = winSize().width;
    const bool left = index % 2 == 0;
    if (count == 1) return width / 2;
    if (count == 2) return width / 2 + (left ? -kPairOffset : kPairOffset);
    // Five prizes on a width of 640 lie 140 apart: indexes 0 to 4 land at 40, 600, 180, 460 and
    // 320, the last one in the middle. A count of 1 has returned above, so the divisor is not
    // zero.
    const float spacing = (width - 2 * kMargin) / static_cast<float>(count - 1);
    const float inset = kMargin + static_cast<float>(index / 2) * spacing;
    return left ? inset : width - inset;
}

ActionPtr flightOver(float x) {
    const Vec2 centre = winSize().center();
    return act::sequence(act::spawn(act::moveTo(kAppearSeconds, {x, centre.y}), act::fadeIn(kAppearSeconds)),
                         act::delay(kStaySeconds),
                         act::spawn(act::easeSineIn(act::moveTo(kLeaveSeconds, {centre.x, 100})),
                                    act::fadeOut(kLeaveSeconds)));
}

} // namespace

bool BoxOpenPopup::init() {
    if (!CommonPopup::init()) return false;
    setSwallowTouches(true);
    return true;
}

void BoxOpenPopup::setBoxType(BoxType type, int count) {
    playSound(Sound::BoxOpen);
    const bool isContest = type == BoxType::Contest;
    Spines* box = Spines::createWithFile("eff_ui_boxopen");
    const int size = isContest ? count : 1;
    // A count outside 1 to 3 sets no skin.
    if (size >= 1 && size <= kBoxSizes) box->setSkin("box0" + std::to_string(size));
    // The totems are in the inventory and stored before the box is seen to open.
    if (!isContest) grantTotems(count);

    ui::add(this, box, ui::screenCenter());
    box->startAnimation("animation", false);
    // The popup learns through this delegate that the box has opened; animationEnd is the one
    // place that goes on to moveEnd, and the back key is swallowed meanwhile.
    box->delegate = this;
}

void BoxOpenPopup::grantTotems(int count) {
    const GameData* data = GameData::getInstance();
    // Compared again after the draws: a changed size means that a totem new to the collection was
    // won, and the collection needs saving as well.
    const size_t knownBefore = data->openedIds.size();
    std::vector<int> seqs;
    for (int i = 0; i < count; ++i) {
        const int target = static_cast<int>(GameRandom::unit() * 100) % 2; // hero or chef, even odds
        const int id = data->getRandomTotem(TotemRoll::Grade3To5, target);
        // A seq of 0 counts as not added, so that totem is neither saved nor shown. The rest are
        // stored by one call after the loop.
        if (const int seq = UserInventory::getInstance()->addTotem(id, false)) {
            seqs.push_back(seq);
            wonTotems.push_back(id);
        }
    }
    UserDatabase::getInstance()->updateTotemData(seqs);
    if (data->openedIds.size() != knownBefore) UserDatabase::getInstance()->saveCollection();
}

void BoxOpenPopup::animationEnd(const char*) {
    // A contest box grants nothing, so it closes as soon as its animation ends.
    if (wonTotems.empty()) return moveEnd();
    const int count = static_cast<int>(wonTotems.size());
    for (int i = 0; i < count; ++i) {
        const int id = wonTotems[i];
        Sprite* icon =
            ui::add(this, GameUtil::getGameIconWithGrade(id, catalog::totem(id).grade()), ui::screenCenter());
        // Without the cascade the fades would act on the icon's root and not on its grade frame
        // and other parts.
        icon->walk([](Node& part) { part.setCascadeOpacityEnabled(true); });
        icon->setOpacity(0);
        // The first of one or two, or else the last, ends the popup when it has flown.
        const bool endsPopup = count <= 2 ? i == 0 : i == count - 1;
        // Exactly one icon carries the closing call, so the delegate hears a single result however
        // many totems were won.
        icon->runAction(endsPopup
                            ? act::sequence(flightOver(prizeX(i, count)), act::call([this] { moveEnd(); }))
                            : flightOver(prizeX(i, count)));
    }
}

void BoxOpenPopup::moveEnd() {
    reportAndClose(resultCode);
}
