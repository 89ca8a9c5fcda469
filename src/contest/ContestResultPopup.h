#pragma once

#include "contest/ContestBoardPopup.h"
#include "contest/ResultRules.h"

/// Counts a match's score up to its grade, then grants the rewards. Opening the box only shows them.
class ContestResultPopup : public ContestBoardPopup, public CommonPopupDelegate {
public:
    /// What it reports when the player leaves.
    static constexpr int kLeave = 800;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    /// Enters the score in the ranking and starts the count.
    void setPoint(int score, int badDrops, int levelSum, int partySize, int bossLevel);

private:
    enum class Step { Score, ChefBonus, CraftBonus, Penalty, FinalScore, Grade };

    void setUI();
    void addLine(const char* picture, float width, Vec2 center, int captionText, float captionEnd);
    void setContents(Step step);
    void continueAfter(float seconds, Step next);
    void countUp(int value, float y, Step next);
    void showShare(const char* format, float share, Color color, float y, Step next);
    void award();
    void openBox();

    contest::Tally result;
    std::vector<contestRewardData> rewards;
};

namespace GameUtil {
/// A picture with end caps of 20 points, stretched to a width, around the origin of an empty sprite.
Sprite* makeBoxSprite(const std::string& file, float width);
} // namespace GameUtil
