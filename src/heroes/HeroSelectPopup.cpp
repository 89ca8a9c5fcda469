/*
 * Lists what can be given up for a hero, asks for confirmation and carries out the sacrifice.
 * setHero stores the seq and setScroll fills the strip with the hero's twins and, last, the statue
 * of its grade. A tap leads to iconTapped, whose dialog holds the offering and hands it back to
 * popupCallback. There a success closes the popup, while a failure rebuilds the strip.
 */
#include "heroes/HeroSelectPopup.h"
#include "heroes/HeroWidgets.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/HeroCodes.h"
#include "heroes/SaleRules.h"
#include "heroes/TotemRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {

constexpr Color kGreyedOut{196, 196, 196};

// Only a twin that can be let go is tagged with its seq. The others stay untagged and show what
// holds them: a lock comes first, then a bounty, then the party.
void addTwin(Node* strip, const gmHeroData& twin, const ui::Place& place) {
    Sprite* cell = ui::addSprite(strip, "icon_bg.png", place);
    const Size size = cell->getContentSize();
    Sprite* face = ui::addIcon(cell, twin.heroId, ui::centerOf(cell));
    ui::addLabel(cell, formatText("Lv.%d", twin.lv), ui::onPicture(18),
                 ui::at(face->getWidth() - 4, 4).anchor(Anchor::BottomRight));
    if (saleRules::canLetGo(twin)) return cell->setTag(twin.seq);
    if (twin.lock) {
        face->setColor(kGreyedOut);
        ui::addSprite(cell, "icon_hero_lock.png",
                      ui::at(size.width - 2, size.height - 2).anchor(Anchor::TopRight));
    } else {
        ui::addLabel(cell, twin.wantedParty != 0 ? Text::HeroOnBounty : Text::HeroInParty,
                     ui::caption(18).fit(96), {size.width / 2, size.height - 10});
    }
}

} // namespace

void HeroSelectPopup::setHero(int seq) {
    heroSeq = seq;
    setScroll();
}

void HeroSelectPopup::setScroll() {
    GameData* data = GameData::getInstance();
    const gmHeroData* hero = data->getHero(heroSeq);
    // The hero may be gone by now; the strip is then left as it is.
    if (!hero) return;
    std::vector<const gmHeroData*> twins;
    for (const gmHeroData& other : data->heroes)
        if (other.heroId == hero->heroId && other.seq != heroSeq) twins.push_back(&other);
    const int statues = UserInventory::getInstance()->getStatueCntWithGrade(hero->grade);

    if (twins.empty() && statues == 0) {
        ui::addLabel(resetStrip(0), Text::NothingToSacrifice, ui::light(22),
                     ui::at(20, 56).anchor(Anchor::Left));
        return;
    }
    // All statues share one cell, which the comparison adds as 1: two twins and five statues make
    // three cells.
    Node* content = resetStrip(static_cast<int>(twins.size()) + (statues > 0));
    int placed = 0;
    for (const gmHeroData* twin : twins)
        addTwin(content, *twin, iconPlace(placed++));
    const int statue = ObjectId::statue(hero->grade);
    if (statues > 0) ui::addItemSlot(content, statue, statues, iconPlace(placed).tag(statue));
}

void HeroSelectPopup::iconTapped(int offering) {
    // An offering is either a twin's seq or a statue's object id, as tagged in setScroll. The id's
    // prefix tells them apart.
    const bool isStatue = prefixOf(offering) == ObjectIdPrefix::EtcItem;
    InfomationPopup* dialog = ui::openDialog({this, 2}, offering);
    ui::addLabel(dialog->mainPopup,
                 isStatue ? tr(Text::SacrificeStatueQuestion, tr(offering)) : tr(Text::SacrificeQuestion),
                 ui::brown(24).outlined(Colors::Blush).boxed(430, 160), {257, 206});
    dialog->addButton(HeroPopupCode::Sacrificed, DialogButtonStyle::Confirm, Text::Acknowledge);
    setTouchEnabled(false);
}

void HeroSelectPopup::closeFromOutside() {
    heroUi::leaveAndReport(*this); // The panel finds the list gone.
}

void HeroSelectPopup::popupCallback(int code, int offering) {
    if (code != HeroPopupCode::Sacrificed && code != PopupCallbackCode::Closed) return;
    // The sacrifice is tried only on a confirmed answer, and touches stay off when it succeeds, as
    // the popup then closes.
    if (code == HeroPopupCode::Sacrificed && totemRules::sacrifice(heroSeq, offering))
        return reportAndClose(HeroPopupCode::Sacrificed);
    setTouchEnabled(true);
    if (code == HeroPopupCode::Sacrificed) return setScroll(); // The offering went meanwhile.
    playSound(Sound::PopupClose);
    // Reached only when the question was declined. The strip stays, and the parent gets its
    // touches back if it is a CommonLayer.
    if (auto* panel = dynamic_cast<CommonLayer*>(getParent())) panel->setTouchEnabled(true);
}
