/*
 * Fills an item card with one totem's picture, name, kind, bonus and description, and gives it a
 * button to put the totem on or take it off. `setItem` draws the totem and remembers its seq;
 * `addButton` chooses the action. A tap closes the card with the button's code and that seq, after
 * the gems have been taken if the totem is to come off. The totem itself is not changed here.
 */
#include "heroes/TotemDetailPopup.h"

#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/HeroWidgets.h"
#include "heroes/TotemRules.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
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
    // Without such a totem the card stays blank, though the seq is kept and would still be
    // reported.
    if (!totem) return;
    const catalog::Totem record = catalog::totem(totem->id);
    const TextData* texts = TextData::getInstance();
    heroUi::addTotemCell(mainPopup, *totem, {132, 270});
    itemCard::addName(mainPopup, totem->id, {190, 280}, texts->isEnglish() ? 18 : 20);
    // Spanish gets 15, English and Japanese 16, other languages 20; `addKind` then fits the text
    // to the plate.
    const float kindSize = texts->isEnglish() || texts->isJapanese() ? 16 : texts->isSpanish() ? 15 : 20;
    itemCard::addKind(mainPopup, record.target() == totemTarget::Hero ? Text::TotemsTab : Text::ChefTotems,
                      {450, 290}, kindSize);
    // The value is in hundredths of a percent: 350 is shown as "+ 3.5%". The doubled sign prints a
    // single one.
    itemCard::addDetail(mainPopup, formatText("%s + %.1f%%", tr(record.ability()), totem->value / 100.0),
                        {200, 246}, texts->isSpanish() ? 16 : 20);
    itemCard::addDescription(mainPopup, record.descriptionText(),
                             {{95, 130}, Anchor::BottomLeft, {440, 80}, 20, 8});
}

// The code becomes the button's tag, which `menuButtonClicked` reads back. Any code but
// `EquipTotem` gets the caption and price for taking off.
void TotemDetailPopup::addButton(int code) {
    MenuItem* button = addMenuButton("button_town_wanted_reward.png", code, {frameSize().width / 2, 50});
    if (code == HeroPopupCode::EquipTotem) {
        ui::addCaption(button, Text::EquipTotem, ui::brown(22).bold());
        return;
    }
    ui::addCaption(button, Text::UnequipTotem, ui::brown(18).bold(), {-30, 0});
    // The price stands 74 points right of the middle, with its gem 26 points before it.
    const Label* price = ui::addLabel(button, formatText("%d", totemRules::kUnequipGems), ui::brown(18),
                                      ui::centerOf(button, {74, 0}));
    ui::addSprite(button, ui::moneyIcon(MoneyType::Gem),
                  ui::at(price->getPositionX() - 26, price->getPositionY()).scale(0.7f));
}

void TotemDetailPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == HeroPopupCode::UnequipTotem) {
        // If the gems do not suffice, a message appears, the card stays open and nothing is
        // reported. The opener thus hears `UnequipTotem` only after payment and must not charge
        // again.
        if (!UserInventory::getInstance()->spendMoney(MoneyType::Gem, totemRules::kUnequipGems))
            return messageBox(tr(Text::NotEnoughGems), "");
        SoundManager::getInstance()->playEffectCoin();
    }
    reportAndClose(item->getTag(), totemSeq);
}
