/*
 * Draws a villager's card and starts a villager's talk. `setNpcPanel` clears the card, looks up
 * the villager's record and has one helper after another add the figure, the name, the favourite
 * dishes, the gift box and the hearts. The card keeps no state of its own: after a record changes,
 * the caller draws it again. The tags on the dish icons and the `giftNpcs` list are what it leaves
 * behind for touch handling.
 */
#include "village/NpcPanel.h"

#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "restaurant/Customer.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/LabelSizes.h"
#include "village/Residents.h"

namespace {
constexpr int kHearts = 5;
constexpr float kHeartPitch = 30;
constexpr float kPercentPerHeart = 100.0f / kHearts;
/// Where the partial heart's centre stands past the full ones.
constexpr float kPartialHeartX = 45.5f;

ui::Style captionStyle() {
    return ui::onPicture(village::sizeInGermanOrSpanish(16, 20), Colors::Light);
}

void addFigure(Node* card, const gmNpcData& npc) {
    constexpr Vec2 kFeet{50, 40};
    ui::addSprite(card, "shadow.png", kFeet);
    auto* figure = ui::add(card, create<Customer>(), kFeet);
    figure->setCustomer(npc.npcId, 0.8f);
    // The question mark is shown and animated just for a villager whose gift can be taken now.
    if (!isGiftReady(npc)) return;
    figure->questMark->setVisible(true);
    figure->questMark->startAnimation("on2", true);
}

void addFavourite(Node* card, int dishId, Vec2 foot) {
    Sprite* icon = ui::addIcon(card, dishId, ui::at(foot).anchor(Anchor::Bottom).scale(0.8f).tag(dishId));
    // A dish the player cannot cook yet is a black shape without hearts. Its tag is taken off
    // again, so a search of the card by dish id does not find it.
    if (!GameData::getInstance()->isExistRecipe(dishId)) {
        icon->setTag(Node::kNoTag);
        return icon->setColor(Color::Black);
    }
    ui::addSprite(card, "gauge_heart.png", ui::at(foot).anchor(Anchor::Left).scale(0.7f));
    ui::addLabel(card, formatText("+%d", heartsShownFor(dishId)), ui::onPicture(18, Colors::White),
                 ui::at(foot).anchor(Anchor::Right));
}

void addFavourites(Node* card, int npcId) {
    constexpr float kDishPitch = 80;
    Sprite* box = ui::addSprite(card, "inbox_npc_food.png", {280, 75});
    ui::addLabel(box, Text::FavouriteDishes, captionStyle(), {90, box->getHeight() - 16});
    // The icons belong to the card: a touch on the card finds them.
    Vec2 foot{60, 10};
    for (int dishId : catalog::npc(npcId).favouriteFoods()) {
        // A 0 ends the list of favourites; ids after it would not be drawn.
        if (dishId == 0) break;
        addFavourite(card, dishId, foot);
        foot.x += kDishPitch;
    }
}

void addGift(Node* card, const gmNpcData& npc) {
    Sprite* box = ui::addSprite(card, "inbox_npc_gift.png", {525, 75});
    ui::addLabel(box, Text::Reward, captionStyle(), {box->getWidth() / 2, box->getHeight() - 16});
    // The box has three states: hearts not yet full, full with the recipe already given, and full
    // with the gift still waiting. Fullness is tested first, so a villager below the maximum gets
    // the first picture whatever `isRecipe` says.
    const char* picture = npc.likability < npc.max_like ? "img_npc_giftbox01.png"
                          : npc.isRecipe                ? "img_npc_giftbox03.png"
                                                        : "img_npc_giftbox02.png";
    ui::addSprite(box, picture, ui::centerOf(box, {0, -20}));
}

void addLikability(Node* card, const gmNpcData& npc) {
    constexpr Vec2 kGauge{470, 168};
    const float percent = ui::percentOf(npc.likability, npc.max_like);
    Sprite* gauge = ui::addSprite(card, "inbox_npc_gauge_bg.png", kGauge);
    const float middle = gauge->getHeight() / 2;
    // Five empty hearts form the background, and the full and partial ones are laid over them at
    // the same pitch.
    for (int i = 1; i <= kHearts; ++i)
        ui::addSprite(gauge, "gauge_heart_bg.png", ui::at(kHeartPitch * i, middle).anchor(Anchor::Left));
    // Each heart stands for 20 percent. At 50 percent two hearts are full, and the third is filled
    // by (50 - 40) * 100 / 20 = 50 percent.
    const int full = static_cast<int>(percent / kPercentPerHeart);
    for (int i = 1; i <= full; ++i)
        ui::addSprite(gauge, "gauge_heart.png", ui::at(kHeartPitch * i, middle).anchor(Anchor::Left));
    // With all five hearts full there is no place left for a partial one.
    if (full < kHearts) {
        // Full hearts are placed by their left edge and this one by its centre, hence the separate
        // offset. After two full hearts it stands at 60 + 45.5 = 105.5, which is 15.5 past the
        // third heart's left edge at 90.
        auto* partial = ui::add(gauge, create<ProgressTimer>("gauge_heart.png"),
                                ui::at(kHeartPitch * full + kPartialHeartX, middle));
        partial->setPercentage((percent - kPercentPerHeart * full) * 100 / kPercentPerHeart);
    }
    ui::addLabel(card, formatText("%.1f%%", percent), ui::onPicture(18, Colors::Light),
                 kGauge + Vec2{0, -16});
}
} // namespace

void GameUtil::setNpcPanel(Node* card, int npcId, std::vector<int>* giftNpcs) {
    // Clearing first lets the same card be drawn again after a change. It also means that an
    // unknown villager leaves the card blank.
    card->removeAllChildren();
    const gmNpcData* npc = GameData::getInstance()->getNpc(npcId);
    if (!npc) return;
    addFigure(card, *npc);
    ui::addPlate(card, "txtbox_npc_name.png", npcId, ui::brown(village::sizeInSpanish(17, 22)), {218, 168});
    addFavourites(card, npcId);
    addGift(card, *npc);
    addLikability(card, *npc);
    // The id is appended without a look for duplicates. A caller that redraws a card while the
    // gift is still ready would list the villager twice, so the list should be cleared first or
    // the gift marked as given.
    if (giftNpcs && isGiftReady(*npc)) giftNpcs->push_back(npcId);
}

void GameUtil::addNpcTalk(Node* parent, CommonPopupDelegate* delegate, int npcId) {
    ui::startTalk({parent, delegate, ui::kTalkZ}, catalog::npc(npcId).talk(), npcId);
}
