/*
 * Builds the nodes, labels, buttons, prices and gauges of a screen, and finds the child that a
 * point touches. The add functions make a node and pass it through add to Place::apply, which sets
 * what the Place specifies and then attaches the node. Bigger pieces are put together from smaller
 * ones: prices and stars are rows from makeRow, and a count badge is a plate with a caption.
 * Captions carry kCaptionTag, which is how setCaption finds them again.
 */
#include "framework/Ui.h"

#include "framework/Formatting.h"
#include "state/TextData.h"

#include <algorithm>

namespace ui {
namespace {

constexpr float kCaptionMargin = 8;
constexpr float kPriceGap = 6;

Sprite* spriteOrNull(const std::string& picture) {
    return picture.empty() ? nullptr : create<Sprite>(picture);
}

bool holds(const Node* child, Vec2 point) {
    return child->isVisible() && child->getBoundingBox().containsPoint(point);
}

} // namespace

// The string is looked up once, here, so a label made from it does not follow a later change of
// language.
Words::Words(int textId) : text(tr(textId)), textId(textId) {}

// The position is always set, to the origin if none was given. Anchor and scale are touched only
// when the Place has them, and an unset z or tag falls back to the child's own value, so a tag set
// beforehand survives.
void Place::apply(Node* parent, Node* child) const {
    if (!child) return;
    child->setPosition(position);
    if (anchorPoint) child->setAnchorPoint(*anchorPoint);
    if (scaleFactor) child->setScale(*scaleFactor);
    parent->addChild(child, zOrder.value_or(child->getLocalZOrder()), tagValue.value_or(child->getTag()));
}

Node* addGroup(Node* parent, const Place& place) {
    return add(parent, create<Node>(), place);
}

Sprite* addSprite(Node* parent, const std::string& picture, const Place& place) {
    return add(parent, create<Sprite>(picture), place);
}

LayerColor* addShade(Node* parent, int alpha, int z) {
    return add(parent, create<LayerColor>(Color::Black.withAlpha(alpha), parent->getContentSize()),
               Place().z(z));
}

// The height of the tallest node must be known before any is placed, hence two passes. Sizes come
// from bounding boxes, which include scale, so nodes must be scaled before they are passed in.
// Their own position and anchor are overwritten.
Node* makeRow(const std::vector<Node*>& nodes, float gap) {
    float height = 0;
    for (const Node* node : nodes)
        height = std::max(height, node->getBoundingBox().height);

    auto* row = create<Node>();
    float x = 0;
    for (Node* node : nodes) {
        add(row, node, at(x, height / 2).anchor(Anchor::Left));
        x += node->getBoundingBox().width + gap;
    }
    // The loop leaves one gap too many after the last node. Widths 20 and 50 with a gap of 6 end
    // at x = 82, so the row is 76 wide; an empty row gets 0 instead of a negative width.
    row->setContentSize({nodes.empty() ? 0 : x - gap, height});
    row->setAnchorPoint(Anchor::Center);
    row->setCascadeOpacityEnabled(true);
    return row;
}

float sizeIn(float usual, std::initializer_list<std::pair<int, float>> exceptions) {
    const int language = TextData::getInstance()->getCurrentLang();
    for (const auto& [exception, size] : exceptions)
        if (exception == language) return size;
    return usual;
}

Label* makeLabel(const Words& words, const Style& style) {
    auto* label = create<Label>(words.text, style.size);
    label->setTextColor(style.color);
    label->enableOutline(style.outline, style.outlineWidth);
    label->setAlignment(style.horizontal, style.vertical);
    label->setLineSpacing(style.lineSpacing);
    if (style.isBold) label->enableBold();
    // Only the width decides whether there is a box, because a height of 0 is a valid request for
    // one that grows.
    if (style.box.width > 0) label->setDimensions(style.box.width, style.box.height);
    if (style.maxWidth > 0) label->setMaxWidth(style.maxWidth);
    return label;
}

Label* addLabel(Node* parent, const Words& words, const Style& style, const Place& place) {
    return add(parent, makeLabel(words, style), place);
}

Label* addCaption(Node* plate, const Words& words, const Style& style, Vec2 offset) {
    const bool isBounded = style.maxWidth > 0 || style.box.width > 0;
    // The offset counts twice because the label stays centred on the shifted point and the nearer
    // edge limits it. A plate 100 wide with an offset of 10 leaves 100 - 2 * (8 + 10) = 64.
    const float room = plate->getWidth() - 2 * (kCaptionMargin + std::abs(offset.x));
    return addLabel(plate, words, isBounded ? style : style.fit(room),
                    centerOf(plate, offset).z(1).tag(kCaptionTag));
}

void setCaption(Node* plate, const Words& words) {
    if (auto* label = plate->getChildByTag<Label>(kCaptionTag)) label->setString(words.text);
}

Sprite* addPlate(Node* parent, const std::string& picture, const Words& words, const Style& style,
                 const Place& place) {
    Sprite* plate = addSprite(parent, picture, place);
    addCaption(plate, words, style);
    return plate;
}

Menu* addMenu(Node* parent, int z) {
    return add(parent, create<Menu>(), Place().z(z));
}

MenuItem* addButton(Menu* menu, const ButtonLook& look, const Place& place, MenuCallback onTap) {
    // A ready node takes precedence over the file names. A pressed picture that is empty or the
    // same as the normal one becomes null, as does an empty disabled one.
    Node* normal = look.image ? look.image : create<Sprite>(look.normal);
    Node* pressed = look.pressed == look.normal ? nullptr : spriteOrNull(look.pressed);
    Node* disabled = spriteOrNull(look.disabled);
    return add(menu, create<MenuItem>(normal, pressed, disabled, std::move(onTap)), place);
}

const char* moneyIcon(MoneyType type) {
    switch (type) {
    case MoneyType::Gold: return "icon_topui_01.png";
    case MoneyType::Medal: return "icon_topui_02.png";
    case MoneyType::Gem: return "icon_topui_03.png";
    case MoneyType::Candy: return "icon_coin_halloween_small.png";
    case MoneyType::Snow: return "icon_coin_xmas_small.png";
    case MoneyType::ContestTicket: return "icon_ct_ticket.png";
    case MoneyType::Petal: return "icon_coin_spring_small.png";
    case MoneyType::Shell: return "icon_coin_summer_small.png";
    }
    return "";
}

Node* addPrice(Node* parent, MoneyType type, int64_t amount, const Style& style, const Place& place,
               float iconScale) {
    auto* icon = create<Sprite>(moneyIcon(type));
    // The scale has to be set before makeRow measures the icon, or the amount would be placed for
    // its full size.
    icon->setScale(iconScale);
    return add(parent, makeRow({icon, makeLabel(GameUtil::long2comma(amount), style)}, kPriceGap), place);
}

Sprite* addCountBadge(Node* icon, int64_t count, Vec2 offset) {
    return addPlate(icon, "numbox_icon_normal_01.png", std::to_string(count), white(18),
                    centerOf(icon, offset).z(2));
}

Node* addStars(Node* parent, int count, float pitch, const Place& place) {
    std::vector<Node*> stars;
    for (int i = 0; i < count; ++i)
        stars.push_back(create<Sprite>("rare_star.png"));
    // makeRow advances by width plus gap, so this gap makes the step equal to pitch. Stars 30 wide
    // with a pitch of 24 get a gap of -6 and overlap. With no stars, stars[0] must not be read.
    return add(parent, makeRow(stars, stars.empty() ? 0 : pitch - stars[0]->getWidth()), place);
}

// 3 of 4 gives 75 and 5 of 4 is held at 100. A whole of zero or less gives 0 without dividing.
float percentOf(double part, double whole) {
    return whole > 0 ? static_cast<float>(std::clamp(part * 100 / whole, 0.0, 100.0)) : 0;
}

ProgressTimer* addGauge(Node* parent, const std::string& track, const std::string& bar, float percent,
                        const Place& place) {
    Sprite* back = addSprite(parent, track, place);
    auto* gauge = add(back, create<ProgressTimer>(bar), centerOf(back).anchor(Anchor::Center));
    gauge->setPercentage(percent);
    return gauge;
}

// Bounding boxes are in the parent's space, so the point must be converted to it first. Where
// children overlap, the earliest in getChildren wins.
Node* childAt(const Node* parent, Vec2 point) {
    for (Node* child : parent->getChildren())
        if (holds(child, point)) return child;
    return nullptr;
}

Node* taggedChildAt(const Node* parent, Vec2 point) {
    for (Node* child : parent->getChildren())
        if (child->getTag() != Node::kNoTag && holds(child, point)) return child;
    return nullptr;
}

// Tests just the one child that getChildByTag returns, even if several share the tag.
bool hits(const Node* parent, int tag, Vec2 point) {
    const Node* child = parent->getChildByTag(tag);
    return child && holds(child, point);
}

} // namespace ui
