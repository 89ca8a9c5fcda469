// The hero panel's second page: level, weapon, armour and training, a step or ten at a time.
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/JobRules.h"
#include "heroes/UpgradeSelectPopup.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {

using enum EnhanceKind;

// Marks the part of a kind's icon that setEnhancePanel replaces.
constexpr int kFaceTag = 7;
constexpr int kPressableTag = 6;
constexpr int kIdleTag = -1;
constexpr int kChoiceZ = 3;
constexpr int kChoiceTag = 8;
constexpr float kMiddle = 304;
constexpr float kButtonFromMiddle = 146;
/// The middle of a kind's card, 16 points up.
constexpr Vec2 kKindPicture{102 / 2, 124 / 2 + 16};
constexpr Vec2 kInfoBox{kMiddle, 138};
/// The title's plate, from the middle of the info box.
constexpr Vec2 kTitleInInfoBox{120 - 584 / 2, 73 - 96 / 2};
constexpr Vec2 kDescriptionPlace{kMiddle, 120};
constexpr const char* kAttackIcon = "icon_weapon.png";
constexpr const char* kHpIcon = "icon_shield.png";
constexpr ui::Style kFigures = ui::onPicture(18, Colors::White);

/// How one kind of upgrade is presented.
struct KindLook {
    // A text id. For gear it is the id of the piece as well, which setEnhancePanel uses to find
    // the icon.
    int nameText;
    int descriptionText;
    const char* picture; ///< Null for gear, whose name is also its id.
    const char* statIcon;
    // The bonus written under the icon. It stays 0 for Level, whose icon shows the level instead.
    int percent;
};

KindLook lookOf(const gmHeroData& hero, EnhanceKind kind) {
    switch (kind) {
    case Level: return {Text::HeroLevelUp, 0, "icon_upgrade_hero01.png", nullptr, 0};
    case Weapon:
        // Each weapon level adds one point to the catalogue's percentage: 15 at level 3 shows as
        // 18. Armour works the same way with its hp.
        return {hero.weapon_id, jobRules::descriptionText(hero.weapon_id), nullptr, kAttackIcon,
                catalog::weapon(hero.weapon_id).atk() + hero.weapon_lv};
    case Armor:
        return {hero.armor_id, Text::ArmorInfo, nullptr, kHpIcon,
                catalog::armor(hero.armor_id).hp() + hero.armor_lv};
    case AttackTraining:
        // At 2 percent a level, five levels of training show as 10.
        return {Text::AttackTraining, Text::AttackTrainingInfo, "icon_upgrade_hero02.png", kAttackIcon,
                hero.str_lv * enhanceRules::kTrainingPercent};
    default:
        return {Text::HpTraining, Text::HpTrainingInfo, "icon_upgrade_hero03.png", kHpIcon,
                hero.hp_lv * enhanceRules::kTrainingPercent};
    }
}

void addStat(Node* parent, const char* icon, const std::string& value, const ui::Style& style, Vec2 left,
             float valueOffset = 26) {
    ui::addSprite(parent, icon, ui::at(left).anchor(Anchor::Left));
    ui::addLabel(parent, value, style, ui::at(left + Vec2{valueOffset, 0}).anchor(Anchor::Left));
}

/// The size of a button's price; the step count is 2 points larger.
float priceSize() {
    const TextData* texts = TextData::getInstance();
    if (texts->isEnglish() || texts->isSpanish()) return 18;
    return texts->isGerman() ? 17 : 20;
}

void addBaseStats(Node* page, const gmHeroData& hero) {
    const catalog::Hero kind = catalog::hero(hero.heroId);
    // The catalogue holds thousandths per level. Multiplying first keeps the fraction until the
    // end: 2500 at level 3 gives 7500 / 1000 = 7, where dividing first would give 6.
    const auto atLevel = [&](int64_t thousandths) { return formatText("+%d", thousandths * hero.lv / 1000); };
    addStat(page, kAttackIcon, atLevel(kind.atk()), kFigures.sized(22), {164, kDescriptionPlace.y});
    addStat(page, kHpIcon, atLevel(kind.hp()), kFigures.sized(22), {364, kDescriptionPlace.y});
}

/// Takes the words off a button and writes "MAX"; its pictures stay.
void setButtonMax(MenuItem* button) {
    for (Node* child : button->getChildren())
        if (dynamic_cast<Label*>(child)) child->removeFromParent();
    ui::addCaption(button, "MAX", ui::onPicture(24));
}

void addStepsAndPrice(MenuItem* button, int steps, MoneyType money, int64_t price) {
    const float y = button->getHeight() / 2;
    // English puts the number after the word, the other languages before it.
    const std::string words = TextData::getInstance()->isEnglish()
                                  ? formatText("%s %d", tr(Text::Upgrade), steps)
                                  : formatText("%d %s", steps, tr(Text::Upgrade));
    ui::addLabel(button, words, ui::onPicture(priceSize() + 2).fit(126), ui::at(14, y).anchor(Anchor::Left));
    // A price beyond the player's money only changes colour here; setEnhanceButton is what
    // disables the button.
    const ui::Style style = UserInventory::getInstance()->canAfford(money, price)
                                ? kFigures
                                : ui::text(18, Colors::Shortage).outlined({255, 204, 114});
    ui::addLabel(button, GameUtil::long2comma(price), style.sized(priceSize()).fit(94),
                 ui::at(245, y).anchor(Anchor::Right));
    ui::addSprite(button, ui::moneyIcon(money), ui::at(270, y - 2).anchor(Anchor::Right).scale(0.5f));
}

} // namespace

void GameTop_Hero::addEnhancePage(Node* page) {
    ui::addSprite(page, "box_hero_beefup.png", {kMiddle, 265});
    ui::addSprite(page, "box_hero_beefup_info.png", kInfoBox);
    Menu* kinds = ui::addMenu(page);
    // The position in the strip, the tag and the value of EnhanceKind are the same number, which
    // lets kindIcons.button find a kind's icon. i is captured by value, so each button keeps its
    // own kind.
    for (int i = 0; i < kEnhanceKindCount; ++i)
        kindIcons.add(addPageButton(kinds, {"icon_hero_beefup.png", "", "icon_hero_beefup_select.png"},
                                    ui::at(82 + 110 * i, 265).tag(i),
                                    [this, i] { setEnhanceState(static_cast<EnhanceKind>(i)); }));
}

// Changes the highlighted icon and the box below. The figures on the icons do not depend on the
// choice and are left alone.
void GameTop_Hero::setEnhanceState(EnhanceKind kind) {
    enhanceKind = kind;
    kindIcons.select(static_cast<int>(kind));
    setEnhanceInfo();
}

void GameTop_Hero::setEnhancePanel(EnhanceKind kind) {
    MenuItem* icon = kindIcons.button(static_cast<int>(kind));
    // The old face has to go first, or new figures would be drawn over the old ones. The button
    // stays, and with it its highlight and its place in the strip.
    icon->removeChildByTag(kFaceTag);
    Node* face = ui::addGroup(icon, ui::Place().z(1).tag(kFaceTag));
    const KindLook look = lookOf(*hero(), kind);
    // Gear has no fixed picture, so after it evolves the icon follows the new id.
    if (look.picture)
        ui::addSprite(face, look.picture, kKindPicture);
    else
        ui::addIcon(face, look.nameText, kKindPicture);
    if (kind == Level)
        ui::addLabel(face, formatText("LV.%d", hero()->lv), kFigures, {51, 21});
    else
        addStat(face, look.statIcon, formatText("+%d%%", look.percent), kFigures.fit(58), {10, 21}, 24);
}

void GameTop_Hero::setEnhanceInfo() {
    Node* page = pageContents[EnhancePage];
    // Removes the two buttons along with the texts. They must be made anew after a purchase,
    // because each keeps the number of steps it was made with: from level 7 the second buys 3, and
    // at 10 it has to offer 10.
    page->removeAllChildren();
    // Needs a hero. The paths to this point, from setSelectedHero, a page button or popupCallback,
    // have checked for one.
    const gmHeroData& shown = *hero();
    const KindLook look = lookOf(shown, enhanceKind);
    std::string title = tr(look.nameText);
    if (enhanceKind == Level) {
        addBaseStats(page, shown);
    } else {
        // Here the level stands behind the name, as in "name + 3". For Level itself the title is
        // the plain name and the base stats take the place of the description.
        title = formatText("%s + %d", title, enhanceRules::levelOf(shown, enhanceKind));
        ui::addLabel(page, look.descriptionText, ui::caption(18).boxed(564, 52), kDescriptionPlace);
    }
    const TextData* texts = TextData::getInstance();
    // The plate's middle is at 304 - 172 = 132 across and 138 + 25 = 163 up.
    ui::addLabel(page, title, kFigures.sized(texts->isEnglish() || texts->isSpanish() ? 18 : 20).fit(212),
                 kInfoBox + kTitleInInfoBox);
    // The buttons stand at 304 - 146 = 158 and 304 + 146 = 450. Despite its picture, the second
    // buys fewer than ten steps unless the level is a multiple of ten and the cap is far enough
    // away.
    setEnhanceButton("button_hero_beefup_one.png", kMiddle - kButtonFromMiddle, 1);
    setEnhanceButton("button_hero_beefup_ten.png", kMiddle + kButtonFromMiddle,
                     enhanceRules::stepsToNextTen(shown, enhanceKind));
}

void GameTop_Hero::setEnhanceButton(const char* picture, float x, int steps) {
    const gmHeroData& shown = *hero();
    MenuItem* button =
        addPageButton(ui::addMenu(pageContents[EnhancePage]), {picture, "", "button_hero_beefup_off.png"},
                      {x, 50}, [this, steps] { upgrade(steps); });
    // False for too little money as well as at the cap, so a disabled button may still show a
    // price.
    const bool pressable = enhanceRules::canBuy(shown, enhanceKind, steps);
    button->setEnabled(pressable);
    button->setTag(pressable ? kPressableTag : kIdleTag);
    // At the cap there is no further step to price, so the button gets its "MAX" and no figures.
    if (enhanceRules::isCapped(shown, enhanceKind)) return setButtonMax(button);
    addStepsAndPrice(button, steps, enhanceRules::currency(enhanceKind),
                     enhanceRules::getPrice(shown, enhanceKind, steps));
}

void GameTop_Hero::upgrade(int steps) {
    // Kept in a member because the purchase may have to wait for the weapon popup, whose answer
    // brings only the chosen id.
    pendingSteps = steps;
    const gmHeroData& shown = *hero();
    // The money may have changed since the button was drawn. In that case nothing is bought and
    // the box is drawn again with the present state.
    if (!enhanceRules::canBuy(shown, enhanceKind, steps)) return setEnhanceInfo();
    // A weapon with two successors at level 7 asks when 3 steps are bought, since that reaches 10,
    // but not for a single step to 8. The 0 stands for no choice.
    if (!enhanceRules::needsWeaponChoice(shown, enhanceKind, steps)) return buyPendingSteps(0);
    const catalog::Weapon weapon = catalog::weapon(shown.weapon_id);
    auto* choice = ui::open<UpgradeSelectPopup>(this, this, kChoiceZ);
    choice->setTag(kChoiceTag);
    // popupCallback recognises the answer by this code and goes on to buyPendingSteps with the
    // chosen id.
    choice->resultCode = HeroPopupCode::WeaponChosen;
    choice->setItem(weapon.next1(), weapon.next2());
}

void GameTop_Hero::buyPendingSteps(int chosenWeapon) {
    // The callback runs inside buy, after the record has been raised, so the cell that
    // LevelChanged refreshes in the hero list already shows the new level.
    const bool bought = enhanceRules::buy(heroSeq, enhanceKind, pendingSteps, chosenWeapon, [this] {
        if (enhanceKind == Level) report(HeroPanelCode::LevelChanged);
        SoundManager::getInstance()->playEffectCoin();
    });
    // Done after a refusal too, so that icons, prices and buttons match the record again. Both
    // calls are needed: the first draws the icons, the second the box with the buttons.
    setContents(EnhancePage);
    setEnhanceInfo();
    if (!bought) return;
    // The info page is not redrawn now; menuButtonClicked does it at the next tap on a page tab.
    statsChanged = true;
    // Told after the stats are worked out again, so that the fighters of an expedition take the new ones.
    report(HeroPanelCode::Enhanced);
    // Added to the icon and not to its face, and above it, so that a later redraw of the face does
    // not take the burst away.
    ui::addBurst(kindIcons.button(static_cast<int>(enhanceKind)), "eff_ui_hero_icon_upgrade", "animation",
                 ui::at(kKindPicture).z(2));
}
