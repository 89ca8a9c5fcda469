// Fever time, crop rain, the balloon and the critters.

#include "expedition/ActiveObject_Items.h"
#include "framework/Effects.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "kitchen/GameBottom_Chef.h"
#include "platform/engine/Particles.h"
#include "restaurant/Animals.h"
#include "restaurant/BalloonPopup.h"
#include "restaurant/GameLayer.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "restaurant/VisitorRules.h"
#include "shell/Analytics.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/restaurant.h"

#include <algorithm>

namespace {

constexpr Color kFeverRed{223, 55, 79};
constexpr int kRainGloom = 40;
constexpr int kBalloonHeaps = 7;
/// Both ends included.
constexpr int kBalloonGemsLeast = 10, kBalloonGemsMost = 14;
constexpr int kHeapLeast = 5, kHeapSizes = 3;
constexpr size_t kMostCritters = 6;

Particles* makeRain() {
    Particles::Recipe rain = Particles::rain();
    rain.picture = "rain_particle_01.png";
    // The drops spread over the whole street, so scrolling does not reach a dry part.
    rain.spreadX = kStreetWidth;
    rain.speed = 400;
    rain.speedVariance = 60;
    rain.life = 8;
    rain.perSecond = 100;
    rain.size = 40;
    rain.endColor = {179, 204, 255};
    return create<Particles>(rain);
}

/// The next balloon comes one to one and a half hours from now; every timer is stored with it.
void restartBalloonTimer() {
    auto* data = GameData::getInstance();
    data->setTimerDueTimeUnsaved(TimerId::Balloon, data->serverTime + drawBalloonDelayMs());
    UserDatabase::getInstance()->saveData(RecordKind::Timer);
}

} // namespace

// Resets the counters of the fever, then leaves the banner to the callback. A screen rebuilt
// during a fever calls only the callback and so resets nothing.
void GameLayer::startFever() {
    GameData::getInstance()->feverActive = true;
    feverHeroesSent = 0;
    feverTimer = 0;
    kitchen()->startFever();
    runAction(act::call([this] { startFeverCallback(); }));
}

void GameLayer::startFeverCallback() {
    const auto [w, h] = winSize();
    // A banner left from before would otherwise stay under the new one.
    world->removeChildByTag(RestaurantTag::FeverBanner);
    // The world scrolls, so its offset is taken out to centre the banner on the screen: with a
    // width of 640 and the world at -300, x is 620.
    auto* banner = ui::add(
        world, Spines::createWithFile("eff_ui_fevertime", 1),
        ui::at(w / 2 - world->getPositionX(), h / 2 + 300).z(StreetZ::Sky).tag(RestaurantTag::FeverBanner));
    banner->startAnimationContinue("animation1", "animation2", ChainMode::Loop);
    ui::add(banner, create<LayerColor>(kFeverRed), ui::at(-w / 2, 0).z(-1));
    ui::addLabel(banner, Text::FeverTime, ui::onPicture(30, Colors::White).fit(230),
                 ui::at(0, 50).z(1).scale(0))
        ->runAction(act::easeBackOut(act::scaleTo(0.35f, 1)));
}

void GameLayer::endFever() {
    auto* data = GameData::getInstance();
    data->feverActive = false;
    kitchen()->endFever();
    // Every villager's wait is drawn anew, replacing whatever was left of the old one.
    for (gmNpcData& npc : data->npcs)
        npc.cooltime = static_cast<float>(drawRevisitWait(npc.npcId));
    world->removeChildByTag(RestaurantTag::FeverBanner);
}

// A fresh rain resets the clock and brings the next critter forward. Otherwise only the picture
// and the label are built again, round a rain that is still running.
void GameLayer::startCropRain(bool fresh) {
    auto* data = GameData::getInstance();
    if (fresh) {
        data->cropRainActive = true;
        data->cropRainLeft = 0;
        // The next critter comes within 2 s; the timer is stored when it falls due.
        data->setTimerDueTimeUnsaved(TimerId::Critter,
                                     data->serverTime + drawCritterDelayMs(truckSkin, true));
    }
    const float h = winSize().height;
    // Clears the old drops and gloom, so that starting again during a rain does not double them.
    rainLayer->removeAllChildren();
    ui::add(rainLayer, makeRain(), ui::at(kStreetWidth / 2, h).z(1));
    ui::add(rainLayer, create<LayerColor>(Color::Clear, Size{kStreetWidth, h}), {0, 0})
        ->runAction(act::fadeTo(0.5f, kRainGloom));
    cropRainLabel->getParent()->setVisible(true);
    // A step of 0 writes the label at once without using up any time.
    updateCropRain(0);
}

void GameLayer::updateCropRain(float dt) {
    // Holds the seconds already spent, counting up from 0, and not those that are left.
    float& elapsed = GameData::getInstance()->cropRainLeft;
    // Written before the step is added, so the last frame does not show a time below zero.
    cropRainLabel->setString(formatText("%.2f", kCropRainSeconds - elapsed));
    elapsed += dt;
    if (elapsed > kCropRainSeconds) endCropRain();
}

void GameLayer::endCropRain() {
    auto* data = GameData::getInstance();
    // Stops update from counting on; the stored time goes back to 0 for the next rain.
    data->cropRainActive = false;
    data->cropRainLeft = 0;
    rainLayer->removeAllChildren();
    cropRainLabel->getParent()->setVisible(false);
    cropRainLabel->setString("0.00");
}

void GameLayer::showBalloon() {
    // The tag marks the one balloon that can still be tapped or paid out, so a second is not added
    // beside it.
    if (world->getChildByTag(RestaurantTag::Balloon)) return;
    ui::add(world, create<BalloonPopup>(),
            ui::at(kTruckX - 150, winSize().height + 40).z(StreetZ::Street).tag(RestaurantTag::Balloon))
        ->startShow();
    restartBalloonTimer();
}

void GameLayer::hideBalloon() {
    auto* balloon = world->getChildByTag<BalloonPopup>(RestaurantTag::Balloon);
    if (!balloon) return;
    balloon->startHide();
    // The wait counts from the departure, replacing the one set when the balloon appeared.
    restartBalloonTimer();
    // The balloon needs 5 more seconds to float off. Without its tag it can no longer be found, so
    // it gives no prize and does not block the next one.
    balloon->setTag(kNoTag);
}

// Pays out one prize and pops the balloon. If the balloon has already gone, nothing is given or
// counted. The timer is left alone, so the next balloon follows from the time this one appeared.
void GameLayer::getBalloonItems(int prize) {
    auto* balloon = world->getChildByTag<BalloonPopup>(RestaurantTag::Balloon);
    if (!balloon) return;
    if (prize == GameLayerPopupCode::BalloonIngredients) scatterIngredients(balloon->getPosition());
    if (prize == GameLayerPopupCode::BalloonFever) startFever();
    if (prize == GameLayerPopupCode::BalloonGems) {
        const int gems = GameRandom::between(kBalloonGemsLeast, kBalloonGemsMost);
        ui::addGain(world, GainKind::Gem, gems, ui::at(balloon->getPosition()).z(StreetZ::Gain));
        // The gems are added before setMoneyLabel, which then shows the new sum.
        UserInventory::getInstance()->addMoney(MoneyType::Gem, gems);
        SoundManager::getInstance()->playEffectCoin();
        setMoneyLabel();
    }
    GameData::getInstance()->countQuest({kBalloonQuest});
    balloon->startBoom();
    // The pop is still playing, and a second payout must not find this balloon.
    balloon->setTag(kNoTag);
}

void GameLayer::scatterIngredients(Vec2 from) {
    for (int i = 0; i < kBalloonHeaps; ++i) {
        const int ingredient = GameData::getInstance()->getRandomIngredient(false);
        // Gives 5 to 7 pieces: a draw of 47 leaves 2 after division by 3, which makes 7.
        const int count = GameRandom::below(100) % kHeapSizes + kHeapLeast;
        // Lands up to 200 to either side of the balloon: a random 0.25 gives 100 to the left.
        const Vec2 landing{from.x + (2 * GameRandom::unit() - 1) * 200, winSize().height / 2 + 30};
        auto* heap = create<ActiveObject_Items>();
        heap->setItems(ingredient, count, from, landing);
        world->addChild(heap, StreetZ::Street);
        // The list is what collectForgottenItem searches, so a heap missing from it would never be
        // collected there.
        groundItems.push_back(heap);
    }
}

void GameLayer::collectForgottenItem() {
    const int64_t now = GameData::getInstance()->serverTime;
    // Takes the first heap whose time is up, one per call; further ones wait for the next calls.
    const auto heap = std::ranges::find_if(
        groundItems, [now](const ActiveObject_Items* item) { return item->expireTime <= now; });
    if (heap == groundItems.end()) return;
    (*heap)->setEffect();
    // Dropped from the list so that the same heap is not collected again.
    groundItems.erase(heap);
}

bool GameLayer::showVideo(VideoSlot slot) {
    // True means only that the request went through; the reward is decided later, in
    // videoAdsCallback.
    if (GameUtil::requestVideoAds(slot, this)) return true;
    messageBox(tr(Text::NoVideo), "");
    return false;
}

void GameLayer::videoAdsCallback(bool rewarded) {
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void GameLayer::videoAdsCallbackCallback(bool rewarded) {
    // Both kinds of video answer here, and the flag tells them apart. Reading it also clears it,
    // so the next answer counts for the balloon unless the flag is set again. A balloon video
    // without a reward sends the balloon away.
    if (!std::exchange(cropRainVideoPending, false))
        return rewarded ? getBalloonItems(balloonPrize) : hideBalloon();
    // An unrewarded rain video changes nothing beyond the cleared flag.
    if (!rewarded) return;
    auto* data = GameData::getInstance();
    GameUtil::sendTrackEvent("starCropRain", "Item", formatText("lv%d", data->getUserInt(UserDataKey::Level)),
                             "rain", 1);
    data->storeUserDataInt(UserDataKey::CropRainCnt, data->getUserInt(UserDataKey::CropRainCnt) + 1);
    startCropRain(true);
}

void GameLayer::spawnDueCritters() {
    auto* data = GameData::getInstance();
    if (!data->isTimerDue(TimerId::Critter)) return;
    // Restarted before the limit is tested, so a turn that falls due with six critters about is
    // lost, not saved up.
    data->startTimer(TimerId::Critter, drawCritterDelayMs(truckSkin, data->cropRainActive));
    if (critters.size() >= kMostCritters) return;
    addAnimal(CritterKind::OfTheVillage);
    ++crittersSinceBonus;
    const BonusCritter bonus = bonusCritter(truckSkin);
    // An interval of 0 means that this truck brings no bonus. With 3, every third ordinary critter
    // brings one along.
    if (bonus.every == 0 || crittersSinceBonus < bonus.every) return;
    crittersSinceBonus = 0;
    // The limit is not tested again, so five critters can become seven in one turn.
    addAnimal(bonus.kind);
}

void GameLayer::addAnimal(int kind) {
    // This kind is a request, not a critter: the village and the player's level decide what comes.
    if (kind == CritterKind::OfTheVillage)
        kind = drawCritterKind(villageType, GameData::getInstance()->getUserInt(UserDataKey::Level));
    Animals* critter = Animals::createOfKind(kind);
    // With no critter made, neither the street nor the list changes.
    if (!critter) return;
    street->addChild(critter, StreetZ::Street);
    critters.push_back(critter);
}

void GameLayer::catchCritter(Animals* critter) {
    critter->gainItem();
    ui::addItemGain(street, critter->ingredient(), 1, ui::at(critter->getPosition()).z(StreetZ::Gain));
    // A new ingredient's discovery is saved with the recipes it teaches, once.
    if (UserInventory::getInstance()->insertItem({.id = critter->ingredient(), .cnt = 1}, true) &&
        !revealNewRecipes())
        UserDatabase::getInstance()->saveCollection();
    playSound(Sound::GetDrops);
}
