#include "heroes/TotemDetailPopup.h"

#include "framework/SoundManager.h"
#include "heroes/HeroWidgets.h"
#include "heroes/TotemRules.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

bool TotemDetailPopup::init() {
    if (!ItemCardPopup::init()) return false;
    addMainMenu();
    return true;
}

void TotemDetailPopup::setItem(int seq) {
    totemSeq = seq;
    const invenItem* totem = UserInventory::getInstance()->getInvenTotem(seq);
    if (!totem) return;
    const catalog::Totem record = catalog::totem(totem->id);
    heroUi::addTotemCell(mainPopup, *totem, itemCard::kIconPlace);
    itemCard::addHeading(mainPopup, totem->id,
                         record.target() == totemTarget::Hero ? Text::TotemsTab : Text::ChefTotems);
    itemCard::addDetail(mainPopup, heroUi::abilityLine(*totem) + "%");
    itemCard::addDescription(mainPopup, record.descriptionText());
}

void TotemDetailPopup::addButton(int code) {
    MenuItem* button = addMenuButton("button_town_wanted_reward.png", code, {frameSize().width / 2, 58});
    if (code == HeroPopupCode::EquipTotem) {
        ui::addCaption(button, Text::EquipTotem, ui::brown(22).bold());
        return;
    }
    ui::addCaption(button, Text::UnequipTotem, ui::brown(18).bold(), {-30, 0});
    ui::addPrice(button, MoneyType::Gem, totemRules::kUnequipGems, ui::brown(18).bold(),
                 ui::centerOf(button, {58, 0}), 0.7f);
}

void TotemDetailPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == HeroPopupCode::UnequipTotem) {
        if (!UserInventory::getInstance()->spendMoney(MoneyType::Gem, totemRules::kUnequipGems))
            return messageBox(tr(Text::NotEnoughGems), "");
        SoundManager::getInstance()->playEffectCoin();
    }
    close(item->getTag(), totemSeq);
}
