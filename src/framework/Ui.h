// Builders for what every screen is made of. Each `add...` makes a node, puts it on its parent and returns
// it.
#pragma once

#include "framework/Style.h"
#include "platform/engine/Engine.h"
#include "state/Codes.h"

namespace ui {

/// Where a node goes: `{257, 215}`, a Vec2, or `ui::at(14, 366).anchor(Anchor::BottomLeft).z(1).tag(3)`.
/// What is not said stays as the node has it.
class Place {
public:
    constexpr Place(Vec2 position = {}) : position(position) {}
    template <class X, class Y>
    constexpr Place(X x, Y y) : position(x, y) {}

    constexpr Place anchor(Vec2 point) const { return with(&Place::anchorPoint, point); }
    constexpr Place z(int order) const { return with(&Place::zOrder, order); }
    constexpr Place tag(int value) const { return with(&Place::tagValue, value); }
    constexpr Place scale(float factor) const { return with(&Place::scaleFactor, factor); }

    /// Puts `child` on `parent`. A null child is ignored.
    void apply(Node* parent, Node* child) const;

private:
    template <class T>
    constexpr Place with(std::optional<T> Place::*field, T value) const {
        Place changed = *this;
        changed.*field = value;
        return changed;
    }

    Vec2 position;
    std::optional<Vec2> anchorPoint;
    std::optional<int> zOrder;
    std::optional<int> tagValue;
    std::optional<float> scaleFactor;
};

template <class X, class Y>
constexpr Place at(X x, Y y) {
    return {x, y};
}
constexpr Place at(Vec2 position) {
    return position;
}
/// The middle of a node in its own space, for its children.
inline Place centerOf(const Node* node, Vec2 offset = {}) {
    return node->getContentSize().center() + offset;
}
inline Place screenCenter(Vec2 offset = {}) {
    return winSize().center() + offset;
}

/// A size that a layout gives per language: `ui::sizeIn(20, {{languageType::German, 16}})` is 16 in German
/// and 20 in every other language.
float sizeIn(float usual, std::initializer_list<std::pair<int, float>> exceptions);

// Nodes

template <class T>
T* add(Node* parent, T* child, const Place& place = {}) {
    place.apply(parent, child);
    return child;
}

/// An empty node to group others, such as the page of a tab.
Node* addGroup(Node* parent, const Place& place = {});
Sprite* addSprite(Node* parent, const std::string& picture, const Place& place = {});
/// Darkens the whole of `parent` and what is on it so far.
LayerColor* addShade(Node* parent, int alpha = 128, int z = 0);

/// Nodes side by side, centred on one line, as one node that is anchored at its centre.
Node* makeRow(const std::vector<Node*>& nodes, float gap);

// Labels

Label* makeLabel(const Words& words, const Style& style);
Label* addLabel(Node* parent, const Words& words, const Style& style, const Place& place);

constexpr int kCaptionTag = 313;
/// A label in the middle of a button or plate. Unless the style has a width or box, it fits the plate.
Label* addCaption(Node* plate, const Words& words, const Style& style = caption(), Vec2 offset = {});
/// Changes the words of the caption that `plate` has, if any.
void setCaption(Node* plate, const Words& words);
/// A picture with a caption: a name plate, or a button on a list's row.
Sprite* addPlate(Node* parent, const std::string& picture, const Words& words, const Style& style,
                 const Place& place);

// Buttons

/// A button's pictures: `"button_make.png"`, `{normal, pressed, disabled}` (any but the first may be
/// empty), or a ready node such as `GameUtil::getSortingButtonSprite()`.
struct ButtonLook {
    ButtonLook(const char* picture) : normal(picture) {}
    ButtonLook(std::string normal, std::string pressed = {}, std::string disabled = {})
        : normal(std::move(normal)), pressed(std::move(pressed)), disabled(std::move(disabled)) {}
    ButtonLook(Node* image) : image(image) {}

    std::string normal;
    std::string pressed;
    std::string disabled;
    Node* image = nullptr;
};

Menu* addMenu(Node* parent, int z = 0);
/// A popup uses `CommonPopup::addMenuButton` instead.
MenuItem* addButton(Menu* menu, const ButtonLook& look, const Place& place, MenuCallback onTap);

// Money and counts

/// The picture of a currency.
const char* moneyIcon(MoneyType type);
/// The currency's icon and the amount with commas, as one row.
Node* addPrice(Node* parent, MoneyType type, int64_t amount, const Style& style, const Place& place,
               float iconScale = 0.6f);
/// The dark plate with a count at the foot of an item's icon.
Sprite* addCountBadge(Node* icon, int64_t count, Vec2 offset = {0, -30});
/// A row of stars, `pitch` apart before any scale.
Node* addStars(Node* parent, int count, float pitch, const Place& place);

// Gauges

/// 0 to 100; 0 when there is no `whole`.
float percentOf(double part, double whole);
/// A track with a bar centred on it. Returns the bar; the track is its parent.
ProgressTimer* addGauge(Node* parent, const std::string& track, const std::string& bar, float percent,
                        const Place& place);

// Finding what was touched. Hidden children are never hit.

/// The first child whose box holds a point of `parent`'s own space.
Node* childAt(const Node* parent, Vec2 point);
/// The same among the children that have a tag.
Node* taggedChildAt(const Node* parent, Vec2 point);
/// Whether `parent` has a child of that tag and the point lies on it.
bool hits(const Node* parent, int tag, Vec2 point);

} // namespace ui
