/*
 * Lays out the paper card that describes one thing. The functions keep no state: each adds its
 * piece to the given parent, at a place and size that mostly come from the caller. `ItemCardPopup`
 * puts up the paper with its header and nothing else, so the texts are added after its `init`.
 */
#include "heroes/ItemCard.h"

#include "text/common.h"

namespace itemCard {
namespace {
constexpr Size kNameBox{200, 80};
constexpr float kSourceGap = 8;
constexpr float kDetailWidth = 380;
} // namespace

void addHeader(Node* paper) {
    ui::addSprite(paper, "ui_material.png", ui::at(paper->getWidth() / 2, 116).anchor(Anchor::Bottom));
}

// The text is aligned to the bottom of its box, so a name of two lines grows upwards while its
// last line stays at the same height.
Label* addName(Node* card, int objectId, Vec2 corner, float size) {
    return ui::addLabel(card, objectId,
                        ui::text(size, Colors::Teal)
                            .boxed(kNameBox.width, kNameBox.height)
                            .aligned(HAlign::Left, VAlign::Bottom),
                        ui::at(corner).anchor(Anchor::BottomLeft));
}

Label* addKind(Node* card, const ui::Words& kind, Vec2 place, float size) {
    // The dark plate drawn under the kind is 122 wide.
    return ui::addLabel(card, kind, ui::light(size).fit(116), place);
}

Label* addDetail(Node* card, const ui::Words& detail, Vec2 leftMiddle, float size) {
    return ui::addLabel(card, detail, kDetail.sized(size).fit(kDetailWidth),
                        ui::at(leftMiddle).anchor(Anchor::Left));
}

void addSource(Node* card, const std::string& source, Vec2 leftMiddle, float size) {
    const Label* caption =
        ui::addLabel(card, Text::FoundIn, ui::brown(size), ui::at(leftMiddle).anchor(Anchor::Left));
    // The caption is a translated text, so its width is measured. A caption 60 wide gives an
    // indent of 68 and leaves 312 of the 380 points for the source, which keeps the whole line as
    // wide as any other detail.
    const float indent = caption->getWidth() + kSourceGap;
    ui::addLabel(card, source, kDetail.sized(size).fit(kDetailWidth - indent),
                 ui::at(leftMiddle + Vec2{indent, 0}).anchor(Anchor::Left));
}

Label* addDescription(Node* card, const ui::Words& description, const TextBox& box) {
    return ui::addLabel(card, description,
                        ui::brown(box.size).boxed(box.box.width, box.box.height).spaced(box.lineSpacing),
                        ui::at(box.place).anchor(box.anchor));
}

} // namespace itemCard

bool ItemCardPopup::init() {
    if (!CommonPopup::init()) return false;
    // The header hangs on `mainPopup`, so the paper has to be added first.
    addMainPopup(itemCard::kPaper);
    itemCard::addHeader(mainPopup);
    setSwallowTouches(true);
    return true;
}
