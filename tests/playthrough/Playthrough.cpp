/*
 * Adds two commands that play the game quest by quest, one unaided and one aided. playQuests gets
 * through the tutorial if it is unfinished, then hands each quest to finishQuest, which alternates
 * between pursueQuest and makeRound until the quest can be claimed. Diary times the quests and
 * prints the help that each one took. means::begin has to run before playQuests, which sets its
 * pace by isAided.
 */
#include "driver/Commands.h"
#include "goals/QuestRules.h"
#include "platform/engine/Clock.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "playthrough/Quests.h"
#include "playthrough/Screen.h"
#include "restaurant/RestaurantCodes.h"
#include "state/TextData.h"
#include "support/Hands.h"

#include <fmt/format.h>

using namespace means;

namespace {

// Seconds after each tap.
constexpr double kNewPlayerPace = 1;
constexpr double kAidedPace = 0.3;

std::string clockText(int64_t ms) {
    // 3725000 ms come out as 1:02:05, and the hours run on past 24.
    const int64_t seconds = ms / kSecondMs;
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// Prints a line for each quest.
class Diary {
public:
    Diary() {
        fmt::print("{:>8} {:>8} {:>5} {:>8} {:>6} {:>5} {:>7} {:>6}\n", "played", "took", "level", "gold",
                   "medals", "gems", "recipes", "heroes");
    }

    int64_t sinceLastMs() const { return playedMs() - lastMs; }

    void note(const std::string& title) {
        fmt::print("{:>8} {:>8} {:>5} {:>8} {:>6} {:>5} {:>7} {:>6}  {}{}\n", clockText(playedMs()),
                   clockText(sinceLastMs()), game().getLevel(), money(MoneyType::Gold),
                   money(MoneyType::Medal), money(MoneyType::Gem), game().recipes.size(),
                   game().heroes.size(), title, helpText());
        std::fflush(stdout);
        // Moved up only after the line is printed, since the "took" column is measured from the
        // previous mark.
        lastMs = playedMs();
    }

private:
    // Time away is left out both here and in startMs, so only time in play counts, also towards
    // the limit in finishQuest.
    int64_t playedMs() const { return Clock::nowMs() - awayMs() - startMs; }

    std::string helpText() {
        const Grants grants = takeGrants();
        // Only whole hours are shown, so 90 minutes away read as 1. The exchange moves the mark
        // up, so that the next line starts from here.
        const int64_t hoursAway = (awayMs() - std::exchange(lastAwayMs, awayMs())) / kHourMs;
        const std::pair<int64_t, const char*> helps[] = {{grants.gold, "gold"},
                                                         {grants.medals, "medals"},
                                                         {grants.gems, "gems"},
                                                         {grants.levels, "levels"},
                                                         {hoursAway, "h away"}};
        std::string text;
        for (const auto& [amount, unit] : helps)
            if (amount > 0) text += fmt::format(" [+{} {}]", amount, unit);
        return text;
    }

    int64_t startMs = Clock::nowMs() - awayMs();
    int64_t lastMs = 0;
    int64_t lastAwayMs = awayMs();
};

void followTutorial() {
    const auto isLedOn = [] {
        // The condition does the playing too: each check calls followAlong before it looks at the
        // step.
        screen::followAlong();
        return game().getTutoStep() >= TutorialStep::Finished;
    };
    if (!hands::waitUntil(isLedOn, 2 * kPatience)) throw ScriptError("the tutorial leads nowhere");
}

void finishQuest(int quest, const Diary& diary, int64_t mostMs) {
    const auto isDone = [quest] { return questProgress(quest) >= catalog::quest(quest).target(); };
    while (game().getQuestStep() == quest) {
        if (diary.sinceLastMs() > mostMs)
            throw ScriptError(fmt::format("quest {} stands at {} after {}", serialOf(quest),
                                          questProgress(quest), clockText(diary.sinceLastMs())));
        // Savings last for one round. pursueQuest sets them anew through afford, so a price that
        // no longer matters stops holding money back.
        stopSaving();
        const Wishes wishes = isDone() ? Wishes{} : pursueQuest(serialOf(quest));
        // Asked a second time because pursuing the quest may itself have completed it, and then no
        // round is needed.
        if (isDone())
            deeds::claimQuest();
        else
            makeRound(wishes);
    }
}

/// "LAST [MINUTES]": up to that quest, and none may take longer than that.
void playQuests(std::string arguments) {
    const int last = ObjectId::quest(static_cast<int>(takeNumber(arguments)));
    // takeNumber takes the first number off the text, so an empty rest means that no minutes were
    // given and a day is the limit.
    const int64_t mostMs =
        arguments.empty() ? kDayMs : static_cast<int64_t>(takeNumber(arguments) * kMinuteMs);
    screen::setPace(isAided() ? kAidedPace : kNewPlayerPace);
    Diary diary;
    if (game().getTutoStep() < TutorialStep::Finished) {
        followTutorial();
        diary.note("The tutorial");
    }
    while (game().getQuestStep() <= last) {
        const int quest = game().getQuestStep();
        finishQuest(quest, diary, mostMs);
        diary.note(fmt::format("{} {}", serialOf(quest), tr(quest)));
    }
}

} // namespace

void addPlayerCommands(CommandTable& commands) {
    // The "away" command is copied here, so it has to be in the table already; at() throws if it
    // is not.
    const auto beAway = [away = commands.at("away")](int64_t seconds) {
        screen::goTo(GameState::Restaurant);
        away(std::to_string(seconds));
        hands::wait(2);
    };
    for (const auto& [name, aided] : {std::pair{"play-quests", false}, {"play-quests-aided", true}})
        commands[name] = [beAway, aided](const std::string& arguments) {
            means::begin(aided, beAway);
            playQuests(arguments);
        };
}
