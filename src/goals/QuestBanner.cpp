/*
 * Shows the current quest on a strip and pays its reward in gems. Repeated calls of check()
 * compare the progress with the target and, once it is reached, light the check mark and the claim
 * button. A claim moves the stored step on by one, writes the next quest's start count, tells the
 * listener and then rebuilds the contents. The member questId is the quest on display while
 * GameData holds the current step; the two differ for a moment during a claim.
 */
#include "goals/QuestBanner.h"

#include "framework/Effects.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "goals/QuestRules.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"

namespace {
enum Tag { TagClaim = 0, TagQuestLabel = 1, TagInfo = 2 };
constexpr Vec2 kFromScreenCenter{0, 10};
constexpr Color kRewardColor{255, 195, 225};
} // namespace

bool QuestBanner::init() {
    if (!CommonPopup::init()) return false;
    setKeyListening(false);

    Sprite* bar = ui::addSprite(this, "box_questbar.png", ui::screenCenter(kFromScreenCenter));
    bar->setScale(winSize().width / bar->getWidth(), 1.5f);
    const float y = bar->getPositionY();

    content = ui::addGroup(this, ui::at(0, y));
    addButtons(y);
    setContents();
    return true;
}

void QuestBanner::addButtons(float y) {
    const float right = winSize().width;
    menu = ui::addMenu(this);
    claimButton = ui::addButton(menu, {"button_questbar_get.png", "", "button_questbar_get_off.png"},
                                ui::at(right - 60, y).tag(TagClaim), menuCallback());
    claimButton->setEnabled(false);
    ui::addSprite(claimButton, ui::moneyIcon(MoneyType::Gem), ui::at(30, 15).scale(0.5f));
    rewardLabel = ui::addLabel(claimButton, "", ui::text(20, kRewardColor).outlined(Colors::Umber).fit(42),
                               ui::at(60, 16).anchor(Anchor::Left));
    ui::addButton(menu, "icon_info_gacha.png", ui::at(right - 140, y).tag(TagInfo), menuCallback());
}

void QuestBanner::setTouchEnabled(bool on) {
    CommonPopup::setTouchEnabled(on);
    // Follows the state the base class ended up with rather than the argument, so the buttons
    // agree with the rest of the popup.
    menu->setEnabled(isTouchEnabled());
}

void QuestBanner::setContents() {
    const int current = GameData::getInstance()->getQuestStep();
    // Past the last quest there is nothing to show, so the strip keeps its former contents and
    // questId.
    if (current > ObjectId::LastQuest) return;
    questId = current;
    content->setVisible(true);
    // questLabel and checkIcon are children of content and are made anew below, so a pointer to
    // either must not be kept across a call.
    content->removeAllChildren();
    ui::addSprite(content, "checkbox_questbar.png", {25, 0});
    checkIcon = ui::addSprite(content, "icon_check.png", {25, 0});
    checkIcon->setVisible(false);
    const bool longWords = TextData::getInstance()->isGerman() || TextData::getInstance()->isSpanish();
    questLabel = ui::addLabel(
        content, "",
        ui::light(longWords ? 18 : 20).spaced(longWords ? 4 : 6).boxed(430, 60).aligned(HAlign::Left),
        ui::at(51, 0).anchor(Anchor::Left).tag(TagQuestLabel));
    rewardLabel->setString(std::to_string(catalog::quest(questId).reward()));
    check();
}

void QuestBanner::check() {
    GameData* data = GameData::getInstance();
    // Once claim() has stored the next step, the display is one quest behind until setContents;
    // going on here would write the old target into the new quest's count.
    if (questId != data->getQuestStep()) return;
    const int target = catalog::quest(questId).target();
    // With a target of 5, a progress of 7 reads (5/5). A negative measure passes through as it is.
    const int progress = std::min(getProgressCnt(questId), target);
    questLabel->setString(formatText("%s (%d/%d)", tr(questId), progress, target));
    if (progress < target) return;
    data->setUserDataInt(UserDataKey::QuestCnt, target);
    setComplete();
}

int QuestBanner::getProgressCnt(int questId) {
    return questProgress(questId);
}

void QuestBanner::initProgressCnt(int questId) {
    GameData::getInstance()->setUserDataInt(UserDataKey::QuestCnt, questStartCount(questId));
}

// Lasts until the claim, even if the gold or the stock that was measured is spent meanwhile.
void QuestBanner::setComplete() {
    checkIcon->setVisible(true);
    claimButton->setEnabled(true);
}

void QuestBanner::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClaim: return claim();
    case TagInfo: return report(GameLayerPopupCode::QuestInfo, questId);
    }
}

void QuestBanner::claim() {
    GameData* data = GameData::getInstance();
    const int claimed = questId;
    const int gems = catalog::quest(claimed).reward();
    ui::addGain(this, GainKind::Gem, gems, ui::at(claimButton->getPosition()).z(2));
    data->storeUserDataInt(UserDataKey::QuestStep, claimed + 1);
    data->storeUserDataInt(UserDataKey::QuestCnt, 0);
    // Replaces the 0 just stored where the next quest starts from its measure; for the others it
    // writes 0 again.
    initProgressCnt(claimed + 1);

    const bool wasLast = claimed >= ObjectId::LastQuest;
    if (wasLast) {
        reportAndClose(GameLayerPopupCode::QuestChainFinished);
    } else {
        report(GameLayerPopupCode::QuestClaimed, claimed);
        startNextQuest();
    }
    UserInventory::getInstance()->addMoney(MoneyType::Gem, gems);
    playSound(Sound::Coin);
    if (wasLast) return;
    // This ends in check(), which lights the button if the next quest is already met. After the
    // button is switched off below, animationEnd or the next check() lights it again.
    setContents();
    claimButton->setEnabled(false); // A double tap must not claim a next quest that is already met.
}

void QuestBanner::startNextQuest() {
    ui::addBurst(this, "eff_ui_quest_get", "animation", ui::screenCenter(kFromScreenCenter).z(1))->delegate =
        this;
    content->setVisible(false);
}

void QuestBanner::animationEnd(const char* name) {
    // Wrapped in a string_view to compare the text; == on two char pointers would compare
    // addresses.
    if (std::string_view(name) == "animation") setContents();
}
