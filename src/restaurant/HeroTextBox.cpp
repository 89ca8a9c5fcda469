/*
 * Assembles a speech box from a tail, a stretchable middle and a far end. The last two are
 * children of the tail, so mirroring the tail turns the whole frame, while the label hangs on the
 * outer node and stays readable.
 */
#include "restaurant/HeroTextBox.h"

#include "framework/Ui.h"

namespace {
constexpr float kWidestLine = 350;
constexpr float kPadding = 40;
constexpr float kTextY = 12;
} // namespace

Node* GameUtil::getHeroTextBox(const std::string& text, int side) {
    Label* label = ui::makeLabel(text, ui::text(22, Color::Black));
    // Text too wide for one line is made again in smaller type and wrapped.
    if (label->getWidth() > kWidestLine)
        label = ui::makeLabel(text, ui::text(18, Color::Black).boxed(kWidestLine, 0));

    auto* box = create<Node>();
    Sprite* tail = ui::addSprite(box, "txtbox_hero_03.png");
    Sprite* middle =
        ui::addSprite(tail, "txtbox_hero_02.png", ui::at(0, tail->getHeight()).anchor(Anchor::TopLeft));
    Sprite* end = ui::addSprite(tail, "txtbox_hero_01.png");
    const float endsWidth = end->getWidth() + tail->getWidth();
    // With a label 300 wide and ends totalling 60, the middle must cover 300 - 60 + 40 = 280; a
    // picture 100 wide is then scaled by 2.8. Short text leaves it unscaled.
    const float stretched = label->getWidth() - endsWidth + kPadding;
    if (stretched > 0 && label->getWidth() > middle->getWidth())
        middle->setScaleX(stretched / middle->getWidth());
    const float middleWidth = middle->getWidth() * middle->getScaleX();
    middle->setPositionX(-middleWidth);
    end->setAnchorPoint(Anchor::TopRight);
    end->setPosition(-middleWidth, tail->getHeight());

    // Measured from the tail: half the box, less the padding.
    const float boxWidth = end->getWidth() + middleWidth + tail->getWidth();
    const float facing = side == 0 ? 1 : -1;
    tail->setScaleX(facing);
    // For a box 320 wide the offset is 160 - 40 = 120: to the left for side 0, to the right
    // otherwise.
    ui::add(box, label, ui::at(-facing * (boxWidth / 2 - kPadding), kTextY).z(1));
    return box;
}
