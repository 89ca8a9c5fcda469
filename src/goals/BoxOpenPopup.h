#pragma once

#include "framework/CommonPopup.h"

#include <vector>

enum class BoxType {
    Shop = 2,      ///< Holds `count` totems of grade 3 to 5.
    EventShop = 4, ///< The same.
    Contest = 5,   ///< Holds nothing itself; `count` is the box's size, 1 to 3.
};

/// Opens a reward box, shows what it held and closes by itself:
/// `ui::open<BoxOpenPopup>(this, this, 10)->setBoxType(BoxType::Shop, 2)`.
class BoxOpenPopup : public CommonPopup, public SpinesDelegate {
public:
    bool init() override;
    /// Nothing hurries the box, and nothing below it closes meanwhile.
    bool onBackKey() override { return true; }
    /// Grants and saves the contents at once, and starts the animation.
    void setBoxType(BoxType type, int count);
    void animationEnd(const char* name) override;

    /// What the delegate hears at the end.
    int resultCode = PopupCallbackCode::Closed;

private:
    void grantTotems(int count);
    void moveEnd();

    std::vector<int> wonTotems; ///< Ids, in the order drawn.
};
