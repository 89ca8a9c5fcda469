/*
 * Draws the weapon tree as columns, one for each tier, and lets the player pick another weapon of
 * the hero's tier. `setHero` keeps the hero's seq and `setWeaponTreeContent` builds the columns
 * from the hero's current record. A tap opens the change popup with this one as its listener, and
 * a change that went through builds the tree again.
 */
#include "heroes/WeaponTreePopup.h"
#include "heroes/HeroWidgets.h"

#include "framework/Icons.h"
#include "heroes/HeroCodes.h"
#include "heroes/JobRules.h"
#include "heroes/WeaponChangePopup.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/hero_screens.h"

#include <algorithm>

namespace {

constexpr float kColumnPitch = 104;
constexpr float kSideMargin = 25;

float columnX(int tier) {
    return 40 + tier * kColumnPitch;
}

/// From the height of the first weapon.
float rowOffset(int tier, int row) {
    // Row 0 is the highest. Tiers 1 and 2 put their rows at 161 and -161, and the next tiers put
    // theirs at 244, 78 and so on, so that the first two lie evenly about 161. The last tier
    // halves the pitch: its rows 0 and 1, at 285 and 203, lie about 244.
    if (tier == 0) return 0;
    if (tier <= 2) return 161 - 322 * row;
    return tier < jobRules::kTierCount - 1 ? 244 - 166 * row : 285 - 82 * row;
}

/// What leads from a tier's weapons to the next.
const char* connectorAfter(int tier) {
    // The forks stand where the rows of the next column spread out. They go by fixed tier numbers,
    // while `rowOffset` finds the last tier by `kTierCount`, so a change to the number of tiers
    // has to be made in both.
    switch (tier) {
    case 0: return "line_job_fork_01.png";
    case 2: return "line_job_fork_02.png";
    case 8: return "line_job_fork_03.png";
    default: return "line_job.png";
    }
}

/// Only a weapon that can be changed to has its id as its tag.
void addWeapon(Node* tree, int weaponId, int tier, int heroWeapon, Vec2 position) {
    const int heroTier = jobRules::tierOf(heroWeapon);
    // The hero's own weapon is tested first because it is of the hero's tier too, and would
    // otherwise become a weapon to change to. The background then also decides the tag.
    const IconBackground background = weaponId == heroWeapon ? IconBackground::SkillOn
                                      : tier == heroTier     ? IconBackground::SkillOff
                                                             : IconBackground::Plain;
    ui::add(tree, GameUtil::getGameIcon(weaponId, true, 1, background, tier > heroTier),
            ui::at(position).scale(0.7f).z(1).tag(background == IconBackground::SkillOff ? weaponId
                                                                                         : Node::kNoTag));
}

} // namespace

bool WeaponTreePopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_job_list.png", Text::JobTree, belowBanner() + 30);
    tree = addList(
        mainPopup, {kSideMargin, 0, frameSize().width - 2 * kSideMargin, frameSize().height},
        [this](Node* icon, Vec2) { weaponTapped(icon->getTag()); }, ScrollDirection::Horizontal);
    return true;
}

void WeaponTreePopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) heroUi::leaveAndReport(*this);
}

void WeaponTreePopup::setHero(const gmHeroData* hero) {
    heroSeq = hero->seq;
    setWeaponTreeContent();
}

void WeaponTreePopup::setWeaponTreeContent() {
    const gmHeroData* hero = GameData::getInstance()->getHero(heroSeq);
    if (!hero) return;
    const int heroTier = jobRules::tierOf(hero->weapon_id);
    // One tier beyond the hero's is shown: tier 3 gives five columns, 0 to 4. At the last tier
    // there is no next one, and the minimum keeps the loop within `weaponTreeIds`.
    const int columns = std::min(heroTier + 2, jobRules::kTierCount);
    const float rootY = frameSize().height / 2 - 30;
    Node* content = tree->resetContent({columns * kColumnPitch, frameSize().height});
    // Highlight and lines lie in a group of no size, so that a tap finds only the weapons.
    Node* backdrop = ui::addGroup(content);
    // The first tier gets no highlight.
    if (heroTier > 0 && heroTier < columns) {
        Sprite* highlight = ui::addSprite(backdrop, "box_jc_height.png", {columnX(heroTier), rootY + 14});
        const TextData* texts = TextData::getInstance();
        const bool latin = texts->isEnglish() || texts->isSpanish() || texts->isGerman();
        ui::addLabel(highlight, Text::CurrentTier, ui::text(latin ? 14 : 20, Colors::Blush).boxed(100, 100),
                     {highlight->getWidth() / 2, highlight->getHeight() - 18});
    }
    for (int tier = 0; tier < columns; ++tier) {
        const std::vector<int>& weapons = jobRules::weaponTreeIds[tier];
        for (int row = 0; row < std::ssize(weapons); ++row) {
            const Vec2 position{columnX(tier), rootY + rowOffset(tier, row)};
            addWeapon(content, weapons[row], tier, hero->weapon_id, position);
            // Each weapon brings its own line, halfway to the next column. The last column shown
            // has none, as it would lead nowhere.
            if (tier + 1 < columns)
                ui::addSprite(backdrop, connectorAfter(tier), position + Vec2{kColumnPitch / 2, 0});
        }
    }
}

void WeaponTreePopup::weaponTapped(int weaponId) {
    const gmHeroData* hero = GameData::getInstance()->getHero(heroSeq);
    // Icons without a tag are the hero's own weapon and those of other tiers, and a tap on them
    // ends here.
    if (!hero || weaponId == kNoTag) return;
    ui::open<WeaponChangePopup>(this, this, 2)->setWeaponId(hero, weaponId);
    setTouchEnabled(false);
}

void WeaponTreePopup::popupCallback(int code, int /*value*/) {
    // Touch was switched off when the change popup opened, so it comes back on whatever the
    // answer, a plain close included. The tree is rebuilt only for a change, which moves the
    // hero's mark to another icon.
    setTouchEnabled(true);
    if (code == HeroPopupCode::JobChanged) setWeaponTreeContent();
}
