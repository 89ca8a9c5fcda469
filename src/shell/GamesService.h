// The platform's leaderboards and achievements.
#pragma once

namespace GameUtil {

/// Reports the best floor of each of the first five maps, which are the ones that have a board.
void sendStageRank();
void reportScore(int board, int score);
void showLeaderboard();
void showAchievement();
void googlePlayLogin();
void googlePlayLogout();

} // namespace GameUtil
