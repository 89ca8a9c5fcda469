/*
 * Scrolls a clipped content layer along one axis by finger, flick, wheel or code. The touch
 * handlers move the content directly and note whether a finger is down; scrollTimer lets the axis
 * measure speed while it is, and coast or spring back once it is not. Scroll offsets count from
 * the top or left, and positionAtOffset turns them into the content layer's position. With paging,
 * currentPage sets where the content comes to rest. When a touch ends, the distance from its start
 * tells a tap on a row from a drag.
 */
#include "framework/ScrollLayer.h"

#include "framework/Ui.h"

#include <algorithm>

namespace {
constexpr float kVerticalFriction = 0.96f;
constexpr float kHorizontalFriction = 0.95f;
constexpr float kDragDistance = 40;
constexpr float kFlickSeconds = 0.05f;
constexpr float kFlickDistance = 1.5f;
constexpr float kWheelStep = 70;
constexpr float kThumbMargin = 3;
constexpr float kRowOverhang = 120; // how far a row's badges and figures may reach beyond its box
constexpr const char* kTimerKey = "scrollTimer";
} // namespace

// The friction of `axis` depends on isVertical(), so what that reads must be declared before
// `axis`. The list's own size is set before setContentLayerSize is called, which uses it as the
// minimum.
ScrollLayer::ScrollLayer(const Rect& rect, ScrollDirection direction)
    : contentLayer(create<LayerColor>(Color::Clear, rect.size())), direction(direction),
      axis(isVertical() ? kVerticalFriction : kHorizontalFriction) {
    setPosition(rect.origin());
    setContentSize(rect.size());
    setClippingEnabled(true);
    contentLayer->setIgnoreAnchorPointForPosition(false);
    contentLayer->setAnchorPoint(isVertical() ? Anchor::Top : Anchor::BottomLeft);
    contentLayer->setCullingMargin(kRowOverhang);
    addChild(contentLayer);
    setContentLayerSize(rect.size());
    resumeScrollTimer();
}

ScrollLayer* ScrollLayer::scrollViewWithCCRect(const Rect& rect, ScrollDirection direction) {
    return create<ScrollLayer>(rect, direction);
}

Node* ScrollLayer::resetContent(Size size) {
    contentLayer->removeAllChildren();
    setContentLayerSize(size);
    return contentLayer;
}

// Rows are placed from the content's bottom, so a vertical list that grows from 400 to 1000 lifts
// them by 600 to keep their distance from the top. The old height must be read before the new size
// is set.
void ScrollLayer::setContentLayerSize(Size size) {
    size = {std::max(size.width, getWidth()), std::max(size.height, getHeight())};
    if (isVertical() && size.height > getHeight()) {
        const float growth = size.height - contentLayer->getHeight();
        for (Node* row : contentLayer->getChildren())
            row->setPositionY(row->getPositionY() + growth);
    }
    contentLayer->setContentSize(size);
    contentLayer->setPosition(isVertical() ? size.width / 2 : 0, 0);
    moveContentTo(positionAtOffset(paging ? currentPage * pageWidth : 0));
    axis.stop();
}

void ScrollLayer::setContentLayerColor(Color color) {
    contentLayer->setColor(color);
    contentLayer->setOpacity(color.a);
}

float ScrollLayer::getScrollOffset() const {
    return isVertical() ? position() - getHeight() : -position();
}

// Stopping the axis keeps leftover speed from carrying the list on from the new place.
void ScrollLayer::setScrollOffset(float offset) {
    moveContentTo(positionAtOffset(std::clamp(offset, 0.0f, overhang())));
    axis.stop();
}

// The target is the content layer's position, not a scroll offset: in a vertical list 400 high,
// offset 50 means a y of 450.
void ScrollLayer::setMove(Vec2 target, float duration) {
    contentLayer->stopAllActions();
    contentLayer->runAction(act::moveTo(duration, target));
}

// Moves nothing itself; a later setContentLayerSize puts the content at the page. A width of 0 or
// less turns paging off.
void ScrollLayer::setPartition(float width, int page) {
    paging = width > 0;
    pageWidth = width;
    currentPage = page;
}

void ScrollLayer::setScrollBar(const std::string& trackPicture, const std::string& thumbPicture) {
    track = ui::addSprite(this, trackPicture);
    thumb = ui::addSprite(this, thumbPicture);
    track->setOpacity(128);
    if (isVertical()) {
        track->setPosition(getWidth() - track->getWidth() / 2, getHeight() / 2);
        track->setScaleY(getHeight() / std::max(track->getHeight(), 1.0f));
        thumbBase = {track->getPositionX(), getHeight() - thumb->getHeight() / 2 - kThumbMargin};
    } else {
        track->setPosition(getWidth() / 2, track->getHeight() / 2 + 1);
        track->setScaleX(getWidth() / std::max(track->getWidth(), 1.0f));
        thumbBase = {thumb->getWidth() / 2 + kThumbMargin, track->getPositionY()};
    }
    updateScrollBar();
}

void ScrollLayer::touchBegan(Vec2 location) {
    touchActive = true;
    touchedOutside = false;
    touchStart = location;
    flickTimer = 0;
    axis.grab(position());
}

void ScrollLayer::touchOutSide() {
    touchedOutside = true;
}

void ScrollLayer::touchMoved(Vec2 location, Vec2 previousLocation) {
    if (!touchActive) return;
    flickTimer = 0;
    if (snapsToPages()) {
        // With pages 300 wide, currentPage 1 and offset 460, the content is 160 past its page,
        // more than half, so page 2 becomes the current one.
        const float pastPage = getScrollOffset() - currentPage * pageWidth;
        if (std::abs(pastPage) > pageWidth / 2) turnPage(pastPage > 0 ? 1 : -1);
    }
    moveContentTo(position() + ScrollAxis::follow(position(), along(location - previousLocation), ends()));
}

// True means a drag of at least 40 points, which onTouchEnded does not treat as a tap. flickTimer
// restarts at each move, so a finger that pauses for 0.05 seconds before lifting turns no page
// here.
bool ScrollLayer::touchEnded(Vec2 location, Vec2 previousLocation) {
    const float flick = location.x - previousLocation.x;
    if (paging && touchActive && flickTimer < kFlickSeconds && std::abs(flick) >= kFlickDistance)
        turnPage(flick < 0 ? 1 : -1);
    touchActive = false;
    return !touchedOutside && touchStart.distance(location) >= kDragDistance;
}

// Clipped rows still lie beyond the list's edge, so the point is first checked against the list
// itself.
Node* ScrollLayer::rowAt(Vec2 location) const {
    if (touchedOutside || !containsWorldPoint(location)) return nullptr;
    const Vec2 point = contentLayer->convertToNodeSpace(location);
    return rowNear ? rowNear(point) : ui::childAt(contentLayer, point);
}

bool ScrollLayer::getIsTouchInContentLayer(Vec2 location) const {
    return Rect({}, contentLayer->getContentSize()).containsPoint(convertToNodeSpace(location));
}

bool ScrollLayer::onTouchBegan(const Touch& touch) {
    if (containsWorldPoint(touch.location))
        touchBegan(touch.location);
    else
        touchOutSide();
    return !touchedOutside;
}

void ScrollLayer::onTouchMoved(const Touch& touch) {
    touchMoved(touch.location, touch.previousLocation);
}

void ScrollLayer::onTouchEnded(const Touch& touch) {
    if (touchEnded(touch.location, touch.previousLocation) || !onRowTap) return;
    if (Node* row = rowAt(touch.location)) onRowTap(row, row->convertToNodeSpace(touch.location));
}

void ScrollLayer::onTouchCancelled(const Touch&) {
    touchActive = false;
}

bool ScrollLayer::onWheel(Vec2 worldPoint, float notches) {
    if (!containsWorldPoint(worldPoint)) return false;
    if (snapsToPages())
        turnPage(notches < 0 ? 1 : -1);
    else
        setScrollOffset(getScrollOffset() - notches * kWheelStep);
    return true;
}

void ScrollLayer::scrollTimer(float dt) {
    // A range with this page at both ends makes the axis spring to it from either side.
    const float page = positionAtOffset(currentPage * pageWidth);
    if (touchActive)
        axis.hold(position());
    else
        moveContentTo(axis.coast(position(), snapsToPages() ? ScrollAxis::Range{page, page} : ends()));
    updateScrollBar();
    if (paging) flickTimer += dt;
}

void ScrollLayer::resumeScrollTimer() {
    schedule(kTimerKey, 0, [this](float dt) { scrollTimer(dt); });
}

void ScrollLayer::moveContentTo(float target) {
    if (isVertical())
        contentLayer->setPositionY(target);
    else
        contentLayer->setPositionX(target);
}

float ScrollLayer::overhang() const {
    const Vec2 extra{contentLayer->getWidth() - getWidth(), contentLayer->getHeight() - getHeight()};
    return std::max(along(extra), 0.0f);
}

// A vertical list 400 high with content of 1000 has y 400 at the top and 1000 at its last offset,
// 600. A horizontal one runs from 0 down to minus the overhang, which is why ends() sorts the two.
float ScrollLayer::positionAtOffset(float offset) const {
    return isVertical() ? getHeight() + offset : -offset;
}

ScrollAxis::Range ScrollLayer::ends() const {
    const float first = positionAtOffset(0);
    const float last = positionAtOffset(overhang());
    return {std::min(first, last), std::max(first, last)};
}

void ScrollLayer::turnPage(int step) {
    // Content 900 wide with pages of 300 has pages 0 to 2. The outer max wins, so content narrower
    // than a page gives page 0.
    const int lastPage = static_cast<int>(contentLayer->getWidth() / pageWidth - 1);
    currentPage = std::max(std::min(currentPage + step, lastPage), 0);
}

void ScrollLayer::updateScrollBar() {
    if (!track) return;
    const bool scrolls = overhang() > 0;
    track->setVisible(scrolls);
    thumb->setVisible(scrolls);
    // Returning here also keeps the division by overhang() below from meeting 0.
    if (!scrolls) return;
    const Vec2 room{getWidth() - thumb->getWidth(), getHeight() - thumb->getHeight()};
    const float travel = std::trunc(along(room) - 2 * kThumbMargin);
    // A list 400 high with a thumb of 50 leaves 350 - 6 = 344 of travel, so offset 300 of 600
    // moves the thumb by 172. The clamp stops it at the ends while the content is pulled past
    // them.
    const float moved = travel * std::clamp(getScrollOffset() / overhang(), 0.0f, 1.0f);
    thumb->setPosition(thumbBase + (isVertical() ? Vec2{0, -moved} : Vec2{moved, 0}));
}
