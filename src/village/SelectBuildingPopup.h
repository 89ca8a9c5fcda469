#pragma once

#include "framework/CommonPopup.h"

/// Lets the player choose what to put on an empty lot. Reports (VillagePopupCode::Build, the BuildingId).
class SelectBuildingPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void initPanel(Node* card);
    void setTouchPanel(const Node* card, Vec2 point);
    /// Writes the confirmation's words.
    void getContents(Node* layer) const;

    ScrollLayer* scrollLayer = nullptr;
    int selectedType = 0;
};
