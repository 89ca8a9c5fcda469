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
    /// Keeps a code of this popup's list; false, and nothing kept, for any other.
    virtual bool store(int code) = 0;
    /// Big buttons from the top down, tagged from `firstCode` on.
    void addColumn(const std::vector<int>& captions, int firstCode);
};

class HeroSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    bool store(int code) override;
};

class RecipeSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    bool store(int code) override;
};

class BuildingSortingPopup : public SortingPopup {
public:
    bool init() override;

private:
    bool store(int code) override;
};
