// The hero panel's first page: who the hero is, and the buttons to rename, retrain and fire it.
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/HeroNicknamePopup.h"
#include "heroes/HeroWidgets.h"
#include "heroes/JobRules.h"
#include "heroes/SaleRules.h"
#include "heroes/WeaponTreePopup.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {

constexpr int kPassiveCount = 3;
constexpr int kPopupZ = 2;
constexpr Vec2 kBackdrop{110, 235};
constexpr Vec2 kFeet{110, 174};
constexpr Vec2 kFireButton{482, 70};
constexpr Vec2 kNamePlateOffset{0, -52};
constexpr ui::Style kStatusValue = ui::text(18, Colors::Mist).bold().fit(96);
constexpr int kFireTag = 100000;
constexpr int kCannotFireTag = 100004;
constexpr int kFireQuestionTag = 100001;
constexpr int kOpenPopupTag = 100003; ///< The job tree or the nickname popup.
constexpr int kJobChangeTag = 100003;
constexpr int kNicknameTag = 100005;
constexpr int kFirstPassiveTag = 9;
constexpr int kFirstStatText = TotemAbility::Attack;

constexpr Vec2 passivePlace(int index) {
    return {100 + 106 * index, 90};
}

bool isEnglishOrSpanish() {
    return TextData::getInstance()->isEnglish() || TextData::getInstance()->isSpanish();
}

/// These names of jobs take the whole plate, and leave no room for a caption.
bool hasLongJobNames() {
    return TextData::getInstance()->isGerman() || TextData::getInstance()->isSpanish();
}

/// Returns the name.
Label* addPortrait(Node* page, const gmHeroData& hero) {
    ui::add(page, ui::makeHero(hero.heroId, 0.9f), kFeet);
    heroUi::addGradeStars(page, hero.grade, kFeet + Vec2{-50, -10}, 25, 0.7f);
    return ui::addLabel(page, GameUtil::getHeroName(&hero), ui::onPicture(18, Colors::Light).fit(164),
                        {kFeet.x, 326});
}

void fillStats(ScrollLayer* list, const gmHeroData& hero) {
    const std::string values[] = {std::to_string(hero.atk), std::to_string(hero.hp), std::to_string(hero.def),
                                  formatText("%d%%", hero.critRate), formatText("%d%%", hero.critDamage)};
    Node* rows = list->resetContent(list->getContentSize());
    const float captionSize = TextData::getInstance()->isSpanish() ? 15 : 18;
    for (int i = 0; i < std::ssize(values); ++i) {
        const float down = 20 + 20 * i;
        ui::addLabel(rows, kFirstStatText + i, ui::light(captionSize).fit(100),
                     ui::at(list->fromTop(100, down)).anchor(Anchor::Right));
        ui::addLabel(rows, values[i], ui::white(18).fit(96),
                     ui::at(list->fromTop(110, down)).anchor(Anchor::Left));
    }
}

void addPassives(Node* page, catalog::Hero kind) {
    for (int i = 0; i < kPassiveCount; ++i) {
        const int passive = kind.passives()[i];
        Sprite* icon = heroUi::addPassive(page, passive, passivePlace(i));
        if (passive == 0) continue;
        icon->setTag(kFirstPassiveTag + i);
        ui::addLabel(page, passive, ui::text(isEnglishOrSpanish() ? 14 : 16, Colors::Blush).boxed(100, 100),
                     passivePlace(i) + kNamePlateOffset);
    }
}

std::string whyKept(const gmHeroData& hero) {
    if (hero.party != 0) return tr(Text::HeroInPartyNumber, hero.party);
    return tr(hero.wantedParty != 0 ? Text::HeroOnBounty : Text::HeroLocked);
}

} // namespace

void GameTop_Hero::addInfoPage(Node* page) {
    ui::addSprite(page, "box_heroinfo_herobg.png", kBackdrop);
    ui::addSprite(page, "txtbox_ribbon.png", {kFeet.x, 156});
    addPageButton(ui::addMenu(page, 1), "button_heroname_modi.png",
                  ui::at(kBackdrop + Vec2{55, 60}).tag(kNicknameTag), [this] {
                      auto* popup = ui::open<HeroNicknamePopup>(this, this, kPopupZ);
                      popup->setTag(kOpenPopupTag);
                      popup->setHero(hero());
                      setTouchEnabled(false);
                  });

    Sprite* status = ui::addSprite(page, "txtbox_hero_status.png", kBackdrop + Vec2{175, 0});
    const ui::Style caption = ui::caption(isEnglishOrSpanish() ? 18 : 20).fit(60);
    if (!hasLongJobNames()) ui::addLabel(status, Text::HeroJob, caption, {34, 170});
    ui::addLabel(status, Text::Level, caption, {34, 50});
    ui::addLabel(status, Text::HeroSpecies, caption, {34, 15});

    ui::addLabel(ui::addSprite(page, "inbox_hero_state.png", {482, kBackdrop.y}), Text::Stats,
                 ui::brown(20).outlined(Colors::Light).fit(130), {70, 196});
    statsList = addList(page, {394, 134, 210, 152});

    ui::addSprite(page, "box_hero_skill.png", {204, 75});
    for (int i = 0; i < kPassiveCount; ++i) {
        ui::addSprite(page, "icon_normal.png", ui::at(passivePlace(i)).scale(0.8f));
        ui::addSprite(page, "txtbox_hero_skill_name.png", passivePlace(i) + kNamePlateOffset);
    }
    fireMenu = ui::addMenu(page);
}

void GameTop_Hero::fillInfoPage(const gmHeroData& shown) {
    Node* page = pageContents[InfoPage];
    page->removeAllChildren();
    const catalog::Hero kind = catalog::hero(shown.heroId);
    nameLabel = addPortrait(page, shown);
    addJob(shown);
    ui::addLabel(page, std::to_string(shown.lv), kStatusValue, {315, 194});
    ui::addLabel(page, kind.species(), kStatusValue, {315, 158});
    fillStats(statsList, shown);
    addPassives(page, kind);
    setHeroButton();
}

void GameTop_Hero::addJob(const gmHeroData& shown) {
    Node* page = pageContents[InfoPage];
    const int job = catalog::weapon(shown.weapon_id).type();
    if (hasLongJobNames())
        ui::addLabel(page, job, kStatusValue.fit(152), {285, 312});
    else
        ui::addLabel(page, job, kStatusValue, {315, 312});

    constexpr Vec2 kChangeButton{326, 255};
    constexpr Vec2 kWeaponToButton{-88, 0};
    const bool canChange = job != jobRules::kNoviceJob;
    Sprite* frame =
        ui::addSprite(page, "icon_normal.png",
                      ui::at(canChange ? kChangeButton + kWeaponToButton : Vec2{288, 255}).scale(0.8f));
    ui::addIcon(frame, shown.weapon_id, ui::centerOf(frame).scale(0.74f));
    if (!canChange) return;
    MenuItem* change = addPageButton(ui::addMenu(page), "button_herojob_change.png",
                                     ui::at(kChangeButton).tag(kJobChangeTag), [this] {
                                         auto* tree = ui::open<WeaponTreePopup>(this, this, kPopupZ);
                                         tree->setTag(kOpenPopupTag);
                                         tree->setHero(hero());
                                         setTouchEnabled(false);
                                     });
    ui::addCaption(change, Text::Change, ui::caption(TextData::getInstance()->isSpanish() ? 18 : 20));
}

bool GameTop_Hero::explainPassive(ShortInfoPopup& tooltip, Vec2 location) const {
    if (tabs.selected() != InfoPage || !hero()) return false;
    const Vec2 point = pageContents[InfoPage]->convertToNodeSpace(location);
    const auto passives = catalog::hero(hero()->heroId).passives();
    for (int i = 0; i < kPassiveCount; ++i) {
        if (passives[i] == 0 || (point - passivePlace(i)).length() >= 50) continue;
        tooltip.setContents(passives[i]);
        return true;
    }
    return false;
}

void GameTop_Hero::setHeroButton() {
    fireMenu->removeAllChildren();
    const gmHeroData& shown = *hero();
    if (!saleRules::canLetGo(shown)) {
        ui::addPlate(fireMenu, "button_herofire_off.png", whyKept(shown),
                     ui::text(20, Colors::Mist).outlined({83, 82, 81}),
                     ui::at(kFireButton).tag(kCannotFireTag));
        return;
    }
    MenuItem* button = addPageButton(fireMenu, "button_herofire_on.png", ui::at(kFireButton).tag(kFireTag),
                                     [this] { askToFire(); });
    const float middle = button->getWidth() / 2;
    ui::addLabel(button, Text::FireHero, ui::white(20).outlined(Colors::Brick), {middle, 63});
    Label* price = ui::addLabel(button, formatText("%d", saleRules::heroPrice(shown.heroId)),
                                ui::white(20).bold(), {middle + 10, 27});
    // The medal stands 20 points before the price, and 2 lower.
    const Rect priceBox = price->getBoundingBox();
    ui::addSprite(button, ui::moneyIcon(MoneyType::Medal),
                  ui::at(priceBox.x - 20, price->getPositionY() - 2).scale(0.5f));
}

void GameTop_Hero::askToFire() {
    InfomationPopup* dialog =
        heroUi::askToSell({this, kPopupZ}, Text::FireQuestion, saleRules::heroPrice(hero()->heroId),
                          Text::FireAnswer, HeroPanelCode::Fired);
    dialog->setTag(kFireQuestionTag);
    dialog->infoValue = hero()->heroId;
    setTouchEnabled(false);
}

void GameTop_Hero::fire() {
    UserInventory::getInstance()->addMoney(MoneyType::Medal, saleRules::heroPrice(hero()->heroId));
    report(HeroPanelCode::Fired);
    hideLayer(true);
}
