/*
 * Turns numbers, due times and ids into text for the player, and node positions into screen
 * points. The functions share no state of their own. Remaining times are measured against the
 * server time in `GameData`, not against the device clock that `getCurrentTimeMillisecond` reads,
 * so the two should not be mixed.
 */
#include "framework/Formatting.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Settings.h"
#include "state/Catalog.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"

namespace {
constexpr int64_t kRemainTimeOffsetMs = 1800;
constexpr int kLowestFloor = 1;
} // namespace

namespace GameUtil {

std::string str2comma(std::string_view digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        const size_t following = digits.size() - 1 - i;
        // A comma goes wherever a multiple of three digits is still to come: "1234567" becomes
        // "1,234,567". Without the check for the minus sign, "-123" would turn into "-,123".
        if (digits[i] != '-' && following > 0 && following % 3 == 0) text += ',';
    }
    return text;
}

std::string long2comma(long long value) {
    return str2comma(std::to_string(value));
}

int64_t getRemainTimeGap(int64_t dueMs) {
    return dueMs - GameData::getInstance()->serverTime - kRemainTimeOffsetMs;
}

std::string getRemainTime(int64_t dueMs) {
    const int64_t gap = getRemainTimeGap(dueMs);
    // A due time that has passed gives a negative gap and lands here as well.
    if (gap < 30 * kMinuteMs) return tr(Text::EndingSoon);
    // Divisions drop the remainder: a gap of 26 hours 30 minutes reads as 1 day 2 hours, one of 5
    // hours 20 minutes as 5 hours 20 minutes.
    const std::string hours = std::to_string(gap % kDayMs / kHourMs) + tr(Text::HourUnit);
    if (gap >= kDayMs) return std::to_string(gap / kDayMs) + tr(Text::DayUnit) + hours;
    return hours + std::to_string(gap % kHourMs / kMinuteMs) + tr(Text::MinuteUnit);
}

int64_t getCurrentTimeMillisecond() {
    return Clock::nowMs();
}

std::string getHeroName(const gmHeroData* hero) {
    // Nicknames are stored by `seq` and the fallback name by `heroId`, so two heroes of one kind
    // can have different nicknames.
    const std::string nickname = Settings::getInstance()->getString(getHeroNicknameKey(hero->seq));
    return nickname.empty() ? tr(hero->heroId) : nickname;
}

int getFoodFindFloor(int grade) {
    // Indexed by grade: grade 4 gives 50. Grades 0 and 1 give 0, as does any grade outside the
    // table.
    constexpr int kFloorOfGrade[] = {0, 0, 10, 20, 50, 100, 300, 500};
    return grade >= 0 && grade < std::ssize(kFloorOfGrade) ? kFloorOfGrade[grade] : 0;
}

std::string getIngredientSource(int ingredientId) {
    const catalog::Ingredient ingredient = catalog::ingredient(ingredientId);
    // No dungeon is set for this ingredient, so the answer is a fixed text and the grade is
    // ignored.
    if (ingredient.dungeon() <= 0)
        return tr(ingredientId == ObjectId::BasicIngredient ? Text::SourceAlwaysAtHand
                                                            : Text::SourceCritters);
    // A floor of 0 is raised to 1 here, so the player never reads "floor 0".
    return formatText("%s %d%s", tr(makeObjectId(ObjectIdPrefix::DungeonName, ingredient.dungeon())),
                      std::max(getFoodFindFloor(ingredient.grade()), kLowestFloor), tr(Text::FloorUnit));
}

int getByteSize(char leadByte) {
    const auto byte = static_cast<unsigned char>(leadByte);
    // 0xE3 gives 3. A continuation byte, 0x80 to 0xBF, gives 1, so stepping through malformed text
    // still moves forward.
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

Vec2 getWorldSpaceOrigin(const Node* node) {
    const Rect box = node->getBoundingBox();
    const Vec2 anchor = node->getAnchorPoint();
    // The position marks the anchor, so the anchor's share of the box is taken off: at x 200, a
    // box 80 wide with anchor 0.5 begins at 160.
    return node->getParent()->convertToWorldSpace(node->getPosition()) -
           Vec2{anchor.x * box.width, anchor.y * box.height};
}

Vec2 getWorldSpaceOriginWithScroll(const Node* node) {
    return node->convertToWorldSpace(node->getPosition());
}

} // namespace GameUtil
