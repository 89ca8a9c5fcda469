/*
 * Runs the recruiting screen: a strip of contracts, an info area for the selected one, and a
 * button that draws a hero. A tap on the strip goes through select, which stores the contract's id
 * and rebuilds the info. The button then recruits at once or, for the video contract, after the ad
 * has called back. Later steps look the contract up again from selectedContract. Touches are taken
 * away for the chances dialog, an ad or a reveal, and the callback that ends each of these has to
 * settle who gets them back.
 */
#include "heroes/HeroAddPopup.h"
#include "heroes/HeroWidgets.h"

#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/hero_screens.h"

#include <algorithm>

namespace {

enum Tag {
    TagClose = CommonPopup::kCloseTag,
    TagDraw = 100,
    TagSelection = 107,
    TagWait = 110,
    TagChances = 112
};
constexpr const char* kIdleAnimation = "animation0";
constexpr Vec2 kCostPlace{498, 40};

// The tag is the contract's id, which onTouchEnded and showSelection read back from the icon. The
// picture's number is the id less 100, so an id of 101 loads icon_contract01.png.
void addContractIcon(Node* list, const recruitRules::Contract& contract, int index) {
    const GameData* data = GameData::getInstance();
    Sprite* icon = ui::addSprite(list, formatText("icon_contract0%d.png", contract.id - 100),
                                 ui::at(100 * index + 50, 52).tag(contract.id));
    if (contract.id == HeroContract::Video && recruitRules::videoIsNew())
        GameUtil::addNewMark(icon, 0.8f, {60, 60});
    if (contract.coupon != recruitRules::kNoCoupon)
        ui::addPlate(icon, "numbox_icon_normal_01.png",
                     formatText("%d", data->getHeroCouponCnt(contract.coupon)), ui::text(20, Colors::Mist),
                     ui::at(icon->getWidth() / 2, 4).anchor(Anchor::Bottom).z(2));
}

} // namespace

bool HeroAddPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::Tavern, belowBanner(), 1);
    const float middle = frameSize().width / 2;
    tavern = ui::addLoop(mainPopup, "ui_pub_gacha", kIdleAnimation, ui::centerOf(mainPopup, {0, 220}));
    tavern->delegate = this;
    drawButton = addMenuButton({"button_gacha01.png", "", "button_gacha02.png"}, TagDraw, {middle, 60},
                               Text::Recruit, ui::brown(24).bold());
    // Nothing is selected yet; setInfo enables it once a contract is chosen that can be paid.
    drawButton->setEnabled(false);
    contractInfoLayer = ui::addGroup(ui::addSprite(mainPopup, "box_gacha_info.png", {middle, 300}));
    contractList = addList(mainPopup, {42, 352, 550, 104}, {}, ScrollDirection::Horizontal);
    revealLayer = ui::addGroup(mainPopup);
    setScroll();
    schedule("wait", 1, [this](float dt) { updateSec(dt); });
    return true;
}

// Rebuilds the strip from what is on offer now, with fresh coupon counts. The offset is read
// before the reset and put back after it, so the strip stays where the player had scrolled it. The
// new icons carry no selection mark; a caller that wants it back calls showSelection afterwards.
void HeroAddPopup::setScroll() {
    const auto contracts = recruitRules::onOffer();
    const float offset = contractList->getScrollOffset();
    Node* content = contractList->resetContent({100.0f * std::ssize(contracts), contractList->getHeight()});
    contractList->setScrollOffset(offset);
    for (int i = 0; i < std::ssize(contracts); ++i)
        addContractIcon(content, *contracts[i], i);
}

void HeroAddPopup::onTouchEnded(const Touch& touch) {
    if (contractList->touchEnded(touch.location, touch.previousLocation)) return;
    Node* icon = contractList->rowAt(touch.location);
    // Takes the mark off this icon only. The next setScroll adds it again while videoIsNew holds.
    if (icon) icon->removeChildByTag(kNewMarkTag);
    // A tap that hits no icon selects None, which empties the info and disables the button.
    select(icon ? icon->getTag() : HeroContract::None);
}

void HeroAddPopup::select(int contractId) {
    selectedContract = contractId;
    showSelection();
    setInfo();
}

void HeroAddPopup::showSelection() {
    for (Node* icon : contractList->contentLayer->getChildren()) {
        icon->removeChildByTag(TagSelection);
        if (icon->getTag() == selectedContract)
            ui::addSprite(icon, "icon_select_gacha.png", ui::centerOf(icon).z(-1).tag(TagSelection));
    }
}

// Starts the info area afresh for selectedContract and also wipes a finished reveal, so it must
// not be called while one is playing. Without a contract it stops after the clearing, with the
// button disabled.
void HeroAddPopup::setInfo() {
    revealLayer->removeAllChildren();
    tavern->startAnimation(kIdleAnimation, false, true); // Once: after a reveal the tavern rests.
    // The waiting time's label goes with the other children, which is why updateSec tests
    // waitLabel before writing to it.
    contractInfoLayer->removeAllChildren();
    const recruitRules::Contract* contract = recruitRules::find(selectedContract);
    drawButton->setEnabled(contract && recruitRules::canPay(*contract));
    if (!contract) return;

    const bool german = TextData::getInstance()->isGerman();
    ui::addLabel(contractInfoLayer, contract->nameText, ui::light(german ? 17 : 18).fit(160), {104, 202});
    ui::addLabel(contractInfoLayer, contract->descriptionText,
                 ui::onPicture(german ? 18 : 22, Colors::Mist).boxed(530, 150).spaced(10),
                 ui::at(37, 29).anchor(Anchor::BottomLeft));
    addContractCost();
    if (GameData::getInstance()->getQuestStep() > ObjectId::FirstQuest)
        ui::addButton(ui::addMenu(contractInfoLayer), "icon_info_gacha.png", ui::at(220, 200).tag(TagChances),
                      menuCallback());
}

void HeroAddPopup::addContractCost() {
    if (selectedContract != HeroContract::Video && selectedContract != HeroContract::Gems) return;
    constexpr ui::Style style = ui::text(22, Colors::Mist);
    ui::addSprite(contractInfoLayer, "txtbox_cookmake_hq.png", ui::at(570, 28).anchor(Anchor::BottomRight));
    if (selectedContract == HeroContract::Gems) {
        // The price is placed before the gem because the gem's position comes from the label's
        // bounding box, which depends on the number's width.
        const Label* price =
            ui::addLabel(contractInfoLayer, formatText("%d", recruitRules::kGemPrice), style, kCostPlace);
        // The gem ends 8 points before the price.
        ui::addSprite(contractInfoLayer, ui::moneyIcon(MoneyType::Gem),
                      ui::at(price->getBoundingBox().x - 8, kCostPlace.y).anchor(Anchor::Right));
        return;
    }
    waitLabel = ui::addLabel(contractInfoLayer, "", style, ui::at(kCostPlace).tag(TagWait));
    // Fills the new label at once; otherwise it would stay empty until the next tick of the timer.
    updateSec(0);
}

// Runs each second and whenever the label must be right at once. 3725 seconds read 01:02:05: one
// hour, then 125 / 60 = 2 minutes, then 5 seconds.
void HeroAddPopup::updateSec(float /*dt*/) {
    const int seconds = recruitRules::videoWaitSeconds();
    if (waitLabel)
        waitLabel->setString(formatText("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void HeroAddPopup::menuButtonClicked(MenuItem* item) {
    if (!isTouchEnabled()) return; // The chances' button is not in the main menu.
    switch (item->getTag()) {
    case TagClose: return heroUi::leaveAndReport(*this);
    case TagDraw: return drawTapped();
    case TagChances: return showChances();
    }
}

void HeroAddPopup::showChances() {
    InfomationPopup* dialog = ui::openDialog({this, 2});
    Node* frame = dialog->mainPopup;
    const TextData* texts = TextData::getInstance();
    constexpr ui::Style kWords = ui::brown(24).outlined(Colors::Blush);
    ui::addLabel(frame, Text::RecruitChances,
                 kWords.sized(texts->isGerman() || texts->isSpanish() ? 18 : 24).fit(440), {257, 255});
    // The result of find is used untested: setInfo adds the button that leads here only after it
    // has found the contract.
    const auto chances = recruitRules::find(selectedContract)->advertised;
    // Where the first row stands, by the number of rows.
    constexpr float kFirstRowY[] = {185, 205, 215};
    // The clamp keeps the index inside the table for an empty list or for more than three rows.
    // Two rows start at 205, so the second stands at 175.
    const int rows = std::clamp(static_cast<int>(chances.size()), 1, static_cast<int>(std::size(kFirstRowY)));
    float y = kFirstRowY[rows - 1];
    for (const auto& [stars, percent] : chances) {
        ui::addLabel(frame, formatText("%d%s : ", stars, tr(Text::StarUnit)), kWords,
                     ui::at(250, y).anchor(Anchor::Right));
        ui::addLabel(frame, formatText("%d%%", percent), ui::text(24, Colors::Maroon),
                     ui::at(260, y).anchor(Anchor::Left));
        y -= 30;
    }
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::Acknowledge);
    // Comes back in popupCallback when the dialog reports Closed.
    setTouchEnabled(false);
}

void HeroAddPopup::drawTapped() {
    const recruitRules::Contract* contract = recruitRules::find(selectedContract);
    // Coupons or gems may have changed since the contract was selected, so payment is checked
    // again, and setInfo brings the button up to date.
    if (!contract || !recruitRules::canPay(*contract)) return setInfo();
    if (contract->id == HeroContract::Video) {
        // A started ad leaves without recruiting or paying; both wait for videoAdsCallback. If no
        // ad can be started, a message is shown and touches stay on.
        if (!GameUtil::requestVideoAds(VideoSlot::AddHero, this)) return messageBox(tr(Text::NoVideo), "");
        setTouchEnabled(false);
        drawButton->setEnabled(false);
        return;
    }
    playSound(Sound::Button);
    recruit(*contract);
    recruitRules::pay(*contract);
    if (contract->id == HeroContract::Gems) {
        report(HeroPopupCode::RecruitedWithGems);
        SoundManager::getInstance()->playEffectCoin();
    }
    // These three calls refresh what the payment changed. setInfo is not used for it, because it
    // would clear the reveal layer and put the tavern back to its idle animation just after
    // recruit has started the reveal.
    setScroll();
    showSelection();
    drawButton->setEnabled(recruitRules::canPay(*contract));
}

void HeroAddPopup::recruit(const recruitRules::Contract& contract) {
    playSound(Sound::Door);
    const int seq = recruitRules::draw(contract);
    const gmHeroData* hero = GameData::getInstance()->getHero(seq);
    // The grade decides which opening plays: with rareFrom at 4, a hero of grade 4 gets the rare
    // one and grade 3 the ordinary one. A seq without a hero counts as ordinary.
    startReveal(seq, hero && hero->grade >= contract.rareFrom);
}

void HeroAddPopup::videoAdsCallback(bool rewarded) {
    // Leaves the work to an action of this popup instead of changing nodes inside the ad's own
    // callback.
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void HeroAddPopup::videoAdsCallbackCallback(bool rewarded) {
    const recruitRules::Contract& contract = *recruitRules::find(HeroContract::Video);
    // After a reward touches stay off, since the reveal starts now and gives them back at its end.
    // Without one nothing follows, so they return here. The draw button stays disabled until a
    // contract is selected again.
    setTouchEnabled(!rewarded);
    if (rewarded) recruit(contract);
    recruitRules::pay(contract); // An unfinished video starts the wait too.
    setScroll();
    showSelection();
    updateSec(0);
}

// Closed comes from a dialog such as the chances. Other codes belong to the lesson, whose talks
// and spotlights report here too.
void HeroAddPopup::popupCallback(int code, int /*value*/) {
    if (code == PopupCallbackCode::Closed)
        setTouchEnabled(true);
    else
        continueTutorial(code);
}
