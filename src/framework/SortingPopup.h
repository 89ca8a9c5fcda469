#pragma once

#include "framework/CommonPopup.h"

/// Lets the player pick a list's order. It stores the choice and reports its code, upon which the opener
/// rebuilds the list; a touch beside the buttons reports SortDismissed.
class SortingPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;

protected:
    virtual void store(int code) = 0;
    /// Big buttons from the top down, tagged from `firstCode` on. They make the popup's codes.
    void addColumn(const std::vector<int>& captions, int firstCode);

    /// The codes of the popup's orders; a button of any other tag but the close does nothing.
    int firstCode = 0;
    int lastCode = -1;
};

class HeroSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    void store(int code) override;
};

class RecipeSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    void store(int code) override;
};

class BuildingSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    void store(int code) override;
};
