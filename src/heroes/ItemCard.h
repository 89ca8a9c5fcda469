#pragma once

#include "framework/CommonPopup.h"

/// The sheet of paper that describes one thing. Places are in the paper's space; each card has its own.
namespace itemCard {

constexpr const char* kPaper = "paperbox_material.png";
/// The style of the line below the name.
constexpr ui::Style kDetail = ui::text(20, Colors::Navy);

/// A text in a box, placed by one of the box's points.
struct TextBox {
    Vec2 place;
    Vec2 anchor;
    Size box;
    float size;
    float lineSpacing;
};

/// The icon's well, the kind's plate and the rules.
void addHeader(Node* paper);
/// The name, at the foot of a 200 by 80 box whose bottom left corner is `corner`.
Label* addName(Node* card, int objectId, Vec2 corner, float size);
/// What kind of thing it is, or how many there are, on the plate at the top right.
Label* addKind(Node* card, const ui::Words& kind, Vec2 place, float size);
/// A line that starts at `leftMiddle`.
Label* addDetail(Node* card, const ui::Words& detail, Vec2 leftMiddle, float size);
/// "Found:" and where an ingredient is found, 8 points after it.
void addSource(Node* card, const std::string& source, Vec2 leftMiddle, float size);
Label* addDescription(Node* card, const ui::Words& description, const TextBox& box);

} // namespace itemCard

/// A popup of that paper, which any tap beside its buttons closes.
class ItemCardPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch&) override { close(); }
};
