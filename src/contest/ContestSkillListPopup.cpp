/*
 * Lays out a party's pooled passives as a centred grid of icons with levels, between two rules,
 * over a dimmed screen.
 */
#include "contest/ContestSkillListPopup.h"

#include "contest/ContestParty.h"
#include "framework/Icons.h"
#include "state/TextFormat.h"

namespace {
constexpr int kDimming = 196;
constexpr int kColumns = 4;
constexpr int kPitch = 96;
} // namespace

bool ContestSkillListPopup::init() {
    if (!CommonPopup::init()) return false;
    backLayer->setOpacity(kDimming);
    setSwallowTouches(true);
    return true;
}

void ContestSkillListPopup::setHeroList(const std::vector<int>& seqs) {
    const std::vector<partySkill> skills = contest::pooledSkills(seqs);
    const int count = static_cast<int>(skills.size());
    // Five skills give lastRow 1. With none, -1 / 4 truncates to 0, so just the two rules are
    // drawn, 50 from the middle.
    const int lastRow = (count - 1) / kColumns;
    const float reach = 50 * (lastRow + 1); // from the middle to either rule
    for (int i = 0; i < count; ++i) {
        // The columns lie at -144, -48, 48 and 144. Two rows lie at -48 and 48, with the rules at
        // 100 either way, so the block stays centred however many rows there are.
        const Vec2 offset{kPitch * (i % kColumns) - 144, kPitch * (i / kColumns) - kPitch / 2 * lastRow};
        Sprite* icon = ui::addIcon(this, skills[i].passiveId,
                                   ui::screenCenter(offset).tag(skills[i].passiveId).scale(0.9f));
        ui::addLabel(icon, formatText("LV.%d", skills[i].level), ui::onPicture(20),
                     {icon->getWidth() / 2, 15});
    }
    for (const int side : {-1, 1})
        ui::addSprite(this, "frame_terms.png", ui::screenCenter({0, side * reach}));
}

void ContestSkillListPopup::onTouchEnded(const Touch&) {
    close();
}

bool ContestSkillListPopup::onBackKey() {
    close();
    return true;
}
