/*
 * Fills a sideways list with seven gift boxes from a fixed table and adds a claim and a close
 * button. How a box looks depends on its day compared with the constant kDaysDone, and
 * menuButtonClicked answers the close button alone.
 */
#include "goals/TodayRewardPopup.h"

#include "framework/Figures.h"
#include "shop/Rewards.h"
#include "text/common.h"

namespace {

enum Tag { TagClose = CommonPopup::kCloseTag, TagClaim = 800 };
// Compared with days that count from 0: days 0 to 2 are marked complete, and day 3, captioned 4,
// is today's.
constexpr int kDaysDone = 3;

struct Gift {
    int rewardType;
    int count;
};

// A gift's position is its day, so moving a row moves the gift within the week.
constexpr Gift kWeek[] = {
    {RewardType::Gold, 100},
    {RewardType::Gem, 10},
    {RewardType::Medal, 10},
    {RewardType::Contract, 10},
    {RewardType::PremiumContract, 10},
    {RewardType::FeverTicket, 1},
    {RewardType::Gem, 100},
};

void addDay(Node* board, int day) {
    const Gift gift = kWeek[day];
    const bool isToday = day == kDaysDone;
    // The boxes stand 102 apart, from 70 for day 0 to 682 for day 6. That fits the 750 that init
    // gives the board; a longer week would need a wider one.
    Sprite* box =
        ui::addSprite(board, isToday ? "ui_box_tr_02.png" : "ui_box_tr_01.png", {70 + 102 * day, 210});
    const auto [width, height] = box->getContentSize();

    ui::addLabel(box, std::to_string(day + 1) + "일", ui::light(16).bold(), {width / 2, height - 16});
    ui::add(box, GameUtil::getMailItemIcon(gift.rewardType, 0, gift.count, false), ui::centerOf(box, {0, 5}));
    ui::addLabel(box, GameUtil::getEventItemText(gift.rewardType, 0), ui::brown(14).bold().fit(width - 10),
                 {width / 2, isToday ? 16 : 13});

    if (isToday) ui::addLoop(box, "eff_ui_today_reward", "animation", ui::centerOf(box).scale(0.5f).z(-1));
    if (day < kDaysDone) {
        Sprite* mark = ui::addSprite(box, "ui_box_tr_complete.png", ui::centerOf(box).z(1));
        ui::addLabel(mark, Text::Complete, ui::light(24).bold().fit(width - 14), {mark->getWidth() / 2, 34});
    }
}

} // namespace

bool TodayRewardPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_message.png");
    addMainMenu();
    addCloseButton(22, 10);
    showBackLayer();
    setSwallowTouches(true);

    const auto [width, height] = frameSize();
    MenuItem* claim = addMenuButton("button_make.png", TagClaim, {}, Text::Claim, ui::brown(24).bold());
    claim->setPosition(width / 2, claim->getHeight() / 2 + 27);

    Node* board = addList(mainPopup, {20, 0, width - 40, height}, {}, ScrollDirection::Horizontal)
                      ->resetContent({750, height});
    for (int day = 0; day < std::ssize(kWeek); ++day)
        addDay(board, day);
    return true;
}

void TodayRewardPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == TagClose) close();
}
