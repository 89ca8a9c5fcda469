#pragma once

#include "framework/CommonPopup.h"

/// The sheet of paper that describes one thing. Places are in the paper's space.
namespace itemCard {

constexpr const char* kPaper = "paperbox_material.png";
constexpr Vec2 kIconPlace{135, 276};
/// The style of the line below the name.
constexpr ui::Style kDetail = ui::text(20, Colors::Navy);

/// The icon's well, the kind's plate and the rules.
void addHeader(Node* paper);
/// The name, and beside it what kind of thing it is or how many there are.
void addHeading(Node* card, int objectId, const ui::Words& kind);
void addDetail(Node* card, const ui::Words& detail);
/// Where an ingredient is found.
void addSource(Node* card, const std::string& source);
void addDescription(Node* card, const ui::Words& description);
/// Icon, heading and the object's own description.
void addObject(Node* card, int objectId, const ui::Words& kind);

} // namespace itemCard

/// A popup of that paper, which any tap beside its buttons closes.
class ItemCardPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch&) override { close(); }
};
