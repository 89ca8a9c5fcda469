/*
 * Lets the player pick heroes for a match and spend a ticket on it. The init method builds the
 * window, then starts a database read for the boss, which checkNetworkData polls; until bossKnown
 * is set the hero list stays unfilled. The choice lives in chosen: heroTapped adds to it,
 * onTouchEnded removes from it, and showChoice redraws the list and the chosen icons from it. A
 * one-second timer runs the ticket countdown beside this. Finally startMatch hands the choice to
 * GameData, spends a ticket, saves the party and changes the scene.
 */
#include "contest/ContestHeroSelectPopup.h"

#include "contest/ContestParty.h"
#include "contest/ContestScene.h"
#include "contest/ContestSkillListPopup.h"
#include "contest/ContestTutorialPopup.h"
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/contest.h"
#include "village/ContestTickets.h"
#include "village/Countdown.h"

#include <algorithm>

namespace {
enum Tag { TagStart = 1100, TagSkills = 1106, TagTutorial = 1107 };

constexpr const char* kBossPoll = "checkNetworkData";
constexpr int kChosenColumns = 4;

struct BossTexts {
    int name;
    int description;
};
// Indexed by contestSlimeType, so the order of the entries matters.
constexpr BossTexts kBossTexts[] = {{Text::ContestLimeBoss, Text::ContestLimeBossInfo},
                                    {Text::ContestBerryBoss, Text::ContestBerryBossInfo},
                                    {Text::ContestSodaBoss, Text::ContestSodaBossInfo}};

Vec2 chosenPlace(int index) {
    // Fills rows of four from the left, downwards: index 5 is column 1 of row 1, at (235, 80).
    return {135 + 100 * (index % kChosenColumns), 180 - 100 * (index / kChosenColumns)};
}
/// The battle point, from the hero's icon.
constexpr Vec2 kBattlePointOffset{10, -40};

} // namespace

bool ContestHeroSelectPopup::init() {
    if (!HeroPickerPopup::init()) return false;
    using namespace languageType;
    addPickerWindow(
        Text::ContestEntryTitle, Text::ContestEntryHint, TagStart,
        {.menuZ = 2,
         .titleStyle = ui::title().sized(ui::sizeIn(22, {{Spanish, 20}, {German, 20}})).boxed(280, 100),
         .firstColumnX = 40});
    addMenuButton("icon_info_gacha.png", TagTutorial, {210, 800});
    setTopUI();
    setPicturesAhead(
        {"eff_txt_ct.page.png", "bg_ct_01.png", "bg_ct_bot.png"}); // the match and its start sign

    // Comes before showTickets so that the label shows the count after the refill.
    refillContestTickets();
    showTickets();
    // Shows the countdown at once instead of a second later.
    updateSec(0);
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    bossRead = UserDatabase::getInstance()->db2Root().Child("contest/boss").GetValue();
    schedule(kBossPoll, 0, [this](float dt) { checkNetworkData(dt); });
    // Stays up while the read is pending; checkNetworkData takes it down on each of its outcomes.
    GameUtil::addProgress();

    // The tutorial opens by itself once per device setting, and later through its button.
    if (Settings* settings = Settings::getInstance(); !settings->getBool(SettingKey::ContestTutorial)) {
        openTutorial();
        settings->setBool(SettingKey::ContestTutorial, true);
    }
    return true;
}

void ContestHeroSelectPopup::setTopUI() {
    const Size frame = frameSize();
    Sprite* box = ui::addSprite(mainPopup, "box_ruins_character.png",
                                ui::at(24, frame.height / 2 - 50).anchor(Anchor::BottomLeft));
    // The chosen icons have a group of their own because setTopContents empties it on each redraw,
    // which must not touch the boss.
    chosenLayer = ui::addGroup(box, ui::Place().z(2));
    bossLayer = ui::addGroup(box, ui::Place().z(2));
    ticketLabel = ui::addLabel(box, "", ui::white(24), {452, 406});
    countdownLabel = ui::addLabel(mainPopup, "", ui::brown(16), {frame.width - 150, frame.height - 124});
    countdownLabel->setVisible(false);
    addMenuButton(GameUtil::getSellButtonSprite("skill"), TagSkills, box->getPosition() + Vec2{530, 26});
}

void ContestHeroSelectPopup::checkNetworkData(float) {
    if (bossRead.status() == backend::kFutureStatusPending) return;
    // A read that ended without a result closes the popup. The poll is stopped first, so this
    // branch runs once.
    if (!bossRead.result()) {
        unschedule(kBossPoll);
        reportAndClose();
        GameUtil::destroyProgress();
        return;
    }

    // Until the period's boss is written there is nothing to enter, and only closing works.
    const backend::Variant& type = bossRead.result()->value()["type"];
    if (!type.is_int64()) return GameUtil::destroyProgress();
    unschedule(kBossPoll);
    // Both the type and bossKnown have to be set before showChoice: setScroll returns early
    // without the flag and compares the heroes with the type.
    GameData::getInstance()->contestSlimeType = type.int_value();
    bossKnown = true;
    // Starts from the last saved party, without the heroes that no longer exist.
    chosen = contest::getSaveSelectHero();
    showChoice();
    setBoss();
    GameUtil::destroyProgress();
}

void ContestHeroSelectPopup::setBoss() {
    const int type = GameData::getInstance()->contestSlimeType;
    // A type this build does not know keeps its picture's name and has no name or description.
    const bool known = type >= 0 && type < std::ssize(kBossTexts);
    // Picture numbers start at 1, so type 0 uses icon_ruins_slime01.png.
    ui::addSprite(bossLayer, formatText("icon_ruins_slime0%d.png", type + 1), {117, 333});
    ui::addLabel(bossLayer, known ? ui::Words(kBossTexts[type].name) : "", ui::brown(24), {380, 360});
    ui::addLabel(bossLayer, Text::ContestWeakAgainst, ui::white(22).fit(260), {380, 318});
    ui::addLabel(bossLayer, known ? ui::Words(kBossTexts[type].description) : "",
                 ui::brown(18).boxed(324, 50), {380, 274});
}

void ContestHeroSelectPopup::setScroll() {
    if (!bossKnown) return;
    std::vector<gmHeroData> heroes = GameUtil::getSortingHeroList();
    // Decided before the chosen heroes are taken out, so the notice is meant for a player without
    // heroes and not for one who has picked them all.
    const ui::Words whenEmpty = heroes.empty() ? ui::Words(Text::Notice) : "";
    // The list is as tall as all the heroes need, the chosen ones too.
    const int all = static_cast<int>(heroes.size());
    std::erase_if(heroes,
                  [this](const gmHeroData& hero) { return std::ranges::count(chosen, hero.seq) > 0; });
    listHeroes(heroes, whenEmpty, all);
    // Runs after listHeroes, because the mark is attached to the list entry that carries the
    // hero's seq as its tag.
    for (const gmHeroData& hero : heroes)
        if (HeroSpecies::beatsSlime(catalog::hero(hero.heroId).species(),
                                    GameData::getInstance()->contestSlimeType))
            ui::addSprite(scrollLayer->contentLayer->getChildByTag(hero.seq), "icon_wanted_weakpoint.png",
                          ui::at(70, 70).z(2));
}

void ContestHeroSelectPopup::setTopContents() {
    GameData* data = GameData::getInstance();
    chosenLayer->removeAllChildren();
    for (int i = 0; i < std::ssize(chosen); ++i) {
        const Vec2 place = chosenPlace(i);
        // The hero is used without a null check: heroTapped and getSaveSelectHero let only seqs
        // with an existing hero into the choice. The seq is also the icon's tag.
        ui::add(chosenLayer, GameUtil::getGameIcon(data->getHero(chosen[i])->heroId, true),
                ui::at(place).tag(chosen[i]));
        const Vec2 point = place + kBattlePointOffset;
        Label* label = ui::addLabel(chosenLayer, std::to_string(data->getBattlePoint(chosen[i])),
                                    ui::caption(20), point);
        // The weapon icon ends 2 points left of the label's text, so the label has to be made
        // first to know its width.
        ui::addSprite(chosenLayer, "icon_weapon.png",
                      ui::at(point.x - label->getWidth() / 2 - 2, point.y).anchor(Anchor::Right));
    }
}

// A full stock leaves the labels as they are. Otherwise the ticket comes once fewer than a whole second
// of the period is left.
void ContestHeroSelectPopup::updateSec(float) {
    const int64_t held = contestTicketsHeld();
    if (held >= kMaxContestTickets) return;
    GameData* data = GameData::getInstance();
    // The stored time is the start of the running period; the ticket is due one period later.
    const int64_t reference = data->getTimerDueTime(TimerId::ContestTicket);
    const auto remain = static_cast<int>((reference + kTicketPeriodMs - data->serverTime) / kSecondMs);
    if (remain <= 0) {
        // Adds one ticket per call. If several periods have passed, the following ticks add the
        // others.
        UserInventory::getInstance()->addMoney(MoneyType::ContestTicket, 1);
        // Moves the start on by exactly one period, not to the current time, so time already run
        // counts towards the next ticket. With the stock now full there is no next period to
        // start.
        if (held + 1 < kMaxContestTickets)
            data->setTimerDueTime(TimerId::ContestTicket, reference + kTicketPeriodMs);
    }
    setRemainTimer(remain);
}

void ContestHeroSelectPopup::setRemainTimer(int seconds) {
    if (seconds > 0) {
        countdownLabel->setString(hoursClock(seconds));
        countdownLabel->setVisible(true);
        return;
    }
    // Reached when a ticket has just been added, so the count is written anew and the countdown
    // hides until the next tick.
    showTickets();
    countdownLabel->setVisible(false);
}

void ContestHeroSelectPopup::showTickets() {
    ticketLabel->setString(formatText("%d/%d", contestTicketsHeld(), kMaxContestTickets));
}

void ContestHeroSelectPopup::heroTapped(int seq) {
    // Ignores the tap when eight heroes are chosen or the seq has no hero. Duplicates do not come
    // from the list, since setScroll leaves chosen heroes out.
    if (std::ssize(chosen) >= contest::kMaxPartySize || !GameData::getInstance()->getHero(seq)) return;
    chosen.push_back(seq);
    showChoice();
}

void ContestHeroSelectPopup::showChoice() {
    setScroll();
    setTopContents();
}

void ContestHeroSelectPopup::onTouchEnded(const Touch& touch) {
    HeroPickerPopup::onTouchEnded(touch);
    // Redraws only if the touch removed a hero from the choice.
    if (std::erase(chosen, memberTapped(chosenLayer, touch)) > 0) showChoice();
}

// Leaving before the boss is read would leave the "Connecting..." overlay up for good.
bool ContestHeroSelectPopup::onBackKey() {
    return bossRead.status() == backend::kFutureStatusPending || CommonPopup::onBackKey();
}

void ContestHeroSelectPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case kCloseTag: return reportAndClose();
    case TagStart: return startMatch();
    case TagSkills: return openSkills();
    case TagTutorial: return openTutorial();
    default: return HeroPickerPopup::menuButtonClicked(item);
    }
}

void ContestHeroSelectPopup::popupCallback(int code, int value) {
    // Undoes the setTouchEnabled(false) of openTutorial and openSkills when their popup closes.
    if (code == PopupCallbackCode::Closed) setTouchEnabled(true);
    HeroPickerPopup::popupCallback(code, value);
}

void ContestHeroSelectPopup::openTutorial() {
    ui::open<ContestTutorialPopup>(this, this, 10);
    setTouchEnabled(false);
}

void ContestHeroSelectPopup::openSkills() {
    ui::open<ContestSkillListPopup>(this, this, 2)->setHeroList(chosen);
    setTouchEnabled(false);
}

void ContestHeroSelectPopup::showAddTicketPopup() {
    InfomationPopup* dialog = ui::openDialog({this, 2});
    ui::addLabel(dialog->mainPopup, Text::ContestNoTickets, ui::caption(24).boxed(360, 60), {252, 250});
    ui::addLabel(dialog->mainPopup, Text::ContestTicketsRefill, ui::text(22, Colors::Maroon), {252, 170});
    dialog->addButton(kCloseTag, DialogButtonStyle::Dimmed, Text::Acknowledge, 0, 22);
}

void ContestHeroSelectPopup::startMatch() {
    GameData::getInstance()->contestPartySeqs = chosen;
    // Checked before the ticket is spent, so an empty party costs nothing.
    if (chosen.empty()) return;
    if (!spendContestTicket()) return showAddTicketPopup();
    // The party is saved only after a ticket was spent, so a refused start keeps the earlier one.
    contest::saveSelectHero(chosen);
    Director::getInstance()->fadeToScene(create<ContestScene>(), 0.5f);
    // Stops further taps during the fade, which could otherwise spend another ticket.
    setTouchEnabled(false);
}
