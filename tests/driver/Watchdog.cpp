/*
 * Looks for states that the game must not get into: negative counts, a top layer deaf to touch,
 * and a screen that stops changing or stays covered. Watchdog::check() reads the stored amounts
 * first, then walks the scene once and hands the same list of layers to both screen checks. The
 * money, touch and screen checks compare with what earlier calls left in the members, so one
 * Watchdog has to live through all the actions it judges.
 */
#include "driver/Watchdog.h"

#include "driver/Script.h"
#include "framework/CommonPopup.h"
#include "restaurant/GameScene.h"
#include "state/GameData.h"
#include "state/UserInventory.h"
#include "support/Hands.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kLongestDeafSeconds = 60;
constexpr int kMostActionsWithoutChange = 1500;
constexpr int kMostActionsUnderPopups = 3000;

void requireNotNegative(int64_t amount, std::string_view what, int id) {
    if (amount < 0) throw ScriptError(fmt::format("{} {} is at {}", what, id, amount));
}

void checkCounts() {
    const UserInventory& inventory = *UserInventory::getInstance();
    for (const auto* items : {&inventory.ingredients, &inventory.foods, &inventory.etcItems})
        for (const invenItem& item : *items)
            requireNotNegative(item.cnt, "item", item.id);

    const GameData& data = *GameData::getInstance();
    for (int coupon = 0; coupon < HeroCoupon::ListSize; ++coupon)
        requireNotNegative(data.getHeroCouponCnt(coupon), "contract", coupon);
    for (const UserDataKey key : {UserDataKey::FortuneCnt, UserDataKey::QuestCnt, UserDataKey::CropRainCnt})
        requireNotNegative(data.getUserDataInt(key), "user value", static_cast<int>(key));
    for (const gmChefData& chef : data.chefs)
        requireNotNegative(chef.makeFoodCnt, "the batch of chef", chef.num);
    for (const gmDungeonData& slot : data.dungeons)
        requireNotNegative(slot.itemCnt, "the bag of expedition", slot.dungeonNum);
}

/// Panels, banners and effects may be switched off for long; the screen that holds them may not.
bool mustListen(const Layer* layer) {
    return isPopup(layer) || layer->getParent() == GameScene::running();
}

bool isDialogOpen() {
    return Director::getInstance()->getOverlay()->getChildrenCount() > 0;
}

} // namespace

bool isPopup(const Layer* layer) {
    const auto* popup = dynamic_cast<const CommonPopup*>(layer);
    // Either sign is enough: the popup swallows touches, or it has a backLayer and shows it.
    return popup && (popup->isSwallowingTouches() || (popup->backLayer && popup->backLayer->isVisible()));
}

std::vector<Layer*> shownLayers() {
    std::vector<Layer*> layers;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        scene->walk([&](Node& node) {
            auto* layer = dynamic_cast<CommonLayer*>(&node);
            if (layer && layer->isShown()) layers.push_back(layer);
        });
    return layers;
}

void Watchdog::checkMoney() {
    for (int type = 0; type < kMoneyTypeCount; ++type) {
        const int64_t balance = UserInventory::getInstance()->getUserMoney(MoneyType{type});
        // A debt that came from a damaged store is not the game's doing.
        if (GameScene::running() && m_balances[type] && balance < *m_balances[type])
            requireNotNegative(balance, "money", type);
        // Outside the game scene the reading is forgotten, so the first one after entering is only
        // recorded. A balance that was -5 at first passes while it stays there or rises; a fall
        // from -5 to -6, or from 3 to -1, throws.
        m_balances[type] = GameScene::running() ? std::optional(balance) : std::nullopt;
    }
}

void Watchdog::check() {
    checkMoney();
    checkCounts();
    const std::vector<Layer*> layers = shownLayers();
    checkTouchIsOn(layers);
    checkScreenAnswers(layers);
}

void Watchdog::checkTouchIsOn(const std::vector<Layer*>& layers) {
    const auto top = std::find_if(layers.rbegin(), layers.rend(), mustListen);
    const bool isOff =
        GameScene::running() && !isDialogOpen() && top != layers.rend() && !(*top)->isTouchListening();
    Layer* switchedOff = isOff ? *top : nullptr;
    // The count restarts when the deaf layer changes or touch comes back, so only one unbroken
    // stretch reaches the limit.
    if (switchedOff != m_switchedOff.get()) m_switchedOffFrame = hands::frameCount();
    m_switchedOff = switchedOff;
    if (isOff && hands::frameCount() - m_switchedOffFrame > kLongestDeafSeconds * hands::kStepsPerSecond)
        throw ScriptError(hands::className(*switchedOff) + " is on top, and its touch stays off");
}

void Watchdog::checkScreenAnswers(const std::vector<Layer*>& layers) {
    std::string screen = hands::sceneName() + (isDialogOpen() ? " dialog" : "");
    for (const Layer* layer : layers)
        screen.append(" ").append(typeid(*layer).name());
    // std::exchange stores the new string and returns the old one. A change sets 0, and the 1501st
    // call in a row that finds the same screen throws. Layers count by type, so swapping a popup
    // for another of its class is no change.
    m_sinceChange = screen == std::exchange(m_screen, screen) ? m_sinceChange + 1 : 0;
    if (m_sinceChange > kMostActionsWithoutChange) throw ScriptError("nothing opens or closes any more");

    const bool isCovered = isDialogOpen() || std::ranges::any_of(layers, isPopup);
    // Popups that replace one another keep this count growing, though they reset the one above.
    m_sinceBareScreen = isCovered ? m_sinceBareScreen + 1 : 0;
    if (m_sinceBareScreen > kMostActionsUnderPopups) throw ScriptError("there is no way out of the popups");
}
