/*
 * Asks whether a hero should change to another weapon of the tree, shows the price, and has
 * `jobRules::change` carry it out. `init` builds the frame and the button, and `setWeaponId` must
 * follow to add the icons, question and cost and to keep the two ids that the button uses. A
 * refused change leaves the popup open.
 */
#include "heroes/WeaponChangePopup.h"
#include "heroes/HeroWidgets.h"

#include "framework/Formatting.h"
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
constexpr Vec2 kArrow{514 / 2, 230};
constexpr Vec2 kWeaponFromArrow{130, 0};
constexpr size_t kMessageLimit = 511; ///< Bytes.

/// At most `limit` bytes, without splitting a letter.
std::string cut(const std::string& text, size_t limit) {
    // `end` moves on by whole letters and stops before the one that would pass the limit. With
    // letters of three bytes and a limit of 511, 170 letters fill 510 bytes and the next would end
    // at 513, so the cut falls at 510.
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + GameUtil::getByteSize(text[end]);
        if (next > limit) break;
        end = next;
    }
    return text.substr(0, end);
}
} // namespace

bool WeaponChangePopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    ui::addSprite(mainPopup, "frame_job_change.png", {frameSize().width / 2, 170});
    ui::addSprite(mainPopup, "job_change_arrow.png", {frameSize().width / 2, 230});
    addMenuButton("button_job_change.png", kChangeTag, {388, 60}, Text::ChangeJob,
                  ui::caption(TextData::getInstance()->isEnglish() ? 18 : 22));
    setSwallowTouches(true);
    return true;
}

void WeaponChangePopup::setWeaponId(const gmHeroData* hero, int newWeaponId) {
    // The seq is kept and not the pointer, so the record need not stay in place while the popup is
    // open. Nothing is cleared below: a second call would lay its icons and texts over the first.
    heroSeq = hero->seq;
    weaponId = newWeaponId;
    const float width = frameSize().width;
    // The arrow is at x 257, so the present weapon stands at 127 and the new one at 387.
    ui::add(mainPopup, GameUtil::getGameIcon(hero->weapon_id, true, 1, IconBackground::SkillOn),
            kArrow - kWeaponFromArrow);
    ui::add(mainPopup, GameUtil::getGameIcon(weaponId, true, 1, IconBackground::SkillOff),
            kArrow + kWeaponFromArrow);
    const std::string message =
        tr(Text::ChangeJobQuestion, tr(hero->weapon_id), tr(weaponId), tr(catalog::weapon(weaponId).type()));
    ui::addLabel(mainPopup, cut(message, kMessageLimit),
                 ui::brown(TextData::getInstance()->isEnglish() ? 18 : 20).boxed(width - 40, 200),
                 {width / 2, 140});

    Sprite* cost = ui::addSprite(mainPopup, "txtbox_job_change_cost.png", {160, 60});
    const float y = cost->getHeight() / 2;
    // The caption's middle stands 20 points further in than half its width.
    Label* caption = ui::addLabel(cost, Text::Cost, ui::caption(22).fit(110), {0, y});
    // This can be set only once the label exists, as its width depends on the language. A caption
    // 80 wide gets its middle at 60, which puts its left edge at 20.
    caption->setPositionX(caption->getWidth() / 2 + 20);
    const Vec2 gem{cost->getWidth() - 30, y - 3};
    ui::addSprite(cost, ui::moneyIcon(MoneyType::Gem), ui::at(gem).scale(0.8f));
    // Anchored at its right end, so a longer price grows away from the gem. The 3 undoes the gem's
    // own shift downwards.
    ui::addLabel(cost, GameUtil::long2comma(jobRules::changeCost(weaponId)), ui::onPicture(22),
                 ui::at(gem + Vec2{-30, 3}).anchor(Anchor::Right));
}

void WeaponChangePopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return heroUi::leaveAndReport(*this);
    if (item->getTag() != kChangeTag) return;
    if (!jobRules::change(heroSeq, weaponId, [] { SoundManager::getInstance()->playEffectCoin(); }))
        return messageBox(tr(Text::NotEnoughGems), "");
    heroUi::leaveAndReport(*this, HeroPopupCode::JobChanged);
}
