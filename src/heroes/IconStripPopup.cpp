/*
 * Shows one row of icons on a plank, hands the tag of a tapped icon to the subclass, and lets the
 * subclass refill the row without losing the scroll position.
 */
#include "heroes/IconStripPopup.h"

#include "heroes/HeroWidgets.h"

namespace {
constexpr Rect kView{52, 16, 520, 112};
}

bool IconStripPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_partyselect.png");
    const auto onTap = [this](Node* icon, Vec2) {
        if (icon->getTag() != kNoTag) iconTapped(icon->getTag());
    };
    strip = heroUi::addNearCellList(this, mainPopup, kView, onTap, ScrollDirection::Horizontal);
    setSwallowTouches(true);
    return true;
}

void IconStripPopup::onTouchEnded(const Touch& touch) {
    CommonPopup::onTouchEnded(touch);
    // Both tests are needed: the list covers only part of the plank, so a tap on the plank's rim
    // is outside the list and still must not close the popup.
    if (strip->touchedOutside && !mainPopup->containsWorldPoint(touch.location)) closeFromOutside();
}

Node* IconStripPopup::resetStrip(int count) {
    const float offset = strip->getScrollOffset();
    // Each icon takes 100 points, in step with `iconPlace`: three icons make a content 300 wide,
    // with centres at 50, 150 and 250.
    Node* content = strip->resetContent({100.0f * count, strip->getHeight()});
    strip->setScrollOffset(offset);
    return content;
}
