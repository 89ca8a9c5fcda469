// The village screen's grid of lots.
#include "village/VillageLayer.h"

#include "framework/BottomBar.h"
#include "framework/Dialogs.h"
#include "framework/Effects.h"
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/ImageManager.h"
#include "framework/Sorting.h"
#include "framework/SoundManager.h"
#include "goals/FortunePopup.h"
#include "heroes/HeroAddPopup.h"
#include "state/GameData.h"
#include "text/village.h"
#include "village/BuildingPopup.h"
#include "village/LabelSizes.h"
#include "village/LotRules.h"
#include "village/Lots.h"
#include "village/PayDialog.h"
#include "village/SelectBuildingPopup.h"
#include "village/VillageCodes.h"
#include "village/VillageShopPopup.h"
#include "village/WantedPopup.h"

namespace {
// Cards carry their lot's number as their tag, so TagAddLot must be a number no lot has. Otherwise
// cardTapped would take that lot's card for the one that sells a new lot.
enum Tag { TagAddLot = 100, TagBadge = 101 };
constexpr int kColumns = 3;
constexpr Vec2 kCell{210, 294};
constexpr float kFirstRowFromTop = 202;
constexpr float kGridFoot = 344;
constexpr float kTapReach = 100;
constexpr int kDialogZ = 2;
constexpr const char* kBuildEffect = "eff_ui_build_card";

int lotCount() {
    return static_cast<int>(GameData::getInstance()->villageLots.size());
}

// `lots` leaves out the card that sells the next lot. That card's index equals `lots`, so it falls
// in the row after the full ones, and kGridFoot holds the room for that row. Seven lots give 2
// full rows and 2 * 294 + 344 = 932.
float gridHeight(int lots) {
    const int fullRows = lots / kColumns;
    return fullRows * kCell.y + kGridFoot;
}

/// A villager starts to visit the truck once their face is on a card.
void welcomeResident(Node* card, int npcId, Vec2 position) {
    gmNpcData* npc = GameData::getInstance()->getNpc(npcId);
    // A number without a villager leaves that place on the card empty.
    if (!npc) return;
    npc->active = true;
    Sprite* frame = ui::addSprite(card, "icon_town_npc_bg.png", position);
    ui::add(frame, ImageManager::getInstance()->getSpriteWithAtlas(IconAtlas::Faces, npcId),
            ui::centerOf(frame).scale(0.5f));
}

// Every type but the two named here gets the last icon. addReward asks isProducer first, so other
// buildings do not get this far.
Sprite* productIcon(int type) {
    if (type == BuildingId::IngredientProducer) return GameUtil::getGameIcon(ObjectId::BasicIngredient, true);
    return create<Sprite>(type == BuildingId::GoldProducer ? "icon_achive_01.png" : "icon_achive_03.png");
}
} // namespace

void VillageLayer::setScrollLayer() {
    scrollLayer =
        addList(this, ui::aboveBottomBar(), [this](Node* card, Vec2 point) { cardTapped(card, point); });
    setBuilding(false);
}

void VillageLayer::setBuilding(bool effect) {
    // Comes first because the cards are laid out in the order of villageLots.
    GameUtil::getSortingBuildingList();
    const int count = lotCount();
    // Read before the content is replaced and put back at the end, so that the player keeps their
    // place in the grid.
    const float offset = scrollLayer->getScrollOffset();
    Node* content = scrollLayer->resetContent({winSize().width, gridHeight(count)});
    const auto cell = [&](int index) {
        const int row = index / kColumns;
        // The column less one is -1, 0 or 1, which sets the three columns about the middle of the
        // screen. Index 5 is row 1, column 2: 210 right of the middle and 202 + 294 = 496 from the
        // top.
        return ui::at(scrollLayer->fromTop(winSize().width / 2 + kCell.x * (index % kColumns - 1),
                                           kFirstRowFromTop + kCell.y * row));
    };

    for (int i = 0; i < count; ++i) {
        gmVillageData& lot = GameData::getInstance()->villageLots[i];
        // The tag must be on the card before initBuildingPanel, which finds the lot by it. The
        // falling z draws earlier cards over later ones.
        Sprite* card = ui::addSprite(content, "box_town.png", cell(i).tag(lot.villageNum).z(1000 - i));
        initBuildingPanel(card);
        // The new card has no badge. Clearing the flag lets the checkEventSec call below put it up
        // again if the production is still due.
        lot.rewardShow = false;
        if (effect && i == count - 1) ui::addBurst(card, kBuildEffect, "animation1", ui::centerOf(card));
    }
    // Once kMaxLots is reached there is no card to buy another lot with.
    if (count < kMaxLots) {
        Sprite* card = ui::addSprite(content, "box_town_add.png", cell(count).tag(TagAddLot));
        ui::addLabel(card, GameUtil::long2comma(getLandOpenPrice(count)), ui::light(20),
                     ui::at(160, 52).anchor(Anchor::Right));
        ui::addSprite(card, ui::moneyIcon(MoneyType::Gold), ui::at(40, 52).scale(0.7f));
    }
    checkEventSec(0);
    scrollLayer->setScrollOffset(offset);
}

// Works out the same place as cell(0) in setBuilding, but in screen coordinates, for the
// tutorial's spotlight. The two have to change together.
Vec2 VillageLayer::firstLotOnScreen() {
    return {winSize().width / 2 - kCell.x,
            winSize().height - GameData::getInstance()->bannerHeight - kFirstRowFromTop};
}

// Draws a card from its lot's record. The card's tag must be the number of an existing lot.
void VillageLayer::initBuildingPanel(Node* card) {
    const gmVillageData& lot = *GameData::getInstance()->getVillageData(card->getTag());
    const float middle = card->getWidth() / 2;
    // addBuilding draws a card that is already filled, so the old picture, caption and faces have
    // to go first. A badge goes with them.
    card->removeAllChildren();
    ui::addSprite(card, buildingPicture(lot), ui::at(middle, 44).anchor(Anchor::Bottom));
    // A type the catalogue does not know, such as that of a lot not built on, is captioned as an
    // empty lot.
    ui::addLabel(card, catalog::building(lot.type).exists() ? lot.type : Text::EmptyLot,
                 ui::brown(village::sizeInLanguage(18, 16, 20)), {middle, 22});
    welcomeResident(card, lot.npc1, {30, 240});
    welcomeResident(card, lot.npc2, {82, 240});
}

// Both the card's label and the question in cardTapped take the price from here, so they agree for
// the same number of lots.
int64_t VillageLayer::getLandOpenPrice(int lotCount) {
    return nextLotPrice(lotCount);
}

void VillageLayer::addReward(int lot, int type) {
    Node* card = cardOf(lot);
    // A lot whose card is missing, a building that produces nothing and a card that already has
    // its badge are all left as they are.
    if (!card || !isProducer(type) || card->getChildByTag(TagBadge)) return;
    Sprite* badge = ui::addSprite(card, "ui_itembook_reward.png", ui::centerOf(card).tag(TagBadge));
    ui::add(badge, productIcon(type), ui::at(67, 94).scale(0.5f));
    ui::addSprite(badge, "new_mark.png", {badge->getWidth() - 30, badge->getHeight() - 30});
}

void VillageLayer::cardTapped(Node* card, Vec2 point) {
    // Only taps near the middle count. A tap 60 across and 80 up from it is exactly 100 away and
    // is already ignored.
    if (point.distance(card->getContentSize().center()) >= kTapReach) return;
    if (card->getTag() != TagAddLot) {
        if (const gmVillageData* lot = GameData::getInstance()->getVillageData(card->getTag()))
            lotTapped(card, *lot);
        return;
    }
    // A yes comes back to popupCallback as BuyLot, and buyNextLot then turns the touch on again.
    village::askToPay({this, kDialogZ}, Text::BuyLotQuestion, village::questionStyle(22),
                      {MoneyType::Gold, getLandOpenPrice(lotCount())}, VillagePopupCode::BuyLot);
    setTouchEnabled(false);
}

void VillageLayer::lotTapped(Node* card, const gmVillageData& lot) {
    // A waiting harvest goes before the building's own popup, so this tap only collects.
    if (lot.rewardShow && card->getChildByTag(TagBadge)) return collect(card);
    switch (lot.type) {
    case BuildingId::None:
        openPopup<SelectBuildingPopup>();
        // SelectBuildingPopup is not told the lot, so it is kept here for the Build code to use.
        selectedLot = lot.villageNum;
        break;
    case BuildingId::Recruiting: openPopup<HeroAddPopup>(); break;
    case BuildingId::GoldProducer:
    case BuildingId::IngredientProducer:
    case BuildingId::GemProducer:
    case BuildingId::ContestHall:
        setTouchEnabled(false);
        openLotPopup<BuildingPopup>(lot.villageNum);
        break;
    // The shop and the wheel are up before the village lets go of the touch.
    case BuildingId::Shop:
        openLotPopup<VillageShopPopup>(lot.villageNum);
        setTouchEnabled(false);
        break;
    case BuildingId::Roulette:
        openLotPopup<FortunePopup>(lot.villageNum);
        setTouchEnabled(false);
        break;
    case BuildingId::BountyBoard: openPopup<WantedPopup>(); break;
    }
}

void VillageLayer::collect(Node* card) {
    card->removeChildByTag(TagBadge);
    collectProduction(
        card->getTag(),
        [card](const Harvest& harvest) {
            // Used only when there is no ingredient. Any money other than gems is shown as gold.
            const GainKind kind = harvest.money == MoneyType::Gem ? GainKind::Gem : GainKind::Gold;
            if (harvest.ingredientId != 0)
                ui::addItemGain(card, harvest.ingredientId, harvest.amount, ui::centerOf(card));
            else
                ui::addGain(card, kind, harvest.amount, ui::centerOf(card));
        },
        [this] {
            SoundManager::getInstance()->playEffectCoin();
            setMoneyLabel();
        });
}

void VillageLayer::buyNextLot() {
    playSound(Sound::Stone);
    // Comes before the purchase, so that the touch is back even when buyLot fails and the method
    // returns early.
    setTouchEnabled(true);
    if (!buyLot([] { SoundManager::getInstance()->playEffectCoin(); })) return;
    setMoneyLabel();
    setBuilding(true);
}

void VillageLayer::addBuilding(int lot, int type) {
    playSound(Sound::Hammer);
    setTouchEnabled(true);
    Node* card = cardOf(lot);
    // Without a card nothing is built, since buildOnLot is not reached.
    if (!card) return;
    buildOnLot(lot, type, [this, card, type] {
        if (type == BuildingId::BountyBoard) unlockBountyButton();
        initBuildingPanel(card);
    });
    // The burst is a child of the card, so it has to be added after initBuildingPanel, which
    // removes all the children.
    ui::addBurst(card, kBuildEffect, "animation2", ui::centerOf(card));
}
