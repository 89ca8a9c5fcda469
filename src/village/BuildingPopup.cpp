/*
 * Fills the info tab of a lot's popup either with a producer's gauge and clock or with the contest
 * hall's desk. `setBuildingId` starts it: the base class looks up the lot and calls back
 * `setContents`, which builds the fixed parts first and then what changes with the lot. For a
 * producer, a tick of one second then moves the gauge and the clock on from the lot's record. For
 * the hall, due tickets are granted before the page is built, and its buttons open child popups
 * with touch switched off here.
 */
#include "village/BuildingPopup.h"

#include "contest/ContestHeroSelectPopup.h"
#include "contest/ContestRankPopup.h"
#include "framework/Dialogs.h"
#include "framework/Formatting.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/village.h"
#include "village/ContestTickets.h"
#include "village/Countdown.h"
#include "village/LabelSizes.h"
#include "village/LotRules.h"

namespace {
enum Tag { TagInfoTab = 400, TagTime = 403, TagEnterContest = 405, TagRanking = 406 };
constexpr int kGreetingTalk = 40;
constexpr int kGreetingDone = 408;

constexpr float kRightColumn = 407;
constexpr Vec2 kGauge{kRightColumn, 120};
/// The lower-left corner of the description's box, and of the hall's countdown.
constexpr Vec2 kDescriptionCorner{232, 202};
constexpr Vec2 kHallDescriptionCorner{232, 192};
// This box overlaps that of the hall's description, which stands 20 higher and is aligned to its
// top.
constexpr Vec2 kCountdownCorner{232, 172};
constexpr float kDescriptionWidth = 354;
constexpr float kDescriptionHeight = 104;

ui::Style descriptionStyle() {
    return ui::text(village::sizeInLanguage(18, 17, 20), Colors::Mist)
        .boxed(kDescriptionWidth, kDescriptionHeight)
        .spaced(6);
}

void addHeading(Node* box, const ui::Words& words, float size) {
    ui::addLabel(box, words, ui::brown(size).outlined(Colors::Mist), {box->getWidth() / 2, 119});
}

// German, Spanish and whatever else is not listed get the English caption.
const char* periodEndCaption() {
    switch (TextData::getInstance()->getCurrentLang()) {
    case languageType::Korean: return "던전 초기화까지";
    case languageType::Japanese: return "ダンジョンリセットまで";
    case languageType::SimplifiedChinese: return "副本初始化时间";
    case languageType::TraditionalChinese: return "副本初始化時間";
    default: return "Until Dungeon Reset";
    }
}
} // namespace

bool BuildingPopup::init() {
    if (!LotPopup::init()) return false;
    addLotWindow(Text::BuildingTitle, Text::Info, TagInfoTab,
                 {village::sizeInLanguage(16, 15, 20), village::sizeInLanguage(13, 15, 20)});
    // Starts before a lot is set; until a producer's gauge exists, the tick does nothing.
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    return true;
}

void BuildingPopup::setTouchEnabled(bool on) {
    LotPopup::setTouchEnabled(on);
    // The contest buttons stand in a menu of their own, which exists only for the hall. It takes
    // the state read back from the base class, not `on`, so that the two agree.
    if (contestMenu) contestMenu->setEnabled(isTouchEnabled());
}

void BuildingPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagEnterContest: return openContest<ContestHeroSelectPopup>(0);
    case TagRanking: return openContest<ContestRankPopup>(10);
    default: return LotPopup::menuButtonClicked(item);
    }
}

void BuildingPopup::popupCallback(int code, int value) {
    // The closing of the ranking is handled here; other codes are passed on to the base class.
    if (code == ContestRankPopup::kClosed) return childClosed();
    LotPopup::popupCallback(code, value);
}

void BuildingPopup::setBuildingId(int lotNumber) {
    const gmVillageData* lot = GameData::getInstance()->getVillageData(lotNumber);
    const bool hall = lot && lot->type == BuildingId::ContestHall;
    // Due tickets are granted before the base class builds the page, since the heading reads their
    // number only once.
    if (hall) checkKeyRemainTimer();
    LotPopup::setBuildingId(lotNumber);
    // Comes after the page is built, so that the talk starts over a finished page.
    if (hall) greetOnFirstVisit();
}

void BuildingPopup::setContents(const gmVillageData& lot) {
    // Must come first: it makes `infoContent`, which the next line empties.
    setUI(lot);
    infoContent->removeAllChildren();
    ui::addSprite(infoContent, buildingPicture(lot), ui::at(114.5f, 88).anchor(Anchor::Bottom));
    const float nameSize = lot.type == BuildingId::ContestHall ? village::sizeInSpanish(16, 20) : 20;
    ui::addLabel(infoContent, lot.type, ui::brown(nameSize), {114.5f, 66});
    if (lot.type == BuildingId::ContestHall) return addContestTimes();
    addProduction(lot.type);
}

void BuildingPopup::setUI(const gmVillageData& lot) {
    Node* page = tabBoxes[OwnTab];
    ui::addSprite(page, "box_town.png", ui::at(18, 44).anchor(Anchor::BottomLeft));
    ui::addSprite(page, "box_info.png", ui::at(224, 194).anchor(Anchor::BottomLeft));
    Sprite* box = ui::addSprite(page, "box_goldget.png", ui::at(224, 44).anchor(Anchor::BottomLeft));
    if (lot.type == BuildingId::ContestHall) {
        addContestDesk(box);
    } else {
        addHeading(box, Text::NextProduction, village::sizeInSpanish(18, 20));
        ui::addSprite(page, "gauge_npc_gold_bg.png", kGauge);
    }
    if (!infoContent) infoContent = ui::add(page, create<Node>());
}

void BuildingPopup::addProduction(int type) {
    const catalog::Building building = catalog::building(type);
    produceTime = building.time();
    ui::addLabel(infoContent, building.descriptionText(), descriptionStyle(),
                 ui::at(kDescriptionCorner).anchor(Anchor::BottomLeft));
    timeGauge = ui::add(infoContent, create<ProgressTimer>("gauge_npc_gold.png"),
                        ui::at(kGauge).anchor(Anchor::Center));
    ui::addSprite(infoContent, "txtbox_tap_inside_name.png", {kRightColumn, 74})->setScale(2, 1.4f);
    timeLabel = ui::addLabel(infoContent, "", ui::text(20, Colors::Mist).bold(),
                             ui::at(kRightColumn, 74).tag(TagTime));
    // Fills the gauge and the clock at once instead of leaving them blank until the next tick.
    setRemainSec();
}

// Reads the record anew on each tick, so a changed due time shows at the next one. `targetSec` is
// treated as milliseconds here, despite its name: 125,000 ahead of the server's time is 125
// seconds and reads "02:05".
void BuildingPopup::setRemainSec() {
    auto* data = GameData::getInstance();
    const gmVillageData* lot = data->getVillageData(villageNum);
    if (!lot || !timeGauge) return;
    const int64_t remain = wholeSecondsLeft(lot->targetSec, data->serverTime);
    // Once no whole second is left, the gauge and the clock keep what they last showed.
    if (remain == 0) return;
    timeGauge->setPercentage(productionPercent(remain, produceTime));
    if (tabState() == OwnTab) timeLabel->setString(minutesClock(remain));
}

void BuildingPopup::addContestDesk(Node* box) {
    addHeading(box, tr(Text::TicketsHeld, contestTicketsHeld()), village::sizeInGermanOrSpanish(16, 20));
    contestMenu = ui::addMenu(tabBoxes[OwnTab]);
    const ui::Style caption = ui::brown(20).outlined(Colors::Blush);
    ui::addCaption(ui::addButton(contestMenu, {"button_npcinfo_on.png", "", "button_npcinfo_off.png"},
                                 ui::at(kRightColumn, 100).tag(TagEnterContest), menuCallback()),
                   Text::EnterContest, caption);
    ui::addCaption(ui::addButton(contestMenu, "button_town_ranking.png", ui::at(536, 100).tag(TagRanking),
                                 menuCallback()),
                   Text::ContestRanking, caption);
}

void BuildingPopup::addContestTimes() {
    ui::addLabel(infoContent, catalog::building(BuildingId::ContestHall).descriptionText(),
                 descriptionStyle().aligned(HAlign::Center, VAlign::Top),
                 ui::at(kHallDescriptionCorner).anchor(Anchor::BottomLeft));
    // Worked out when the page is built; the tick of one second serves producers only.
    const std::string timeLeft = GameUtil::getRemainTime(GameData::getInstance()->contestResetTime);
    ui::addLabel(infoContent, formatText("%s\n%s", periodEndCaption(), timeLeft),
                 ui::white(20).boxed(kDescriptionWidth, kDescriptionHeight).spaced(6),
                 ui::at(kCountdownCorner).anchor(Anchor::BottomLeft));
}

void BuildingPopup::checkKeyRemainTimer() {
    refillContestTickets();
}

void BuildingPopup::greetOnFirstVisit() {
    auto* settings = Settings::getInstance();
    if (settings->getInt(SettingKey::ContestHallSeen) != 0) return;
    setTouchEnabled(false);
    ui::startTalk({this, ui::kTalkZ}, kGreetingTalk, kGreetingDone);
    // Stored as the talk starts, not when it ends, so leaving halfway does not bring it back on
    // the next visit.
    settings->setInt(SettingKey::ContestHallSeen, 1);
    settings->flush();
}

template <class Popup>
void BuildingPopup::openContest(int z) {
    // Checked before touch is switched off: a refusal shows its message and leaves this popup
    // usable.
    if (GameUtil::checkRankCalcTime()) return;
    setTouchEnabled(false);
    ui::open<Popup>(this, this, z);
}
