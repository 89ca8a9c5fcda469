#include "heroes/WeaponChangePopup.h"

#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/HeroCodes.h"
#include "heroes/JobRules.h"
#include "state/Catalog.h"
#include "state/Records.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {
constexpr int kChangeTag = 1;
constexpr Vec2 kArrow{257, 236};
constexpr Vec2 kWeaponFromArrow{130, 0};
} // namespace

bool WeaponChangePopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    ui::addSprite(mainPopup, "frame_job_change.png", {kArrow.x, 170});
    ui::addSprite(mainPopup, "job_change_arrow.png", kArrow);
    addMenuButton("button_job_change.png", kChangeTag, {396, 58}, Text::ChangeJob);
    setSwallowTouches(true);
    return true;
}

void WeaponChangePopup::setWeaponId(const gmHeroData* hero, int newWeaponId) {
    heroSeq = hero->seq;
    weaponId = newWeaponId;
    ui::add(mainPopup, GameUtil::getGameIcon(hero->weapon_id, true, 1, IconBackground::SkillOn),
            kArrow - kWeaponFromArrow);
    ui::add(mainPopup, GameUtil::getGameIcon(weaponId, true, 1, IconBackground::SkillOff),
            kArrow + kWeaponFromArrow);
    ui::addLabel(
        mainPopup,
        tr(Text::ChangeJobQuestion, tr(hero->weapon_id), tr(weaponId), tr(catalog::weapon(weaponId).type())),
        ui::brown(20).boxed(454, 78), {kArrow.x, 146});

    Sprite* cost = ui::addSprite(mainPopup, "txtbox_job_change_cost.png", {160, 58});
    const float y = cost->getHeight() / 2;
    ui::addLabel(cost, Text::Cost, ui::light(22).fit(110), ui::at(20, y).anchor(Anchor::Left));
    ui::addPrice(cost, MoneyType::Gem, jobRules::changeCost(weaponId), ui::onPicture(22),
                 ui::at(cost->getWidth() - 20, y).anchor(Anchor::Right), 0.8f);
}

void WeaponChangePopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() != kChangeTag) return close();
    if (!jobRules::change(heroSeq, weaponId)) return messageBox(tr(Text::NotEnoughGems), "");
    SoundManager::getInstance()->playEffectCoin();
    close(HeroPopupCode::JobChanged);
}
