#include "contest/ContestBoardPopup.h"

#include "text/contest.h"

void ContestBoardPopup::addBoard(int headingText) {
    addMainPopup("popup_ct_result.png", belowBanner());
    addMainMenu();
    addPopupTitle(Text::ContestTitle);
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "ui_result_title_02.png", ui::at(middle(), 578).anchor(Anchor::Bottom));
    ui::addLabel(mainPopup, headingText, ui::white(26).fit(260), {middle(), 612});
}

void ContestBoardPopup::addDivider(float y, int textId, const ui::Style& style) {
    ui::addPlate(mainPopup, "frame_result_01.png", textId, style.fit(200), {middle(), y});
}

MenuItem* ContestBoardPopup::addFootButton(int tag, int textId) {
    return addMenuButton("button_make.png", tag, {middle(), -50}, textId);
}
