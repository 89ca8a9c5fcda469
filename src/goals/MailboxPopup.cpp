/*
 * Lists the player's mails and hands out their gifts. The rows are built from GameData's mailbox
 * by setScroll, which runs at the start, after each receipt and after a reload. Each row carries
 * its mail's key as its tag, and setTouchPanel uses that to find the mail again. A reload asks
 * UserDatabase for the mailbox and polls until the reads are done, with a progress overlay up in
 * the meantime.
 */
#include "goals/MailboxPopup.h"

#include "platform/backend/Database.h"
#include "platform/engine/Dialog.h"
#include "restaurant/GameScene.h"
#include "shop/Rewards.h"
#include "state/Catalog.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/ObjectIds.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/goals.h"

namespace {

enum Tag { TagClose = CommonPopup::kCloseTag, TagReceive = 100, TagReload = 101 };
constexpr Rect kListView{13, 83, 608, 766};
constexpr float kRowHeight = 130;
constexpr float kRewardPlateDrop = 45;
// Names the scheduled poll. Starting, stopping and testing it must use the same key, and its
// presence also tells onExit that the overlay is up.
constexpr const char* kReloadPoll = "checkNetworkData";

void addWords(Node* row, const gmMailData& mail) {
    Sprite* balloon = ui::addSprite(row, "txtbox_mail_balloon.png", {240, kRowHeight / 2});
    // A mail without text gets a standard sentence, so the balloon is not left blank.
    ui::addCaption(balloon, mail.mailText.empty() ? tr(Text::MailWithoutWords) : mail.mailText,
                   ui::brown(16).boxed(balloon->getWidth() - 40, kRowHeight), {10, 0});
}

void addGift(Node* row, const gmMailData& mail) {
    constexpr Vec2 kIcon{430, kRowHeight / 2 + 15};
    ui::add(row, GameUtil::getMailItemIcon(mail.rewardType, mail.rewardId, mail.rewardValue, true),
            ui::at(kIcon).scale(0.7f));
    ui::addPlate(row, "txtbox_main_reward.png", GameUtil::getEventItemText(mail.rewardType, mail.rewardId),
                 ui::onPicture(16).boxed(98, 32), {kIcon.x, kIcon.y - kRewardPlateDrop});
}

/// Grants the rewards that only other channels pay, the way they pay them: totems drawn as the
/// contest draws them and a recipe as the event board teaches it. Returns false for the rest
/// (progress wipes, pumpkins, statue fragments) and for a recipe that names no dish.
bool grantAsTheOtherChannelsDo(const gmMailData& mail) {
    GameData* data = GameData::getInstance();
    UserInventory* inventory = UserInventory::getInstance();
    const auto addTotems = [&](TotemRoll roll) {
        for (int n = 0; n < mail.rewardValue; ++n) {
            // The target is drawn for each totem separately, so one mail can bring both heroes and
            // chefs.
            const int target = GameRandom::below(100) % 2 == 0 ? totemTarget::Hero : totemTarget::Chef;
            inventory->addTotem(data->getRandomTotem(roll, target));
        }
        // A value of zero or less adds nothing and reports false, which keeps the receipt from
        // appearing.
        return mail.rewardValue > 0;
    };
    switch (mail.rewardType) {
    case RewardType::LesserTotem: return addTotems(TotemRoll::Grade1To3);
    case RewardType::GreaterTotem: return addTotems(TotemRoll::Grade3To5);
    case RewardType::Recipe:
        // Both tests come before the recipe is added: the id must have the food prefix and also
        // exist in the catalog.
        if (prefixOf(mail.rewardId) != ObjectIdPrefix::Food || !catalog::object(mail.rewardId).exists())
            return false;
        data->addFoodRecipe(mail.rewardId);
        return true;
    default: return false;
    }
}

std::string receipt(const gmMailData& mail) {
    return GameUtil::getEventItemText(mail.rewardType, mail.rewardId) + " " +
           std::to_string(mail.rewardValue) + tr(Text::MailCountUnit) + tr(Text::MailReceived);
}

} // namespace

bool MailboxPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::Mailbox, belowBanner());
    const float width = frameSize().width;
    list = addList(mainPopup, kListView, [this](Node* row, Vec2 point) { setTouchPanel(row, point); });
    ui::addSprite(mainPopup, "frame_maillist.png", {width / 2, 70});
    addMenuButton("button_reward_take_all.png", TagReload, {width - 100, 40}, Text::MailReload,
                  ui::onPicture(20));
    setScroll();
    return true;
}

void MailboxPopup::setScroll() {
    const auto& mailbox = GameData::getInstance()->mailbox;
    // The content height follows the number of mails, 130 for each: six mails need 780, slightly
    // more than the view's 766. It must be set before the rows are added, as they are placed by
    // their distance from the top.
    list->resetContent({kListView.width, kRowHeight * std::ssize(mailbox)});
    int row = 0;
    for (const auto& [key, mail] : mailbox)
        initPanel(key, row++);
}

void MailboxPopup::initPanel(int key, int row) {
    const gmMailData mail = GameData::getInstance()->getMail(key);
    Sprite* panel = ui::addSprite(
        list->contentLayer, "box_maillist.png",
        ui::at(list->fromTop(kListView.width / 2, row * kRowHeight)).anchor(Anchor::Top).tag(key));
    addWords(panel, mail);
    // A reward type of zero or less is a mail of words alone, which still gets its Receive plate.
    if (mail.rewardType > 0) addGift(panel, mail);
    // A plate and not a menu item: the list passes touches to setTouchPanel, which tests them
    // against this tag.
    ui::addPlate(panel, "button_send_on.png", Text::Receive, ui::brown(22).outlined(Colors::Light),
                 ui::at(540, kRowHeight / 2).tag(TagReceive));
}

void MailboxPopup::setTouchPanel(Node* row, Vec2 point) {
    if (!ui::hits(row, TagReceive, point)) return;
    GameData* data = GameData::getInstance();
    // A copy, taken before the mail is received, because the fallback grant and the receipt both
    // need its contents afterwards.
    const gmMailData mail = data->getMail(row->getTag());
    // The second grant runs just when receiveMail returns false, so a gift paid by the first is
    // not paid twice.
    const bool granted = data->receiveMail(row->getTag()) || grantAsTheOtherChannelsDo(mail);
    if (GameScene* scene = GameScene::running()) scene->setMoneyLabel();

    // Read before setScroll rebuilds the rows and put back afterwards, so the player stays at the
    // same place in the list. The row passed in belongs to the old content and is not used past
    // this point.
    const float place = list->getScrollOffset();
    setScroll();
    list->setScrollOffset(place);
    // The receipt needs a successful grant, and a SignOut reward shows none even then.
    if (granted && mail.rewardType != RewardType::SignOut) messageBox(receipt(mail), "");
}

void MailboxPopup::popupCallback(int, int) {}

void MailboxPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return reportAndClose();
    case TagReload: return reload();
    }
}

void MailboxPopup::reload() {
    UserDatabase::getInstance()->requestMailbox();
    // Polling and overlay start together and must end together, as checkNetworkData and endReload
    // both do.
    schedule(kReloadPoll, 0, [this](float dt) { checkNetworkData(dt); });
    GameUtil::addProgress();
}

void MailboxPopup::checkNetworkData(float) {
    UserDatabase::getInstance()->pollPendingReads();
    // Waits for every pending read, not for the mailbox alone, before the list is rebuilt.
    if (!GameData::getInstance()->pendingReads.empty()) return;
    unschedule(kReloadPoll);
    setScroll();
    GameUtil::destroyProgress();
}

// The same ending as in checkNetworkData but without rebuilding the list, since the popup is on
// its way out.
void MailboxPopup::endReload() {
    unschedule(kReloadPoll);
    GameUtil::destroyProgress();
}

// The back key gets past the overlay, which must not outlive the one who would take it away.
void MailboxPopup::onExit() {
    // Checked first so that an overlay is removed just when this popup's own reload is still
    // running.
    if (isScheduled(kReloadPoll)) endReload();
    CommonPopup::onExit();
}
