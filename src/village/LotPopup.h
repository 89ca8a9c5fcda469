#pragma once

#include "village/ResidentPopup.h"

#include <array>

struct gmVillageData;

/// The base of a building's popup: a window with two tabs, the building's own and that of its residents,
/// which needs no care. A subclass calls `addLotWindow` in its `init` and draws on `tabBoxes[OwnTab]`.
class LotPopup : public ResidentPopup {
public:
    enum Tab { OwnTab = 0, ResidentsTab = 1 };

    /// Binds the popup to a lot and fills both tabs.
    virtual void setBuildingId(int lotNumber);
    /// Answers the tab buttons too.
    void menuButtonClicked(MenuItem* item) override;

protected:
    /// The tab buttons are tagged `firstTag` and the next; their captions take `captionSizes`.
    void addLotWindow(const ui::Words& title, const ui::Words& ownTab, int firstTag,
                      std::array<float, 2> captionSizes = {20, 20});
    /// Fills the building's own tab.
    virtual void setContents(const gmVillageData& /*lot*/) {}
    void setState(int tab) { tabs.select(tab); }
    /// How far below the top of the residents' list the first card's middle stands.
    virtual float firstResidentFromTop() const { return 110; }
    /// Where the residents' list stands on its page.
    virtual Rect residentsView() const { return kResidentsView; }
    int tabState() const { return tabs.selected(); }

    /// Where the residents' list stands on its tab.
    static const Rect kResidentsView;

    int villageNum = 0;
    std::array<Sprite*, 2> tabBoxes{};
    TabStrip tabs;

private:
    bool explainDishAt(Vec2 location);

    ShortInfoPopup* shortInfo = nullptr;
};
