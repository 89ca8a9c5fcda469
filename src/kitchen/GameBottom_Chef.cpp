/*
 * Lays the chefs out on a grid and turns a tap into one of three things: hurrying a busy chef,
 * opening an idle chef's cook panel, or offering to hire at the next free place. A chef's number
 * is both its place and its node tag, which is how a tapped point leads to its Chef. Opening a
 * panel or an offer switches this layer's touch off, and the callback for its closing switches it
 * on again. What the restaurant has to know goes up through report.
 */
#include "kitchen/GameBottom_Chef.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "kitchen/Chef.h"
#include "kitchen/CookingRules.h"
#include "kitchen/GameBottom_Cook.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManageRules.h"
#include "restaurant/GameLayer.h"
#include "state/GameData.h"
#include "text/common.h"
#include "text/kitchen.h"

namespace {
constexpr int kHireIconTag = 101;
// Arrives in popupCallback together with the GameBottomCode and PopupCallbackCode values, so it
// must differ from those handled there.
constexpr int kHireAccepted = 302;
constexpr int kColumns = 4;
constexpr float kScale = 0.9f;
} // namespace

bool GameBottom_Chef::init() {
    if (!GameBottomLayer::init()) return false;
    // The member is cleared in the same step that removes the node, so nothing can reach the
    // removed list through it.
    std::exchange(listBox, nullptr)->removeFromParent();
    buttonMenu = nullptr;
    Vec2 top = winSize().center() - Vec2{0, 12};
    // Stacks two backgrounds without a gap: each hangs from its top edge, and `top` then moves
    // down by the scaled height. A picture 300 high puts the second one 270 lower.
    for (int i = 0; i < 2; ++i)
        top.y -=
            ui::addSprite(slidingLayer, "bg_cooking.png", ui::at(top).anchor(Anchor::Top).scale(kScale).z(-1))
                ->getHeight() *
            kScale;
    setChef();
    return true;
}

// Place 1 has index 0 and lies at (-240, -220) from the centre, place 4 at (240, -220). Place 5
// starts the second row at (-240, -440).
Vec2 GameBottom_Chef::getChefPosition(int place) {
    const int index = place - 1;
    return winSize().center() + Vec2{-240 + 160 * (index % kColumns), -220 - 220 * (index / kColumns)};
}

// Tests a box 100 wide and 150 high that stands on each place's feet position. The answer says
// nothing about whether a chef is there; the caller looks that up.
int GameBottom_Chef::getChefSelect(Vec2 point) {
    for (int place = 1; place <= cooking::kMaxChefs; ++place)
        if (Rect(getChefPosition(place) - Vec2{50, 0}, {100, 150}).containsPoint(point)) return place;
    return 0;
}

void GameBottom_Chef::setChef() {
    for (const gmChefData& record : GameData::getInstance()->chefs)
        addChef(record.num)->loadData();
    // The icon comes after the loop because placeHireIcon counts the chefs to find the next place.
    hireIcon = ui::addSprite(slidingLayer, "icon_hassan_add.png", ui::Place().tag(kHireIconTag));
    placeHireIcon();
}

// Shared by setChef and hire. The tag must stay equal to the place, since onTouchEnded and
// openCookingPopup find the chef by it.
Chef* GameBottom_Chef::addChef(int chefNum) {
    auto* chef = ui::add(slidingLayer, create<Chef>(), ui::at(getChefPosition(chefNum)).z(2).tag(chefNum));
    chef->figure->skeleton->setScale(kScale);
    chef->setChef(chefNum);
    chef->delegate = this;
    return chefs.emplace_back(chef);
}

void GameBottom_Chef::placeHireIcon() {
    const int place = static_cast<int>(chefs.size()) + 1;
    // With every place taken it stands below the grid, where no tap reaches it.
    hireIcon->setPosition(getChefPosition(place) + Vec2{0, 100});
}

void GameBottom_Chef::loadData() {
    for (Chef* chef : chefs)
        chef->loadData();
}

void GameBottom_Chef::pauseSound() {
    for (Chef* chef : chefs)
        chef->pauseSound();
}

void GameBottom_Chef::resumeSound() {
    for (Chef* chef : chefs)
        chef->resumeSound();
}

void GameBottom_Chef::hideLayer() {
    GameBottomLayer::hideLayer();
    // Removing the panel by its tag sends no Closed callback, so the flag that the callback would
    // clear is reset here.
    if (topLayerShown) setTopLayerShow(false);
    removeChildByTag(kCookPanelTag);
    // offerHire switched the parent's touch off, so it is given back only while an offer is still
    // on screen.
    if (hireOffer && hireOffer->getParent()) {
        hireOffer->removeFromParent();
        setParentTouchEnabled(true);
    }
}

void GameBottom_Chef::onTouchEnded(const Touch& touch) {
    // The restaurant may switch this panel's touch on under a cook panel, which swallows nothing.
    const auto* restaurant = dynamic_cast<GameLayer*>(getParent());
    if ((restaurant && restaurant->isFullScreen()) || getChildByTag(kCookPanelTag)) return;

    const Vec2 point = slidingLayer->convertToNodeSpace(touch.location);
    const int place = getChefSelect(point);
    if (place == 0) return;
    auto* chef = slidingLayer->getChildByTag<Chef>(place);
    if (!chef) {
        // An empty place reacts only through the hire icon, so taps on the free places after it do
        // nothing.
        if (ui::hits(slidingLayer, kHireIconTag, point)) offerHire();
    } else if (chef->isCooking()) {
        chef->startBurning();
    } else {
        openCookingPopup(place);
        report(GameBottomCode::CookPanelOpened);
    }
}

void GameBottom_Chef::openCookingPopup(int chefTag) {
    auto* chef = slidingLayer->getChildByTag<Chef>(chefTag);
    if (!chef) return;
    setTouchEnabled(false);
    auto* panel = ui::add(this, create<GameBottom_Cook>(), ui::Place().tag(kCookPanelTag));
    // Filling the lists takes the chef's number, so setChef comes before the panel is shown.
    panel->setChef(chef);
    panel->delegate = this;
    panel->showLayer();
    panel->checkTutorial();
}

void GameBottom_Chef::offerHire() {
    const int held = static_cast<int>(chefs.size());
    const ui::Opener opener{this, 2};
    const ui::Style question = ui::brown(24);
    // With 3 chefs and 4 slots the player is asked to pay for the fourth. With 4 chefs and 4 slots
    // the dialog points to a bigger truck instead.
    if (held < truckRules::chefSlots(GameData::getInstance()->getUserInt(UserDataKey::TruckLevel))) {
        hireOffer = kitchenUi::askToPay(opener, Text::HireChefQuestion, question,
                                        {MoneyType::Gold, cooking::hirePrice(held)}, kHireAccepted);
    } else {
        InfomationPopup* dialog = ui::openDialog(opener);
        ui::addLabel(dialog->mainPopup, Text::KitchenFull, question.fit(470), {257, 215});
        dialog->addButton(GameBottomCode::BiggerTruckNeeded, DialogButtonStyle::Confirm, Text::Buy, 0, 22);
        hireOffer = dialog;
    }
    setTouchEnabled(false);
    setParentTouchEnabled(false);
}

void GameBottom_Chef::popupCallback(int code, int /*value*/) {
    switch (code) {
    case kHireAccepted: takeTouchBack(); return hire();
    case GameBottomCode::BiggerTruckNeeded: return report(code);
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return takeTouchBack();
    }
}

void GameBottom_Chef::hire() {
    // A refused payment ends here, before any chef is added or reported.
    if (!cooking::hireChef()) return;
    addChef(GameData::getInstance()->chefs.back().num);
    // Must follow addChef: the icon's place is the number of chefs plus one.
    placeHireIcon();
    playSound(Sound::Coin);
    report(GameBottomCode::MoneyChanged);
}

void GameBottom_Chef::takeTouchBack() {
    setTouchEnabled(true);
    setParentTouchEnabled(true);
}

void GameBottom_Chef::GameBottomCallback(int type, int /*value*/) {
    switch (type) {
    case GameBottomCode::Closed:
        topLayerShown = false;
        takeTouchBack();
        // In the first cooking lesson the restaurant is sent Closed instead of CookPanelClosed, so
        // it can tell the two cases apart.
        return report(GameData::getInstance()->getTutoStep() == TutorialStep::FirstCooking
                          ? GameBottomCode::Closed
                          : GameBottomCode::CookPanelClosed);
    case GameBottomCode::MoneyChanged:
    case GameBottomCode::OpenRecipeSort: return report(type);
    }
}

void GameBottom_Chef::ChefCallback(int foodId) {
    report(GameBottomCode::DishCooked, foodId);
}
