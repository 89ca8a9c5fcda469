#pragma once

#include "platform/backend/Database.h"
#include "village/HeroPickerPopup.h"

/// The door to a match: the tickets, this period's boss and the choice of heroes. Reports Closed, unless a
/// match starts and replaces the scene.
class ContestHeroSelectPopup : public HeroPickerPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void setTopUI();
    void checkNetworkData(float dt);
    void setBoss();
    void setScroll() override;
    void setTopContents();

    void updateSec(float dt);
    void setRemainTimer(int seconds);
    void showTickets();

    void heroTapped(int seq) override;
    void showChoice();
    void openTutorial();
    void openSkills();
    void showAddTicketPopup();
    void startMatch();

    Node* chosenLayer = nullptr;
    Node* bossLayer = nullptr;
    Label* countdownLabel = nullptr;
    Label* ticketLabel = nullptr;
    std::vector<int> chosen; ///< Seqs, in the order they were picked.
    bool bossKnown = false;
    backend::Future<backend::DataSnapshot> bossRead;
};
