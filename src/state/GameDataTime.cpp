/*
 * Handles what depends on the clock: timers, the daily reset, the running event and new bounties.
 * Timers store an absolute due time in milliseconds, on the same scale as serverTime, although the
 * field is called targetSec; LastOpen is kept in seconds and has to be converted. Setting a timer
 * can be split from saving it, and observers are told in both cases.
 */
#include "platform/engine/Clock.h"
#include "state/Formulas.h"
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/StateObserver.h"
#include "state/UserDatabase.h"

namespace {

bool isSameLocalDay(int64_t firstMs, int64_t secondMs) {
    const std::tm first = Clock::localTime(firstMs);
    const std::tm second = Clock::localTime(secondMs);
    // The day of the year repeats annually, so the year is compared as well.
    return first.tm_yday == second.tm_yday && first.tm_year == second.tm_year;
}

} // namespace

int64_t GameData::getTimerDueTime(TimerId id) const {
    const gmTimerData* timer = findRecord(timers, &gmTimerData::type, id);
    return timer ? timer->targetSec : 0;
}

int64_t GameData::getTimerRemaining(TimerId id) const {
    // A timer that is due gives 0, not a negative time.
    return isTimerDue(id) ? 0 : getTimerDueTime(id) - serverTime;
}

void GameData::setTimerDueTime(TimerId id, int64_t dueMs) {
    const StateGuard guard;
    setTimerDueTimeUnsaved(id, dueMs);
    UserDatabase::getInstance()->saveTimerData(id);
}

// Does not write to the database; a caller that wants the time to last must save the timer itself.
void GameData::setTimerDueTimeUnsaved(TimerId id, int64_t dueMs) {
    const StateGuard guard;
    if (gmTimerData* timer = getTimerData(id)) timer->targetSec = dueMs;
    if (StateObserver* observer = StateObserver::current()) observer->timerSet(id, dueMs);
}

void GameData::checkTodayMissionReset() {
    const StateGuard guard;
    GameData* data = getInstance();
    const int64_t lastOpen =
        std::clamp<int64_t>(data->getUserDataInt(UserDataKey::LastOpen), 0, INT64_MAX / kSecondMs);
    // Makes the call harmless to repeat: after a reset LastOpen lies on the current day and
    // nothing more happens until the local date changes.
    if (isSameLocalDay(lastOpen * kSecondMs, data->serverTime)) return;

    // Relies on the daily achievements forming one unbroken run of indexes from 0.
    for (int index = 0; AchievementIndex::isDaily(index); ++index) {
        data->setUserListInt(UserDataKey::AchievementStates, index, 0);
        data->setAchievementValue(index, 0);
    }
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementStates);
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
    data->storeUserDataInt(UserDataKey::FortuneCnt, 1);
    // Stored after the achievement lists, so a reset cut short before this point is done again at
    // the next check.
    data->storeUserDataInt(UserDataKey::LastOpen, data->serverTime / kSecondMs);
    data->storeUserDataInt(UserDataKey::CropRainCnt, 0);
}

int GameData::getCurrentEvent() {
    const StateGuard guard;
    // Events are tried in ascending order, so the lowest number wins if the timers of two are
    // still running.
    for (int event = SeasonalEvent::Dark; SeasonalEvent::isValid(event); ++event)
        if (!isTimerDue(SeasonalEvent::runningTimer(event))) return currentEvent = event;
    return SeasonalEvent::None;
}

void GameData::setWantedMonster(int seq) {
    const StateGuard guard;
    gmWantedData* bounty = getWantedData(seq);
    if (!bounty) return;
    // The reward is drawn first and the monster follows from it, so the bounty is on a monster
    // that drops its own reward. If none drops it, the old bounty stays as it was.
    const int ingredientId = getRandomIngredient(false);
    const catalog::Monster monster = getMonsterDataWithFood(ingredientId);
    if (!monster) return;

    bounty->monsterId = monster.id();
    bounty->rewardId = ingredientId;
    computeBountyTerms(*bounty, catalog::ingredient(ingredientId).grade(), getUserInt(UserDataKey::Level),
                       bountyDifficulty(GameRandom::unit()));
}

void GameData::setBuildingRewardShow(int lot, bool show) {
    if (gmVillageData* record = getVillageData(lot)) record->rewardShow = show;
}

int GameData::getNextMapOpenStage(int map) {
    constexpr int kFloors[] = {50, 50, 100, 100, 150, 150, 200, 200, 200};
    // Maps count from 1, so map 3 reads the third entry, 100. A number outside the table gives 0.
    return map >= 1 && map <= std::ssize(kFloors) ? kFloors[map - 1] : 0;
}
