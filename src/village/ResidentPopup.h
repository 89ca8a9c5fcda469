#pragma once

#include "framework/CommonPopup.h"

/// The base of the popups that list villagers' cards. A tap on one whose gift is ready plays the talk and
/// then hands over the recipe, which the delegate hears as VillagePopupCode::GiftGiven.
class ResidentPopup : public CommonPopup, public CommonPopupDelegate {
public:
    /// Answers the close button.
    void menuButtonClicked(MenuItem* item) override;
    /// Answers the end of a talk, and whatever was Closed above this popup.
    void popupCallback(int code, int value) override;

protected:
    void addResidentList(Node* parent, const Rect& view);
    /// One card for each, `pitch` apart.
    /// The first card's middle stands `firstFromTop` below the top of the list.
    void listResidents(const std::vector<int>& npcIds, float pitch, float firstFromTop = 110);
    /// Takes up the input again once a child has gone.
    void childClosed();

    ScrollLayer* npcScroll = nullptr;
    /// The depth of the recipe's reveal on this popup.
    int revealZ = 2;
    /// The close button tells the delegate first, while the popup still takes input.
    bool reportsBeforeClosing = false;
    /// Whether the end of a villager's talk gives the touch back, or leaves that to the recipe's reveal.
    bool touchAfterTalk = true;

private:
    void setPanel(Node* card);
    void residentTapped(int npcId);
    void giveRecipe(int npcId);

    /// The listed villagers whose gift is ready.
    std::vector<int> giftNpcs;
};
