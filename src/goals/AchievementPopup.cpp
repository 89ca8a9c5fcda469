/*
 * Shows achievements as rows in tabbed lists and pays out their rewards. Each row carries its
 * achievement's id as its tag, and setPanel works out everything it draws from that tag, so a row
 * can be redrawn in place. Taps on rows arrive through the list callback at setTouchPanel, taps on
 * tabs and buttons at menuButtonClicked. Single and collective claims both end in showClaim, which
 * redraws the open list, refreshes the marks and reports the claim.
 */
#include "goals/AchievementPopup.h"

#include "framework/Dialogs.h"
#include "framework/Effects.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "goals/AchievementRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/goals.h"

namespace {

// The four tab tags must stay consecutive and in the order of the tabs: tag minus TagDaily is used
// as the tab's index, so TagStepped is tab 2. TagClaim marks a sprite inside a row, not a menu
// item.
enum Tag {
    TagClose = CommonPopup::kCloseTag,
    TagDaily = 300,
    TagRepeatable = 301,
    TagStepped = 302,
    TagChallenges = 303,
    TagClaim = 304,
    TagClaimAll = 305,
};

constexpr Rect kListView{22, 22, 596, 772};
constexpr int kRowPitch = 140;
constexpr Vec2 kRewardIcon{509, 84};
constexpr Vec2 kClaimButton{509, 28};
constexpr Vec2 kGauge{218, 24};
constexpr float kFirstTabX = 70;
constexpr float kTabPitch = 110;
constexpr Color kFinishedColor{200, 183, 168};
constexpr ui::Style kHeading = ui::brown(22).outlined(Colors::Light);
constexpr ui::Style kRewardWords = ui::light(20).outlined(Colors::Brown);

TextData* texts() {
    return TextData::getInstance();
}

float titleSize() {
    if (texts()->isSpanish()) return 18;
    return texts()->isJapanese() || texts()->isGerman() ? 20 : 22;
}

float descriptionSize() {
    return texts()->isJapanese() || texts()->isGerman() || texts()->isSpanish() ? 18 : 20;
}

float tabSize() {
    if (texts()->isEnglish() || texts()->isGerman()) return 15;
    return texts()->isJapanese() || texts()->isSpanish() ? 16 : 20;
}

float outfitSize() {
    if (texts()->isEnglish() || texts()->isGerman()) return 14;
    return texts()->isJapanese() ? 16 : 20;
}

float claimAllSize() {
    if (texts()->isGerman()) return 18;
    return texts()->isSpanish() ? 17 : 20;
}

struct RewardLook {
    const char* icon;
    GainKind gain;
};

/// A dress shows itself instead.
std::optional<RewardLook> lookOf(int rewardType) {
    switch (rewardType) {
    case AchievementReward::Gold: return {{"icon_achive_01.png", GainKind::Gold}};
    case AchievementReward::Medal: return {{"icon_achive_02.png", GainKind::Medal}};
    case AchievementReward::Gem: return {{"icon_achive_03.png", GainKind::Gem}};
    case AchievementReward::Contract: return {{"icon_contract01.png", GainKind::Contract}};
    default: return std::nullopt;
    }
}

// Relies on the achievement types being numbered from Daily in the same order as the tabs.
int typeOfTab(int tab) {
    return AchievementType::Daily + tab;
}

// Valid only for rows tagged with an achievement id, as setScroll does. The first achievement's
// row gives 0.
int indexOf(const Node* row) {
    return row->getTag() - ObjectId::FirstAchievement;
}

// percentOf caps the bar but the label shows the raw numbers: 12 of 10 would fill the gauge and
// read "12/10". A maxed achievement shows MAX instead.
void addProgress(Node* row, const AchievementProgress& progress) {
    ui::addGauge(row, "gauge_achivement_bg.png", "gauge_achivement.png",
                 ui::percentOf(progress.value, progress.goal), kGauge);
    ui::addLabel(row, progress.maxed ? "MAX" : formatText("%d/%d", progress.value, progress.goal),
                 kHeading.sized(texts()->isSpanish() ? 20 : 22).fit(130),
                 ui::at(418, 109).anchor(Anchor::Right));
}

void addReward(Node* row, const catalog::Achievement& achievement, bool claimable) {
    if (const auto look = lookOf(achievement.rewardType()))
        ui::addSprite(row, look->icon, kRewardIcon);
    else if (achievement.rewardType() == AchievementReward::Dress)
        ui::addIcon(row, achievement.reward(), kRewardIcon);

    // The tag is what makes the picture work as a button, since setTouchPanel looks for TagClaim.
    // An unclaimable row has no such child, so a tap there does nothing.
    ui::addSprite(row, claimable ? "button_achivement_on.png" : "button_achivement_off.png",
                  ui::at(kClaimButton).tag(claimable ? TagClaim : Node::kNoTag));
    if (achievement.type() == AchievementType::Challenge)
        ui::addLabel(row, Text::ChallengeReward, kRewardWords.sized(outfitSize()).boxed(120, 100),
                     ui::at(kClaimButton).z(1));
    else
        ui::addLabel(row, std::to_string(achievement.reward()), kRewardWords.fit(110),
                     ui::at(kClaimButton).z(1));
}

// The button picture gets no tag here, so a finished row cannot be claimed by touch.
void addFinishedMark(Node* row) {
    ui::addLabel(row, Text::Complete, ui::text(22, kFinishedColor).fit(140), kRewardIcon);
    ui::addSprite(row, "box_reward_complete.png", ui::centerOf(row));
    ui::addSprite(row, "button_achivement_off.png", kClaimButton);
}

} // namespace

// The order matters. The window must exist before frameSize is read, the tabs before their pages
// are set, and the lists and the claim-all button before setState shows or hides them.
bool AchievementPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::AchievementsTitle, belowBanner(), 1);
    const auto [width, height] = frameSize();
    ui::addSprite(mainPopup, "box_menuchange.png", ui::at(width / 2, height - 110).anchor(Anchor::Top));
    const ui::Style tabCaption = ui::brown(tabSize()).bold();
    tabs = addTabs({Text::DailyMissionsTab, Text::RepeatableTab, Text::MilestonesTab, Text::ChallengesTab},
                   {tabCaption, tabCaption, tabCaption, tabCaption}, TagDaily, {kFirstTabX, height - 116},
                   kTabPitch, Anchor::Bottom);
    // The locked tab gets an icon but stays tappable, because tapping it is what brings up the
    // explanation in openChallenges.
    if (!checkChallengeOpen()) {
        MenuItem* locked = tabs.button(TagChallenges - TagDaily);
        ui::addSprite(locked, "icon_lock.png", ui::centerOf(locked).scale(0.4f).z(2));
    }
    claimAllButton = addMenuButton("button_reward_take_all_2.png", TagClaimAll, {width - 80, height - 86},
                                   Text::CollectAll, ui::onPicture(claimAllSize()));

    // The marks are those of the values as they were before the floors and the village are brought in.
    checkNewmark();
    // Runs before the lists are filled, so the rows show the updated values.
    synchroniseAchievements();
    for (int tab = 0; tab < kTabCount; ++tab) {
        lists[tab] =
            addList(mainPopup, kListView, [this](Node* row, Vec2 point) { setTouchPanel(row, point); });
        tabs.setPage(tab, lists[tab]);
        setScroll(tab);
    }
    setState(TagDaily);
    return true;
}

bool AchievementPopup::checkChallengeOpen() {
    return areChallengesOpen();
}

// Row n is centred at (n + 0.5) * 140 from the top, so the first lies at 70 and the second at 210,
// and three rows make the content 420 high. The tag given here is what indexOf later reads back.
void AchievementPopup::setScroll(int tab) {
    const std::vector<int> indexes = achievementsOfType(typeOfTab(tab));
    Node* content = lists[tab]->resetContent({kListView.width, kRowPitch * std::ssize(indexes)});
    for (int n = 0; n < std::ssize(indexes); ++n) {
        const Vec2 centre = lists[tab]->fromTop(kListView.width / 2, kRowPitch * (n + 0.5f));
        setPanel(
            ui::addSprite(content, "list_achive.png", ui::at(centre).tag(achievementAt(indexes[n]).id())));
    }
}

// Starts by removing the row's children, so calling it again replaces the contents instead of
// piling them up. The row node itself stays, with its tag and position.
void AchievementPopup::setPanel(Node* row) {
    const catalog::Achievement achievement = achievementAt(indexOf(row));
    const AchievementProgress progress = achievementProgress(indexOf(row));
    row->removeAllChildren();
    // The id is an int, so Words looks it up as a text id: the achievement's id also names its
    // title.
    ui::addLabel(row, achievement.id(), kHeading.sized(titleSize()).fit(270),
                 ui::at(18, 109).anchor(Anchor::Left));
    ui::addLabel(row, achievement.descriptionText(),
                 ui::brown(descriptionSize()).spaced(6).boxed(410, 45).aligned(HAlign::Left),
                 ui::at(18, 45).anchor(Anchor::BottomLeft));
    // Only a finished daily goes without its gauge; finished achievements of the other types keep
    // theirs beside the mark.
    if (!progress.finished || achievement.type() != AchievementType::Daily) addProgress(row, progress);
    if (progress.finished)
        addFinishedMark(row);
    else
        addReward(row, achievement, progress.isClaimable());
}

// Takes a tab's tag, not its index. Claiming all covers only repeatables, so its button shows on
// that tab alone.
void AchievementPopup::setState(int tabTag) {
    tabs.select(tabTag - TagDaily);
    claimAllButton->setVisible(tabTag == TagRepeatable);
}

void AchievementPopup::checkNewmark() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The old mark goes first, so that repeated calls do not stack marks and a tab without
        // news loses its own.
        tabs.button(tab)->removeChildByTag(kNewMarkTag);
        if (hasAchievementNews(typeOfTab(tab))) GameUtil::addNewMark(tabs.button(tab), 0.8f, {90, 50});
    }
}

void AchievementPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return reportAndClose();
    case TagClaimAll: return getAllContinueReward();
    // Needs its own case: the tag also falls within the range accepted below, which would open the
    // tab without checking the lock.
    case TagChallenges: return openChallenges();
    default:
        if (item->getTag() < TagDaily || item->getTag() >= TagDaily + kTabCount) return;
        playSound(Sound::Button);
        return setState(item->getTag());
    }
}

void AchievementPopup::openChallenges() {
    // While locked, this returns before setState, so the tab that was open stays open behind the
    // dialog.
    if (!checkChallengeOpen()) {
        InfomationPopup* dialog = ui::openDialog({this, 2});
        ui::addLabel(dialog->mainPopup, Text::ChallengesLocked,
                     ui::brown(22).outlined(Colors::Blush).boxed(430, 160), {252, 205});
        dialog->addButton(kCloseTag, DialogButtonStyle::Confirm, Text::AllRight);
        return;
    }
    GameData::getInstance()->completeQuest({ObjectId::quest(57)});
    setState(TagChallenges);
}

// The point is in the row's own space. The hit test comes first, so claimAchievement, which does
// the claiming, runs only for a touch on an active claim button. If it returns false, nothing is
// redrawn or reported.
void AchievementPopup::setTouchPanel(Node* row, Vec2 point) {
    if (!ui::hits(row, TagClaim, point) || !claimAchievement(indexOf(row))) return;
    const catalog::Achievement achievement = achievementAt(indexOf(row));
    // A dress has no look, so it skips the flying gain and the sound but still reaches showClaim.
    if (const auto look = lookOf(achievement.rewardType())) {
        // Gold and medals ring before their gain shows, gems after it; contracts make no sound.
        const bool rings = look->gain != GainKind::Contract;
        if (rings && look->gain != GainKind::Gem) playSound(Sound::Coin);
        // The gain goes on the list's content and not on the row, because showClaim is about to
        // remove the row's children. The point is therefore converted from row to world to content
        // space.
        Node* content = row->getParent();
        ui::addGain(content, look->gain, achievement.reward(),
                    ui::at(content->convertToNodeSpace(row->convertToWorldSpace(point))).z(1));
        if (look->gain == GainKind::Gem) playSound(Sound::Coin);
    }
    showClaim();
}

void AchievementPopup::getAllContinueReward() {
    const int64_t gems = claimAllRepeatables();
    // Zero means there was nothing to collect, so the tap passes without sound, redraw or report.
    if (gems == 0) return;
    ui::addGain(mainPopup, GainKind::Gem, gems,
                ui::at(frameSize().width - 70, frameSize().height - 100).z(2));
    playSound(Sound::Coin);
    showClaim();
}

// Redraws the rows of the open tab in place rather than through setScroll, which would reset the
// content and drop a gain just added to it. setPanel changes only a row's own children, so the
// list being looped over stays intact.
void AchievementPopup::showClaim() {
    for (Node* row : lists[tabs.selected()]->contentLayer->getChildren())
        if (row->getTag() >= 0) setPanel(row); // the gains that fly there carry no tag
    checkNewmark();
    report(kClaimed);
}
