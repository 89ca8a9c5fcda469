// The door opens, the new hero walks in, and its stars pop up.
#include "expedition/Heroes.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "heroes/HeroAddPopup.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"

#include <algorithm>

namespace {

constexpr int kFigureTag = 108;
constexpr Vec2 kDoorstep{50, 565};

/// The ordinary opening and the rare one.
const std::vector<std::string> recruitRevealAnimation[] = {{"animation1a", "animation1b"},
                                                           {"animation2a", "animation2b", "animation2c"}};

int kindOfHero(int seq) {
    const gmHeroData* hero = GameData::getInstance()->getHero(seq);
    return hero ? hero->heroId : 0;
}

} // namespace

// Only sets the reveal going. animationEnd plays the rest of the chain, then heroMove walks the
// hero in and heroMoveEnd shows the stars and settles the touches, which are off until then.
void HeroAddPopup::startReveal(int heroSeq, bool rare) {
    drawnHeroSeq = heroSeq;
    revealLayer->removeAllChildren();
    tavern->startAnimation(recruitRevealAnimation[rare].front(), false, true);
    setTouchEnabled(false);
}

// Finds the finished animation in one of the chains and starts the one after it; after the last,
// the hero walks in. A rare draw runs animation2a, animation2b, animation2c, then heroMove. A name
// in neither chain, such as the idle animation's, does nothing.
void HeroAddPopup::animationEnd(const char* name) {
    for (const auto& chain : recruitRevealAnimation) {
        auto step = std::ranges::find(chain, name);
        if (step == chain.end()) continue;
        return ++step == chain.end() ? heroMove() : tavern->startAnimation(*step, false);
    }
}

void HeroAddPopup::heroMove() {
    auto* figure = create<Heroes>();
    figure->setHero(kindOfHero(drawnHeroSeq), 1, drawnHeroSeq);
    ui::add(revealLayer, figure, ui::at(kDoorstep).tag(kFigureTag));
    figure->start_walk();
    figure->skeleton->setOpacity(0);
    figure->skeleton->runAction(act::fadeIn(0.3f));
    figure->runAction(act::sequence(act::moveTo(1.5f, {frameSize().width / 2, kDoorstep.y}),
                                    act::call([this] { heroMoveEnd(); })));
}

void HeroAddPopup::heroMoveEnd() {
    auto* figure = revealLayer->getChildByTag<Heroes>(kFigureTag);
    figure->start_idle();
    const Vec2 feet = figure->getPosition();
    const int heroId = kindOfHero(drawnHeroSeq);
    const int grade = catalog::hero(heroId).grade();
    for (int i = 0; i < grade; ++i) {
        // The row is centred over the hero: grade 3 puts stars at -60, 0 and 60 from its middle.
        // Each star starts 0.1 seconds after the one before and shrinks from scale 2 to 0.5.
        Sprite* star = ui::addSprite(revealLayer, "ui_eggopen_star.png",
                                     ui::at(feet + Vec2{60 * i - 30 * (grade - 1), 180}).scale(2));
        star->setOpacity(0);
        star->runAction(act::sequence(act::delay(0.1f * i), act::call([this] { playStarSound(); }),
                                      act::spawn(act::scaleTo(0.1f, 0.5f), act::fadeIn(0.1f))));
    }
    ui::addLabel(revealLayer, heroId, ui::onPicture(24, Colors::Light), feet - Vec2{0, 20});

    // During the tutorial, 0.8 seconds let the stars finish first: the fifth is done after 0.4 +
    // 0.1 = 0.5. Then the lesson's next step keeps the touches, or they return if checkTutorial
    // finds none.
    if (GameData::getInstance()->getTutoStep() >= TutorialStep::Finished) return setTouchEnabled(true);
    runAction(act::sequence(act::delay(0.8f), act::call([this] {
                                if (!checkTutorial()) setTouchEnabled(true);
                            })));
}

void HeroAddPopup::playStarSound() {
    playSound(Sound::StarReveal);
}
