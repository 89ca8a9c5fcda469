/*
 * Forwards leaderboard, achievement and login requests to the activity by function name, and picks
 * which floors are worth reporting as scores.
 */
#include "shell/GamesService.h"

#include "shell/AndroidUtil.h"
#include "state/GameData.h"

#include <algorithm>

namespace GameUtil {
namespace {
constexpr int kBoardCount = 5;
constexpr int kStartingFloor = 1;
constexpr int kHighestScore = 655'356; // Not 65,535: the boards are set up for this.
} // namespace

void sendStageRank() {
    for (int board = 0; board < kBoardCount; ++board) {
        // Boards count from 0 and maps from 1, so board 0 shows map 1.
        const int floor = GameData::getInstance()->getDungeonStage(board + 1);
        // A map still at floor 1 sends nothing. Higher floors are capped: 700,000 goes out as
        // 655,356.
        if (floor != kStartingFloor) reportScore(board, std::min(floor, kHighestScore));
    }
}

void reportScore(int board, int score) {
    AndroidUtil::callVoidFuncParamInt("reportScore", board, score);
}

void showLeaderboard() {
    AndroidUtil::callVoidFunc("showLeaderBoard");
}

void showAchievement() {
    AndroidUtil::callVoidFunc("showAchievement");
}

void googlePlayLogin() {
    AndroidUtil::callVoidFunc("googlePlayLogin");
}

void googlePlayLogout() {
    AndroidUtil::callVoidFunc("googlePlayLogout");
}

} // namespace GameUtil
