#pragma once

#include "expedition/CombatRules.h"
#include "framework/CommonPopup.h"

class PartySettingHero;
struct gmHeroData;

/// Shows and edits a slot's party, and enlarges its bag. Edits go to each hero's `partyTmp` and count only
/// once they are confirmed. Reports Closed, PartyConfirmed, PartyChanged and BagEnlarged (DungeonPopupCode).
class PartyInfoPopup : public CommonPopup, public CommonPopupDelegate, public GameTopDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;
    void GameTopCallback(int code, Node* panel) override;

    void setDungeon(int slot);
    void checkTutorial();

private:
    void addPartyBox();
    std::vector<const gmHeroData*> members() const;
    void refresh();
    void setPanel();
    void setSkill();
    void setBattlePoint();
    bool explainSkill(ShortInfoPopup& tooltip, Vec2 location) const;

    PartySettingHero* openPicker(float y);
    void openHeroPanel(int heroSeq);
    void heroChosen();
    void banHero(int seq);
    void setHeroParty(bool confirm);

    void setInvenString();
    void setButtonLabelMax();
    void offerBagUpgrade();
    void upgradeBag();

    void pointAt(Vec2 target, int code);
    void openLessonPicker(int code);
    void finishLesson();

    Sprite* partyBox = nullptr;
    std::vector<Node*> positions; ///< Three framed ones, then three for an overfull stored party.
    Label* battlePointLabel = nullptr;
    Label* bagLabel = nullptr;
    Sprite* upgradeButton = nullptr;
    MenuItem* confirmButton = nullptr;
    ScrollLayer* skillScroll = nullptr;
    std::vector<partySkill> partySkills;
    int dungeonNum = 0;
    int shownHeroSeq = 0; ///< In the hero panel.
};
