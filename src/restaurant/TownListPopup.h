#pragma once

#include "framework/CommonPopup.h"

/// The map of the five villages. Reports VillageChosen for an open village other than the truck's, or Closed.
class TownListPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;

    static int getOpenLevel(int index);
    static Vec2 getVillagePoint(int index);

private:
    void addVillage(int index);
    void setPanel(Node* icon, int index);
    /// The first village other than the truck's whose icon holds a point of the map.
    std::optional<int> villageAt(Vec2 point) const;

    std::vector<Node*> icons;
};
