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

enum Tag {
    TagClose = CommonPopup::kCloseTag,
    TagDaily = 300,
    TagRepeatable = 301,
    TagStepped = 302,
    TagChallenges = 303,
    TagClaim = 304,
    TagClaimAll = 305,
};

constexpr Rect kListView{19, 22, 596, 766};
constexpr int kRowPitch = 140;
constexpr Vec2 kRewardIcon{509, 88};
constexpr Vec2 kClaimButton{509, 31};
constexpr Color kFinishedColor{200, 183, 168};
constexpr ui::Style kHeading = ui::brown(22).outlined(Colors::Light);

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

int typeOfTab(int tab) {
    return AchievementType::Daily + tab;
}

int indexOf(const Node* row) {
    return row->getTag() - ObjectId::FirstAchievement;
}

void addProgress(Node* row, const AchievementProgress& progress) {
    ui::addGauge(row, "gauge_achivement_bg.png", "gauge_achivement.png",
                 ui::percentOf(progress.value, progress.goal), {218, 28});
    ui::addLabel(row, progress.maxed ? "MAX" : formatText("%d/%d", progress.value, progress.goal),
                 kHeading.fit(130), ui::at(418, 109).anchor(Anchor::Right));
}

void addReward(Node* row, const catalog::Achievement& achievement, bool claimable) {
    if (const auto look = lookOf(achievement.rewardType()))
        ui::addSprite(row, look->icon, kRewardIcon);
    else if (achievement.rewardType() == AchievementReward::Dress)
        ui::addIcon(row, achievement.reward(), kRewardIcon);

    const bool isChallenge = achievement.type() == AchievementType::Challenge;
    ui::addPlate(row, claimable ? "button_achivement_on.png" : "button_achivement_off.png",
                 isChallenge ? tr(Text::ChallengeReward) : std::to_string(achievement.reward()),
                 claimable ? ui::onPicture(20, Colors::White) : ui::brown(20),
                 ui::at(kClaimButton).tag(claimable ? TagClaim : Node::kNoTag));
}

void addFinishedMark(Node* row) {
    ui::addSprite(row, "button_achivement_off.png", kClaimButton);
    ui::addSprite(row, "box_reward_complete.png", ui::centerOf(row));
    ui::addLabel(row, Text::Complete, ui::onPicture(22, kFinishedColor).fit(140), kRewardIcon);
}

} // namespace

bool AchievementPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::AchievementsTitle, belowBanner());
    const auto [width, height] = frameSize();
    ui::addSprite(mainPopup, "box_menuchange.png", ui::at(width / 2, height - 110).anchor(Anchor::Top));
    tabs = addTabs({Text::DailyMissionsTab, Text::RepeatableTab, Text::MilestonesTab, Text::ChallengesTab},
                   TagDaily, {17, height - 116});
    if (!checkChallengeOpen()) {
        MenuItem* locked = tabs.button(TagChallenges - TagDaily);
        ui::addSprite(locked, "icon_lock.png", ui::centerOf(locked, {44, 18}).scale(0.4f).z(2));
    }
    claimAllButton = addMenuButton("button_reward_take_all_2.png", TagClaimAll, {width - 88, height - 86},
                                   Text::CollectAll, ui::onPicture(20));

    synchroniseAchievements();
    for (int tab = 0; tab < kTabCount; ++tab) {
        lists[tab] =
            addList(mainPopup, kListView, [this](Node* row, Vec2 point) { setTouchPanel(row, point); });
        tabs.setPage(tab, lists[tab]);
        setScroll(tab);
    }
    checkNewmark();
    setState(TagDaily);
    return true;
}

bool AchievementPopup::checkChallengeOpen() {
    return areChallengesOpen();
}

void AchievementPopup::setScroll(int tab) {
    const std::vector<int> indexes = achievementsOfType(typeOfTab(tab));
    Node* content = lists[tab]->resetContent({kListView.width, kRowPitch * std::ssize(indexes)});
    for (int n = 0; n < std::ssize(indexes); ++n) {
        const Vec2 centre = lists[tab]->fromTop(kListView.width / 2, kRowPitch * (n + 0.5f));
        setPanel(
            ui::addSprite(content, "list_achive.png", ui::at(centre).tag(achievementAt(indexes[n]).id())));
    }
}

void AchievementPopup::setPanel(Node* row) {
    const catalog::Achievement achievement = achievementAt(indexOf(row));
    const AchievementProgress progress = achievementProgress(indexOf(row));
    row->removeAllChildren();
    ui::addLabel(row, achievement.id(), kHeading.fit(270), ui::at(18, 109).anchor(Anchor::Left));
    ui::addLabel(row, achievement.descriptionText(), ui::brown(20).boxed(410, 48).aligned(HAlign::Left),
                 ui::at(18, 44).anchor(Anchor::BottomLeft));
    if (!progress.finished || achievement.type() != AchievementType::Daily) addProgress(row, progress);
    if (progress.finished)
        addFinishedMark(row);
    else
        addReward(row, achievement, progress.isClaimable());
}

void AchievementPopup::setState(int tabTag) {
    tabs.select(tabTag - TagDaily);
    claimAllButton->setVisible(tabTag == TagRepeatable);
}

void AchievementPopup::checkNewmark() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs.button(tab)->removeChildByTag(kNewMarkTag);
        if (hasAchievementNews(typeOfTab(tab))) GameUtil::addNewMark(tabs.button(tab), 0.8f, {90, 50});
    }
}

void AchievementPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return close();
    case TagClaimAll: return getAllContinueReward();
    case TagChallenges: return openChallenges();
    default: playSound(Sound::Button); return setState(item->getTag());
    }
}

void AchievementPopup::openChallenges() {
    if (!checkChallengeOpen()) {
        ui::showMessage({this, nullptr, 2}, Text::ChallengesLocked);
        return;
    }
    GameData::getInstance()->completeQuest({ObjectId::quest(57)});
    setState(TagChallenges);
}

void AchievementPopup::setTouchPanel(Node* row, Vec2 point) {
    if (!ui::hits(row, TagClaim, point) || !claimAchievement(indexOf(row))) return;
    const catalog::Achievement achievement = achievementAt(indexOf(row));
    if (const auto look = lookOf(achievement.rewardType())) {
        ui::addGain(this, look->gain, achievement.reward(),
                    ui::at(convertToNodeSpace(row->convertToWorldSpace(point))).z(1));
        if (look->gain != GainKind::Contract) playSound(Sound::Coin);
    }
    showClaim();
}

void AchievementPopup::getAllContinueReward() {
    const int64_t gems = claimAllRepeatables();
    if (gems == 0) return;
    ui::addGain(mainPopup, GainKind::Gem, gems,
                ui::at(frameSize().width - 70, frameSize().height - 100).z(mainMenu->getLocalZOrder()));
    playSound(Sound::Coin);
    showClaim();
}

void AchievementPopup::showClaim() {
    for (Node* row : lists[tabs.selected()]->contentLayer->getChildren())
        setPanel(row);
    checkNewmark();
    report(kClaimed);
}
