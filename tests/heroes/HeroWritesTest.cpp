#include "heroes/GameTop_Inven.h"
#include "heroes/HeroCodes.h"
#include "state/StateTest.h"
#include "state/TextFormat.h"
#include "support/Hands.h"
#include "support/StepRecorder.h"

namespace {

/// The lines without the values written: "set totemList/uid/1".
Lines paths(const StepRecorder& rec) {
    Lines shown;
    for (const std::string& line : rec.lines())
        shown.push_back(line.starts_with("set ") ? line.substr(0, line.find(' ', 4)) : line);
    return shown;
}

/// A signed-in player, so that every save reaches the store.
class HeroWrites : public StateTest, public GameTopDelegate {
protected:
    HeroWrites() {
        signIn();
        run(create<Scene>());
        heroSeq = data->addHero(RecruitKind::Normal);
        data->setHeroStat(heroSeq);
    }

    /// Notes the code among the steps, and how strong the hero was when it was told.
    void GameTopCallback(int code, Node*) override {
        const gmHeroData* hero = data->getHero(heroSeq);
        if (rec) rec->note(StepRecorder::Popup, formatText("told %d atk %d", code, hero->atk));
    }

    int heroSeq = 0;
    StepRecorder* rec = nullptr;
};

TEST_F(HeroWrites, AnEquippedTotemIsStoredAndToldBeforeItsWearerIsWorkedOutAgain) {
    const int atk = data->getHero(heroSeq)->atk;
    const int totem = inventory->addTotem(10170005);
    inventory->getInvenTotem(totem)->value = 5000; // half as strong again
    auto* panel = add<GameTop_Inven>();
    panel->delegate = this;
    panel->setInfo(totem, InvenCategory::Totems);
    StepRecorder steps;
    rec = &steps;
    panel->popupCallback(HeroPopupCode::HeroChosen, heroSeq);
    EXPECT_EQ(paths(steps),
              (Lines{formatText("set totemList/uid/%d", totem), formatText("told 401 atk %d", atk)}));
    EXPECT_GT(data->getHero(heroSeq)->atk, atk);
    rec = nullptr;
}

} // namespace
