#pragma once

#include "framework/CommonPopup.h"
#include "state/Records.h"

/// The base of the tall popups in which a party is picked: the offered heroes in a grid below, with a sort
/// button and a start button, and room for the subclass's own things above.
class HeroPickerPopup : public CommonPopup, public CommonPopupDelegate {
public:
    /// Answers the close button and the sort button.
    void menuButtonClicked(MenuItem* item) override;
    /// Answers the choice of an order.
    void popupCallback(int code, int value) override;

protected:
    /// The start button is tagged `startTag`, the sort button with the next number. The hint under the
    /// window is `hintSize` large.
    void addPickerWindow(const ui::Words& title, const ui::Words& hint, int startTag, float hintSize = 20);
    /// Fills the grid, by calling `listHeroes`.
    virtual void setScroll() = 0;
    /// A hero of the grid was tapped.
    virtual void heroTapped(int seq) = 0;
    /// The icons are children of the grid's content, tagged with the heroes' seqs.
    void listHeroes(const std::vector<gmHeroData>& heroList, const ui::Words& whenEmpty);

    /// The seq of the chosen hero on whom a touch from outside the grid has ended, or kNoTag. The chosen are
    /// the tagged children of `party`.
    int memberTapped(const Node* party, const Touch& touch) const;

    ScrollLayer* scrollLayer = nullptr;
    /// Where the middle of the grid's first column stands.
    float firstColumnX = 42;

private:
    MenuItem* sortButton = nullptr;
};
