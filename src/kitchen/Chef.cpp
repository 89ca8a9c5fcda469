/*
 * Cooks a batch one loop of the figure's animation at a time. `makeFood` writes the portion into
 * the chef's record and plays a loop; `animationEnd` fills the gauge and plays another, or calls
 * `finishPortion`, which stocks the dish and starts the next portion or ends the batch. Every loop
 * also writes the expected end time into the record, and `loadData` works back from it to what got
 * done while no loops ran. `setChef` has to come before any of this, since the batch is read
 * through `record()`.
 */
#include "kitchen/Chef.h"

#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/RecipeArithmetic.h"
#include "framework/SoundManager.h"
#include "kitchen/CookingRules.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <string_view>

namespace {

enum GaugeTag { TagDish = 0, TagCount = 1 };
constexpr int kBurnAction = 0;
constexpr float kSaveStockEverySeconds = 30;
// Allowed on top of one loop before `animationEnd` takes the gap for an absence: with a loop of 2
// seconds, more than 5 seconds since `timedAt` leads to `loadData`.
constexpr int64_t kClockSlackMs = 3 * kSecondMs;
constexpr Vec2 kOverhead{0, 150};
constexpr const char* kIdle = "idle1";

const char* cookAnimation(int cookType) {
    return cookType == CookType::Fry      ? "cook_fry"
           : cookType == CookType::Simmer ? "cook_simmer"
                                          : "cook_roast";
}

/// The cook type whose animation this is; 0 for any other animation.
int cookTypeOf(std::string_view animation) {
    // Built on `cookAnimation`, so the names are kept in one place. The 0 lets `animationEnd` pass
    // over the end of the idle animation.
    for (const int type : {CookType::Fry, CookType::Simmer, CookType::Roast})
        if (animation == cookAnimation(type)) return type;
    return 0;
}

} // namespace

bool Chef::init() {
    figure = ui::addLoop(this, "hassan", kIdle, {});
    figure->delegate = this;
    // Measured on the frying animation and used for the times of all three cook types.
    secondsPerLoop = figure->skeleton->getAnimationDuration(cookAnimation(CookType::Fry));
    feverEffect = ui::addLoop(this, "eff_ui_hassan_fever", "animation", ui::at(0, 75).z(-1));
    feverEffect->setVisible(false);
    feverEffect->pause();
    setGauge();
    showGauge(false);
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    return true;
}

void Chef::onExit() {
    stopSound();
    Node::onExit();
}

gmChefData& Chef::record() const {
    // Looked up afresh on each call and not checked for null, so `number` must belong to a chef
    // who exists. `animationEnd` makes its own check before it comes here.
    return *GameData::getInstance()->getChef(number);
}

int Chef::getMakeCool(int foodId) {
    return GameUtil::getFoodMakeCoolTime(foodId);
}

float Chef::getAddGauge(int foodId) const {
    return cooking::gaugeGain(record(), catalog::food(foodId).cookType());
}

int Chef::getUnitCnt(int foodId) const {
    return cooking::loopsPerPortion(getMakeCool(foodId), getAddGauge(foodId));
}

int64_t Chef::getTargetSec(int foodId, int count) const {
    // A batch that has not begun has 0 percent on its gauge, so each portion is timed whole.
    return GameData::getInstance()->serverTime + cooking::batchMs(count, 0, portionSeconds(foodId));
}

// The batch

void Chef::makeFood(int foodId, int count, int gauge) {
    // The record is filled before anything else, because `updateProgress` and `showBatch` take the
    // dish, count and gauge from it. The size of the gauge is the dish's make time.
    gmChefData& chef = record();
    chef.makeFoodId = foodId;
    chef.makeFoodCnt = count;
    chef.current_gauge = static_cast<float>(gauge);
    chef.max_gauge = static_cast<float>(getMakeCool(foodId));
    busy = true;

    const int cookType = catalog::food(foodId).cookType();
    // The old sound has to stop before its handle is overwritten, or nothing could stop it any
    // more.
    stopSound();
    loopSound = SoundManager::getInstance()->playEffect(
        cookType == CookType::Simmer ? Sound::Stew : Sound::Sizzling, true, SoundScreen::Restaurant);
    // Played once and not as a loop: its end calls `animationEnd`, which decides whether another
    // follows.
    figure->startAnimation(cookAnimation(cookType), false);
    updateProgress();
    showBatch();
    // The starter dish is done every few seconds: its record is stored only together with the stock.
    if (foodId != ObjectId::StarterDish) UserDatabase::getInstance()->saveChefData(number);
}

void Chef::animationEnd(const char* name) {
    const int cookType = cookTypeOf(name);
    if (cookType == 0) return;
    // A sign-out forgets the chefs a frame before the scene goes.
    const gmChefData* known = GameData::getInstance()->getChef(number);
    if (!busy || !known || known->makeFoodCnt <= 0) return;
    // After an absence the clock leaps a few frames before the kitchen is told. Timing the batch anew in
    // between would forget the time away.
    if (GameData::getInstance()->serverTime - timedAt > secondsPerLoop * kSecondMs + kClockSlackMs)
        return loadData();
    gmChefData& chef = record();
    // The gain is worked out anew for each loop, so a faster chef counts from the next loop on.
    // With a gauge of 10 and a gain of 3 it goes 3, 6, 9 and then 10, held there by the minimum.
    chef.current_gauge = std::min(chef.current_gauge + cooking::gaugeGain(chef, cookType), chef.max_gauge);
    updateProgress();
    if (chef.current_gauge < chef.max_gauge)
        figure->startAnimation(name, false);
    else
        finishPortion();
}

void Chef::updateSec(float dt) {
    // Idle time does not count, as no stock changes in it.
    if (busy) unsavedSeconds += dt;
}

void Chef::updateProgress() {
    gmChefData& chef = record();
    // A gauge without a size counts as empty, which avoids a division by zero.
    const float percent = chef.max_gauge > 0 ? chef.current_gauge * 100 / chef.max_gauge : 0;
    gaugeBar->setPercentage(percent);
    timedAt = GameData::getInstance()->serverTime;
    // A portion that has not gained a whole unit of its gauge counts as not begun.
    const bool begun = static_cast<int>(chef.current_gauge) != 0;
    chef.targetSec =
        timedAt + cooking::batchMs(chef.makeFoodCnt, begun ? percent : 0, portionSeconds(chef.makeFoodId));
    setMakeTime();
}

void Chef::finishPortion() {
    gmChefData& chef = record();
    const int dish = chef.makeFoodId;
    stopSound();
    const int portions = cooking::portionYield(chef, GameRandom::unit());
    // Stock is stored at most about every 30 seconds of cooking, not for each portion. The answer
    // is kept in `saved` because the counter is reset on the next line and the steps below still
    // need it.
    const bool saved = unsavedSeconds > kSaveStockEverySeconds;
    if (saved) unsavedSeconds = 0;
    addToStock(portions, saved);
    // Counts one portion cooked, even when it yielded two dishes.
    GameData::getInstance()->countAchievement(AchievementIndex::DailyCook, 1, false);
    // The last portion stores the stock even if the 30 seconds are not over, so that nothing stays
    // unsaved once the batch has ended. Otherwise the next portion starts with an empty gauge, and
    // any surplus from the last loop is dropped.
    if (--chef.makeFoodCnt <= 0) {
        if (!saved) saveStock();
        endMake();
    } else {
        makeFood(dish, chef.makeFoodCnt, 0);
        if (saved) saveStarterBatch();
    }
    // Called after the record has moved on, so the listener finds the chef idle or at the next
    // portion.
    if (delegate) delegate->ChefCallback(dish);
    tossDish(dish);
}

void Chef::loadData() {
    gmChefData& chef = record();
    if (chef.makeFoodCnt <= 0) return;
    const int dish = chef.makeFoodId;
    // The time left is negative if the batch ended during the absence, and then no portions are
    // left.
    const cooking::BatchProgress now =
        cooking::catchUp(chef.makeFoodCnt, chef.targetSec - GameData::getInstance()->serverTime,
                         portionSeconds(dish), getMakeCool(dish));
    const int done = chef.makeFoodCnt - now.portionsLeft;
    // Portions finished in the absence yield one dish each, without the roll for a second that
    // `finishPortion` makes. They are stored at once.
    if (done > 0) {
        addToStock(done, true);
        unsavedSeconds = 0;
    }
    if (now.portionsLeft <= 0) return endMake();
    chef.makeFoodCnt = now.portionsLeft;
    chef.current_gauge = now.gauge;
    makeFood(dish, now.portionsLeft, static_cast<int>(now.gauge));
    if (done > 0) saveStarterBatch();
}

void Chef::addToStock(int portions, bool save) {
    const int dish = record().makeFoodId;
    const invenItem cooked{.id = dish, .cnt = portions, .grade = GameUtil::getRecipeGrade(dish)};
    if (UserInventory::getInstance()->insertItem(cooked, save)) UserDatabase::getInstance()->saveCollection();
}

void Chef::saveStock() {
    unsavedSeconds = 0;
    UserDatabase::getInstance()->saveFoodData(record().makeFoodId);
}

/// The starter dish's record is otherwise stored only when its batch begins and ends: stored stock without it
/// would be credited a second time by the catch-up after a restart.
void Chef::saveStarterBatch() {
    if (record().makeFoodId == ObjectId::StarterDish) UserDatabase::getInstance()->saveChefData(number);
}

void Chef::endMake() {
    gmChefData& chef = record();
    // Mastery grows by the size of the whole batch, once, at its end.
    cooking::addMastery(chef.makeFoodId, chef.makeFoodMaxCnt);
    // After an absence the record still holds the old count here. Left standing, it would be saved
    // below and credited again by the next `loadData`.
    chef.makeFoodCnt = 0;
    stopSound();
    figure->startAnimation(kIdle, true, true);
    busy = false;
    showGauge(false);
    UserDatabase::getInstance()->saveChefData(number);
    endBurning();
    GameData::getInstance()->checkFoodMasterMax();
}

// Burning and sound

void Chef::startBurning() {
    // A burn started during another replaces its timer, which would otherwise end the new one too
    // early.
    stopActionByTag(kBurnAction);
    runAction(act::sequence(act::delay(cooking::burnSeconds(record())), act::call([this] { endBurning(); })),
              kBurnAction);
    // Loops now take half the time, but the end time is still worked out at normal speed. It comes
    // nearer with each loop, as `updateProgress` times the rest again.
    figure->skeleton->setTimeScale(2);
    feverEffect->setVisible(true);
    feverEffect->resume();
    GameData::getInstance()->countAchievement(AchievementIndex::DailyChefBurst, 1, false);
}

void Chef::endBurning() {
    figure->skeleton->setTimeScale(1);
    feverEffect->setVisible(false);
    feverEffect->pause();
    // Portions and burns are both counted without saving, and both are stored here.
    const GameData* data = GameData::getInstance();
    if (data->getAchievementState(AchievementIndex::DailyChefBurst) == 0 ||
        data->getAchievementState(AchievementIndex::DailyCook) == 0)
        UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
}

void Chef::pauseSound() {
    if (loopSound) SoundManager::getInstance()->pauseEffect(loopSound);
}

void Chef::resumeSound() {
    if (loopSound) SoundManager::getInstance()->resumeEffect(loopSound);
}

void Chef::stopSound() {
    // The handle is set to 0 as the sound stops, so a second call, or a later pause or resume,
    // does nothing.
    if (loopSound) SoundManager::getInstance()->stopEffect(std::exchange(loopSound, 0));
}

// What hangs over the chef's head

void Chef::setGauge() {
    gaugeBar = ui::addGauge(this, "ui_hp_base.png", "ui_hp_bar.png", 100, ui::at(kOverhead).z(1));
    // The icon, count and time hang on the bar's parent, so `showGauge` hides them all together.
    gaugeBase = gaugeBar->getParent();
    gaugeBar->setPosition(gaugeBar->getPosition() + Vec2{0, 2});
    timeLabel = ui::addLabel(gaugeBase, "", ui::onPicture(16), ui::centerOf(gaugeBase, {0, 20}));
}

void Chef::showGauge(bool shown) {
    gaugeBase->setVisible(shown);
}

void Chef::showBatch() {
    showGauge(true);
    // This runs for each portion, so the previous icon and count must go or they would pile up.
    gaugeBase->removeChildByTag(TagDish);
    gaugeBase->removeChildByTag(TagCount);
    ui::addIcon(gaugeBase, record().makeFoodId, ui::at(-10, 16).scale(0.5f).tag(TagDish));
    ui::addLabel(gaugeBase, formatText("X%d", record().makeFoodCnt), ui::onPicture(16),
                 ui::at(76, gaugeBase->getHeight() / 2).anchor(Anchor::Left).tag(TagCount));
}

void Chef::setMakeTime() {
    timeLabel->setString(
        cooking::remainingTimeText(record().targetSec - GameData::getInstance()->serverTime));
}

void Chef::tossDish(int foodId) {
    Sprite* dish = ui::addIcon(this, foodId, ui::at(kOverhead).scale(0.8f).z(1));
    dish->setOpacity(0);
    // The three fade steps of 0.1 seconds last as long as the rise of 0.3, after which the icon
    // removes itself.
    dish->runAction(
        act::sequence(act::spawn(act::easeSineIn(act::moveBy(0.3f, {0, 70})),
                                 act::sequence(act::fadeIn(0.1f), act::delay(0.1f), act::fadeOut(0.1f))),
                      act::removeSelf()));
}
