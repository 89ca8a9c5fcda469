#pragma once

#include "framework/CommonPopup.h"
#include "state/Records.h"

#include <optional>

/// The base of the tall popups in which a party is picked: the offered heroes in a grid below, with a sort
/// button and a start button, and room for the subclass's own things above.
class HeroPickerPopup : public CommonPopup, public CommonPopupDelegate {
public:
    /// Answers the close button and the sort button.
    void menuButtonClicked(MenuItem* item) override;
    /// Answers the choice of an order.
    void popupCallback(int code, int value) override;

protected:
    /// What differs between the popups that pick a party.
    struct PickerLook {
        float hintSize = 20;                 ///< The hint under the window.
        int menuZ = 1;                       ///< The main menu's depth on the frame.
        std::optional<ui::Style> titleStyle; ///< Unless the usual title.
        float firstColumnX = 42;             ///< The middle of the grid's first column.
    };

    /// The start button is tagged `startTag`, the sort button with the next number.
    void addPickerWindow(const ui::Words& title, const ui::Words& hint, int startTag, const PickerLook& look);
    void addPickerWindow(const ui::Words& title, const ui::Words& hint, int startTag) {
        addPickerWindow(title, hint, startTag, PickerLook{});
    }
    /// Fills the grid, by calling `listHeroes`.
    virtual void setScroll() = 0;
    /// A hero of the grid was tapped.
    virtual void heroTapped(int seq) = 0;
    /// The icons are children of the grid's content, tagged with the heroes' seqs. The content is as tall as
    /// `rowsFor` heroes need, or as the list needs when that is -1.
    void listHeroes(const std::vector<gmHeroData>& heroList, const ui::Words& whenEmpty, int rowsFor = -1);

    /// The seq of the chosen hero on whom a touch from outside the grid has ended, or kNoTag. The chosen are
    /// the tagged children of `party`.
    int memberTapped(const Node* party, const Touch& touch) const;

    ScrollLayer* scrollLayer = nullptr;
    /// Where the middle of the grid's first column stands.
    float firstColumnX = PickerLook{}.firstColumnX;

private:
    MenuItem* sortButton = nullptr;
};
