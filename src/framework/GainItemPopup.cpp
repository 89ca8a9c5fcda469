/*
 * Keeps one list of waiting rows and one of rows on screen, both timed by `time`. Each update
 * first ages the visible rows and then brings in at most one waiting row. The sprites remove
 * themselves after fading, so the lists only refer to them while they stand.
 */
#include "framework/GainItemPopup.h"

#include "framework/Icons.h"
#include "state/TextData.h"
#include "text/framework.h"

namespace {
constexpr float kRowSeconds = 2;
constexpr float kSecondsBetweenRows = 0.2f;
constexpr float kRowPitch = 56;
} // namespace

bool GainItemPopup::init() {
    if (!CommonPopup::init()) return false;
    setKeyListening(false);
    scheduleUpdate();
    return true;
}

void GainItemPopup::showItem(int itemId, int count) {
    Sprite* row =
        ui::addSprite(this, "txtbox_dungeon_material_list.png", ui::at(10, 50).anchor(Anchor::BottomLeft));
    row->setCascadeOpacityEnabled(true);
    row->runAction(act::moveTo(0.2f, {10, 100}));
    const float middle = row->getHeight() / 2;
    ui::addIcon(row, itemId, ui::at(40, middle).scale(0.5f));
    // The text starts at 70, so taking off 84 leaves a margin of 14 at the right edge.
    ui::addLabel(row, tr(Text::GainedCount, count), ui::text(20, Colors::Mist).fit(row->getWidth() - 84),
                 ui::at(70, middle).anchor(Anchor::Left));

    // Runs before the new row joins the list, so only earlier rows move up; the new one has its
    // own slide to y 100.
    for (const itemData& earlier : shownRows)
        earlier.row->runAction(act::moveBy(0.1f, {0, kRowPitch}));
    shownRows.push_back({row, kRowSeconds, itemId, count});
}

void GainItemPopup::update(float dt) {
    ageRows(dt);
    showNextPending(dt);
}

void GainItemPopup::ageRows(float dt) {
    for (itemData& shown : shownRows) {
        shown.time -= dt;
        if (shown.time <= 0) shown.row->runAction(act::sequence(act::fadeOut(0.2f), act::removeSelf()));
    }
    // Expired rows must leave in the same pass that starts their fade. Otherwise the next update
    // would start another fade, and later ones would reach a sprite that is already gone.
    std::erase_if(shownRows, [](const itemData& shown) { return shown.time <= 0; });
}

void GainItemPopup::showNextPending(float dt) {
    for (auto item = pendingItems.begin(); item != pendingItems.end(); ++item) {
        item->time -= dt;
        if (item->time > 0) continue;
        showItem(item->itemId, item->count);
        pendingItems.erase(item);
        // Spaces out rows queued together: of three added at once, the first appears at the next
        // update and the others follow about 0.2 seconds apart.
        for (itemData& waiting : pendingItems)
            waiting.time += kSecondsBetweenRows;
        // `erase` has invalidated the iterator, so the loop must not go on.
        return;
    }
}
