#include "heroes/ItemCard.h"

#include "framework/Icons.h"
#include "state/Catalog.h"
#include "text/common.h"

namespace itemCard {
namespace {
constexpr Vec2 kDetailPlace{190, 246};
constexpr float kDetailWidth = 380;
} // namespace

void addHeader(Node* paper) {
    ui::addSprite(paper, "ui_material.png", ui::at(paper->getWidth() / 2, 116).anchor(Anchor::Bottom));
}

void addHeading(Node* card, int objectId, const ui::Words& kind) {
    ui::addLabel(card, objectId, ui::text(22, Colors::Teal).boxed(196, 54).aligned(HAlign::Left),
                 ui::at(190, 292).anchor(Anchor::Left));
    ui::addLabel(card, kind, ui::light(20).fit(108), {450, 290});
}

void addDetail(Node* card, const ui::Words& detail) {
    ui::addLabel(card, detail, kDetail.fit(kDetailWidth), ui::at(kDetailPlace).anchor(Anchor::Left));
}

void addSource(Node* card, const std::string& source) {
    const Label* caption =
        ui::addLabel(card, Text::FoundIn, ui::brown(20), ui::at(kDetailPlace).anchor(Anchor::Left));
    const float indent = caption->getWidth() + 8;
    ui::addLabel(card, source, kDetail.fit(kDetailWidth - indent),
                 ui::at(kDetailPlace + Vec2{indent, 0}).anchor(Anchor::Left));
}

void addDescription(Node* card, const ui::Words& description) {
    ui::addLabel(card, description, ui::brown(20).boxed(480, 92).spaced(2), {305, 170});
}

void addObject(Node* card, int objectId, const ui::Words& kind) {
    ui::addIcon(card, objectId, kIconPlace);
    addHeading(card, objectId, kind);
    if (const int description = catalog::object(objectId).getInt("disc")) addDescription(card, description);
}

} // namespace itemCard

bool ItemCardPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup(itemCard::kPaper);
    itemCard::addHeader(mainPopup);
    setSwallowTouches(true);
    return true;
}
