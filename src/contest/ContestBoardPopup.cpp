/*
 * Lays out the parts that the notice-board popups share; addBoard has to run first, because it
 * sets up the mainPopup that addDivider adds to and the menu that the foot button belongs to.
 */
#include "contest/ContestBoardPopup.h"

#include "framework/Icons.h"
#include "text/contest.h"

void ContestBoardPopup::addBoard(int headingText) {
    addMainPopup("popup_ct_result.png", belowBanner());
    addMainMenu();
    setSwallowTouches(true);
    ui::addSprite(mainPopup, "ui_result_title_02.png", ui::at(middle(), 578).anchor(Anchor::Bottom));
    ui::addLabel(mainPopup, headingText, ui::white(26), {middle(), 608});
}

void ContestBoardPopup::addDivider(Vec2 rule, int textId, const ui::Style& style, Vec2 caption) {
    ui::addSprite(mainPopup, "frame_result_01.png", rule);
    ui::addLabel(mainPopup, textId, style, caption);
}

MenuItem* ContestBoardPopup::addFootButton(int tag, const ui::ButtonLook& look) {
    return addMenuButton(look, tag, {middle(), -50});
}
