/*
 * Shows an icon's explanation in a box that is built once and then refilled and faded in and out.
 * A press first asks `filler` to set the texts; then the box appears at once or, with the Hold
 * trigger, after `update` has counted the press for long enough. Showing and hiding both go
 * through `fadeTo`, which also ends the counting.
 */
#include "framework/ShortInfoPopup.h"

#include "framework/Formatting.h"
#include "framework/Ui.h"
#include "state/Catalog.h"
#include "state/ObjectIds.h"
#include "state/TextData.h"
#include "text/common.h"

#include <algorithm>

namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.1f;
constexpr int kPassiveInHundredths = 10130004;
constexpr int kPassiveInSeconds = 10130010;

// A text id, or 0 for other kinds of object. Passives keep it under a different key from
// ingredients and dishes.
int descriptionOf(int objectId) {
    switch (prefixOf(objectId)) {
    case ObjectIdPrefix::Ingredient:
    case ObjectIdPrefix::Food: return catalog::object(objectId).getInt("disc");
    case ObjectIdPrefix::Passive: return catalog::object(objectId).getInt("desc");
    default: return 0;
    }
}

} // namespace

bool ShortInfoPopup::init() {
    setContentSize({});
    box = ui::addSprite(this, "txtbox_iteminfo.png");
    // Lets the title bar and labels fade with the box; the title bar needs the same setting for
    // its own caption.
    box->setCascadeOpacityEnabled(true);
    box->setOpacity(0);

    const Size size = box->getContentSize();
    Sprite* titleBar = ui::addSprite(box, "txtbox_iteminfo_title.png", {size.width / 2, size.height - 17});
    titleBar->setCascadeOpacityEnabled(true);
    titleLabel = ui::addCaption(titleBar, "", ui::onPicture(20, Colors::Light));
    descriptionLabel =
        ui::addLabel(box, "", ui::brown(16).boxed(280, 100), ui::at(12, 25).anchor(Anchor::BottomLeft));
    extraLabel = ui::addLabel(box, "", ui::brown(15).fit(size.width - 20),
                              ui::at(size.width - 10, 10).anchor(Anchor::BottomRight));
    scheduleUpdate();
    return true;
}

void ShortInfoPopup::setContents(const std::string& title, const std::string& text) {
    titleLabel->setString(title);
    descriptionLabel->setString(text);
}

// Call this before `setGainWorld` or `skillOption`, since it empties the line they fill.
void ShortInfoPopup::setContents(int objectId) {
    const int description = descriptionOf(objectId);
    setContents(tr(objectId), description ? tr(description) : "");
    extraLabel->setString("");
}

void ShortInfoPopup::setGainWorld(int ingredientId) {
    if (prefixOf(ingredientId) == ObjectIdPrefix::Ingredient)
        extraLabel->setString(tr(Text::FoundIn) + GameUtil::getIngredientSource(ingredientId));
}

void ShortInfoPopup::skillOption(int passiveId, int level) {
    // Two skills keep the units of their first descriptions, whatever the fight makes of them.
    const int value = catalog::passive(passiveId).valueAt(level);
    // A value of 150 reads "1.50%" here, "150sec" in the next case and "150%" for other passives.
    if (passiveId == kPassiveInHundredths)
        extraLabel->setString(formatText("%.2f%%", value / 100.0));
    else if (passiveId == kPassiveInSeconds)
        extraLabel->setString(formatText("%dsec", value));
    else
        extraLabel->setString(formatText("%d%%", value));
}

void ShortInfoPopup::show() {
    fadeTo(255);
    // Set after the fade, because `fadeTo` ends in `release`, which clears it.
    shown = true;
}

void ShortInfoPopup::hide() {
    fadeTo(0);
}

void ShortInfoPopup::fadeTo(int opacity) {
    // A fade still under way would work against the new one.
    box->stopAllActions();
    box->runAction(act::fadeTo(kFadeSeconds, opacity));
    release();
}

void ShortInfoPopup::click() {
    pressing = true;
    holdTimer = 0;
}

void ShortInfoPopup::release() {
    pressing = false;
    shown = false;
    holdTimer = 0;
}

void ShortInfoPopup::update(float dt) {
    if (!pressing) return;
    holdTimer += dt;
    // `show` clears `pressing` through `release`, so one press triggers it once.
    if (holdTimer > kHoldSeconds) show();
}

bool ShortInfoPopup::onTouchBegan(const Touch& touch) {
    if (!filler || !filler(*this, touch.location)) return false;
    if (trigger == Trigger::Hold)
        click();
    else
        show();
    return true;
}

void ShortInfoPopup::onTouchMoved(const Touch&) {
    // Also drops a hold still being counted, so the box does not appear later.
    if (hidesOnMove) hide();
}
