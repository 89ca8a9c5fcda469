#include "village/NpcPanel.h"

#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "restaurant/Customer.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/Residents.h"

namespace {
constexpr int kHearts = 5;
constexpr float kHeartPitch = 30;
constexpr ui::Style kCaption = ui::onPicture(20, Colors::Light);

void addFigure(Node* card, const gmNpcData& npc) {
    constexpr Vec2 kFeet{50, 40};
    ui::addSprite(card, "shadow.png", kFeet);
    auto* figure = ui::add(card, create<Customer>(), kFeet);
    figure->setCustomer(npc.npcId, 0.8f);
    if (!isGiftReady(npc)) return;
    figure->questMark->setVisible(true);
    figure->questMark->startAnimation("on2", true);
}

void addFavourite(Node* card, int dishId, Vec2 foot) {
    Sprite* icon = ui::addIcon(card, dishId, ui::at(foot).anchor(Anchor::Bottom).scale(0.8f));
    if (!GameData::getInstance()->isExistRecipe(dishId)) return icon->setColor(Color::Black);
    icon->setTag(dishId);
    ui::addSprite(card, "gauge_heart.png", ui::at(foot).anchor(Anchor::Left).scale(0.7f));
    ui::addLabel(card, formatText("+%d", heartsShownFor(dishId)), ui::onPicture(18, Colors::White),
                 ui::at(foot).anchor(Anchor::Right));
}

void addFavourites(Node* card, int npcId) {
    Sprite* box = ui::addSprite(card, "inbox_npc_food.png", {280, 75});
    ui::addLabel(box, Text::FavouriteDishes, kCaption.fit(164), {90, box->getHeight() - 16});
    Vec2 foot = box->getBoundingBox().origin() + Vec2{60, 20};
    for (int dishId : catalog::npc(npcId).favouriteFoods()) {
        if (dishId == 0) break;
        addFavourite(card, dishId, foot);
        foot.x += 80;
    }
}

void addGift(Node* card, const gmNpcData& npc) {
    Sprite* box = ui::addSprite(card, "inbox_npc_gift.png", {519, 75});
    ui::addLabel(box, Text::Reward, kCaption.fit(box->getWidth() - 8),
                 {box->getWidth() / 2, box->getHeight() - 16});
    const char* picture = npc.likability < npc.max_like ? "img_npc_giftbox01.png"
                          : npc.isRecipe                ? "img_npc_giftbox03.png"
                                                        : "img_npc_giftbox02.png";
    ui::addSprite(box, picture, ui::centerOf(box, {0, -16}));
}

void addLikability(Node* card, const gmNpcData& npc) {
    constexpr Vec2 kGauge{466, 166};
    const float percent = ui::percentOf(npc.likability, npc.max_like);
    Sprite* gauge = ui::addSprite(card, "inbox_npc_gauge_bg.png", kGauge);
    constexpr int kMiddleHeart = kHearts / 2;
    for (int i = 0; i < kHearts; ++i)
        ui::addGauge(gauge, "gauge_heart_bg.png", "gauge_heart.png", percent * kHearts - 100 * i,
                     ui::centerOf(gauge, {kHeartPitch * (i - kMiddleHeart), 10}));
    ui::addLabel(card, formatText("%.1f%%", percent), ui::light(17), kGauge + Vec2{0, -16});
}
} // namespace

void GameUtil::setNpcPanel(Node* card, int npcId, std::vector<int>* giftNpcs) {
    card->removeAllChildren();
    const gmNpcData* npc = GameData::getInstance()->getNpc(npcId);
    if (!npc) return;
    addFigure(card, *npc);
    ui::addPlate(card, "txtbox_npc_name.png", npcId, ui::brown(22), {218, 168});
    addFavourites(card, npcId);
    addGift(card, *npc);
    addLikability(card, *npc);
    if (giftNpcs && isGiftReady(*npc)) giftNpcs->push_back(npcId);
}

void GameUtil::addNpcTalk(Node* parent, CommonPopupDelegate* delegate, int npcId) {
    ui::startTalk({parent, delegate, ui::kTalkZ}, catalog::npc(npcId).talk(), npcId);
}
