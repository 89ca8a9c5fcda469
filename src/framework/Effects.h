// Small things that their owner places and that then run on their own.
#pragma once

#include "framework/Ui.h"

enum class NumberKind { Hit = 0, CriticalHit = 1, Heal = 2, ScoreUp = 3, ScoreDown = 4 };

/// A number that counts to its value.
class ActionNumber : public Node {
public:
    bool init() override;
    void update(float dt) override;

    /// Counts in a tenth of a second, floats up and removes itself.
    void startAction(NumberKind kind, int from, int to);
    /// Counts in the given time and stays.
    void startActionWithoutRemove(int from, int to, Color color, float seconds);
    void startSchedule() { scheduleUpdate(); }
    void endSchedule() { unscheduleUpdate(); }

private:
    void count(int from, int to, float seconds);

    Label* label = nullptr;
    float duration = 0;
    float elapsed = 0;
    int from = 0;
    int to = 0;
};

/// The icon of a GainEffect; `Item` shows the object that is named beside it.
enum class GainKind { Gold = 0, Medal = 1, Gem = 2, Item = 3, Contract = 8, PremiumContract = 9 };

/// "+12" and an icon, which rise, fade and are gone after a second.
class GainEffect : public Node {
public:
    void setItem(GainKind kind, int64_t amount, int itemId = 0);
};

enum class HpBarType { Hero = 0, Monster = 1 };

/// The health bar above a fighter.
class HpBar : public Node {
public:
    /// Builds the bar, full, and returns the width that it needs; 0 for an unknown type.
    float setHpBarType(HpBarType type);
    /// 0 to 100.
    void setHpBarPer(float percent);

private:
    ProgressTimer* bar = nullptr;
};

namespace ui {
GainEffect* addGain(Node* parent, GainKind kind, int64_t amount, const Place& place);
GainEffect* addItemGain(Node* parent, int itemId, int64_t amount, const Place& place);
} // namespace ui
