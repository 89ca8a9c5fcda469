#pragma once

#include "framework/ScrollAxis.h"
#include "platform/engine/Layer.h"

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

/// The game's one scrolling list: a clipped view of a content layer, on which the owner places its rows.
/// It does not listen to touches itself. `CommonLayer::addList` makes one and has the owner's touches
/// forwarded to it, so that it goes deaf together with its owner.
class ScrollLayer : public Layer {
public:
    /// A row was tapped, at a point of the row's own space.
    using RowTap = std::function<void(Node* row, Vec2 point)>;

    ScrollLayer(const Rect& rect, ScrollDirection direction);
    static ScrollLayer* scrollViewWithCCRect(const Rect& rect,
                                             ScrollDirection direction = ScrollDirection::Vertical);

    // The content

    /// Removes all rows and sizes the content for new ones; returns the content layer.
    Node* resetContent(Size size);
    /// The content is never smaller than the view. Rows keep their distance from the top, and the list
    /// returns to its first end.
    void setContentLayerSize(Size size);
    /// A point of the content, measured down from its top edge.
    Vec2 fromTop(float x, float down) const { return {x, contentLayer->getHeight() - down}; }
    void setContentLayerColor(Color color);

    Vec2 getContentLayerPosition() const { return contentLayer->getPosition(); }
    /// How far the list is scrolled from its first end; keep it to refill a list without losing the place.
    float getScrollOffset() const;
    /// Kept within the ends.
    void setScrollOffset(float offset);
    void setMove(Vec2 position, float duration);

    /// Snaps to pages, beginning with `page`.
    void setPartition(float pageWidth, int page);
    /// Adds an indicator, which shows while the content is longer than the view.
    void setScrollBar(const std::string& trackPicture, const std::string& thumbPicture);

    // Touches, in screen points

    void touchBegan(Vec2 location);
    /// Instead of `touchBegan`, for a touch that begins outside the list.
    void touchOutSide();
    void touchMoved(Vec2 location, Vec2 previousLocation);
    /// True for a drag; false for a tap and for a touch that began outside.
    bool touchEnded(Vec2 location, Vec2 previousLocation);
    /// The first row under a point. Null out of view, and while the touch is one that began outside.
    Node* rowAt(Vec2 location) const;
    virtual bool getIsTouchInContentLayer(Vec2 location) const;

    // The same as a layer's handlers, which end in `onRowTap`.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 worldPoint, float notches) override;

    void scrollTimer(float dt);
    void resumeScrollTimer();

    LayerColor* const contentLayer;
    RowTap onRowTap;
    /// Which row a point of the content picks, instead of the first whose box holds it; null for none.
    std::function<Node*(Vec2 point)> rowNear;
    bool touchedOutside = false;

private:
    bool isVertical() const { return direction == ScrollDirection::Vertical; }
    float along(Vec2 vector) const { return isVertical() ? vector.y : vector.x; }
    float position() const { return along(contentLayer->getPosition()); }
    void moveContentTo(float position);
    /// How much longer the content is than the view.
    float overhang() const;
    float positionAtOffset(float offset) const;
    ScrollAxis::Range ends() const;
    bool snapsToPages() const { return paging && !isVertical(); }
    void turnPage(int step);
    void updateScrollBar();

    const ScrollDirection direction;
    ScrollAxis axis;
    bool touchActive = false;
    Vec2 touchStart;

    bool paging = false;
    float pageWidth = 0;
    int currentPage = 0;
    float flickTimer = 0; ///< Seconds since the finger last moved.

    Node* track = nullptr;
    Node* thumb = nullptr;
    Vec2 thumbBase;
};
