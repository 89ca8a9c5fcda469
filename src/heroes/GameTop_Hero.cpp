/*
 * Builds the frame and the three pages of the hero panel and steers what they show. init lays out
 * the fixed parts once; setSelectedHero then stores a sequence number and fills the pages from
 * that hero's record. Page buttons, menu tags and popup answers arrive here and are passed on to
 * the code of the page concerned. An upgrade marks the info page as out of date rather than
 * redrawing it, and report tells the delegate what has happened.
 */
#include "heroes/GameTop_Hero.h"

#include "framework/Formatting.h"
#include "framework/SoundManager.h"
#include "heroes/HeroWidgets.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {
// menuButtonClicked handles the page tabs, tagged 0 to 2, and the lock in one switch, so this tag
// has to lie outside the pages.
constexpr int kLockTag = 3;
constexpr int kTitleTag = 12;
constexpr int kLockedItemTag = 4;
constexpr int kUnlockedItemTag = 5;
// The order in which the looks are given to the toggle, so that these values serve as its selected
// index.
enum LockItem { Unlocked, Locked };
} // namespace

bool GameTop_Hero::init() {
    if (!GameTopLayer::init()) return false;
    addFrame("popup_heroupgrade.png");
    const Size frame = content->getContentSize();
    const TextData* texts = TextData::getInstance();
    const float titleSize = texts->isSpanish() || texts->isGerman() ? 20 : 24;
    titleLabel = ui::addLabel(content, Text::HeroPanelTitle, ui::title().sized(titleSize).boxed(280, 100),
                              ui::at(frame.width / 2, frame.height - 34).tag(kTitleTag));
    addLockToggle();
    addTabs();
    addTooltip(content, ui::at(200, 200).z(2),
               [this](ShortInfoPopup& tooltip, Vec2 location) { return explainPassive(tooltip, location); });
    return true;
}

void GameTop_Hero::addTabs() {
    constexpr int captions[PageCount] = {Text::Info, Text::Upgrade, Text::TotemsTab};
    const TextData* texts = TextData::getInstance();
    const bool latinOrJapanese =
        texts->isEnglish() || texts->isJapanese() || texts->isSpanish() || texts->isGerman();
    const ui::Style caption = ui::brown(latinOrJapanese ? 16 : 20).bold();
    std::array<Node*, PageCount> pages{};
    for (int i = 0; i < PageCount; ++i) {
        MenuItem* tab =
            ui::addButton(menu, {"tap_inside_off.png", "", "tap_inside_on.png"},
                          ui::at(14 + 110 * i, 366).anchor(Anchor::BottomLeft).tag(i), menuCallback());
        ui::addCaption(tab, captions[i], caption);
        pages[i] = ui::addSprite(content, "box_hero_weapon_upgrade.png",
                                 ui::at(content->getWidth() / 2, 13).anchor(Anchor::Bottom).z(1));
        // What depends on the hero goes into this group. The upgrade page can empty it whole
        // without losing the frames and icons that lie on the page itself.
        pageContents[i] = ui::addGroup(pages[i], ui::Place().z(1));
        tabs.add(tab);
        tabs.setPage(i, pages[i]);
    }
    addInfoPage(pages[InfoPage]);
    addEnhancePage(pages[EnhancePage]);
    addTotemPage(pages[TotemPage]);
    // The first page is chosen here, once. setSelectedHero leaves the choice alone.
    setState(InfoPage);
}

void GameTop_Hero::addLockToggle() {
    const std::vector<MenuItem*> looks{create<MenuItem>("ui_button_lock_off.png", nullptr),
                                       create<MenuItem>("ui_button_lock_on.png", nullptr)};
    looks[Unlocked]->setTag(kUnlockedItemTag);
    looks[Locked]->setTag(kLockedItemTag);
    lockToggle = ui::add(menu, create<MenuItemToggle>(looks, menuCallback()),
                         ui::at(34, content->getHeight() - 34).tag(kLockTag));
}

MenuItem* GameTop_Hero::addPageButton(Menu* pageMenu, const ui::ButtonLook& look, const ui::Place& place,
                                      std::function<void()> onTap) {
    return ui::addButton(pageMenu, look, place, [this, onTap = std::move(onTap)](MenuItem*) {
        // The hero is looked up at the moment of the tap, so an action given as onTap may use
        // *hero() without a check of its own.
        if (isTouchEnabled() && hero()) onTap();
    });
}

gmHeroData* GameTop_Hero::hero() const {
    // Looked up anew at each call and not kept as a pointer, because a hero can be removed while
    // the panel exists. The result is null from then on.
    return GameData::getInstance()->getHero(heroSeq);
}

void GameTop_Hero::setSelectedHero(int seq) {
    heroSeq = seq;
    const gmHeroData* shown = hero();
    // With no record for the number, the pages keep their former contents, while hero() gives null
    // and the page buttons do nothing.
    if (!shown) return;
    showWeapon();
    setContents(TotemPage);
    lockToggle->setSelectedIndex(shown->lock ? Locked : Unlocked);
    titleLabel->setString(tr(Text::HeroPanelTitleOf, tr(shown->heroId)));
}

/// Makes the two pages anew on which the weapon is seen.
void GameTop_Hero::showWeapon() {
    setContents(InfoPage);
    setContents(EnhancePage);
    setEnhanceState(EnhanceKind::Level);
}

void GameTop_Hero::setContents(int page) {
    const gmHeroData* shown = hero();
    if (!shown) return;
    switch (page) {
    case InfoPage:
        // The page is about to be filled from the record, so it is up to date again, and
        // popupCallback has the weapon to compare with later.
        statsChanged = false;
        weaponShown = shown->weapon_id;
        return fillInfoPage(*shown);
    case EnhancePage:
        // Renews the icons of the five kinds, not the box below them, which setEnhanceInfo fills.
        for (int kind = 0; kind < kEnhanceKindCount; ++kind)
            setEnhancePanel(static_cast<EnhanceKind>(kind));
        return;
    case TotemPage: fillTotemSlots(*shown); return fillTotemBonuses();
    }
}

void GameTop_Hero::menuButtonClicked(MenuItem* item) {
    switch (const int tag = item->getTag()) {
    case InfoPage:
    case EnhancePage:
    case TotemPage:
        playSound(Sound::Button);
        setState(tag);
        // buyPendingSteps sets the flag. Doing the work here spares a rebuild after each purchase,
        // and the info page is current before it can be seen again.
        if (statsChanged) setContents(InfoPage);
        return;
    case kLockTag: return toggleLock();
    case kClosed:
        if (hasSelectButtons()) runAction(act::removeSelf());
        return GameTopLayer::menuButtonClicked(item);
    // Any other tag goes to the delegate as a code, so a button added to this menu needs a tag
    // that the delegate understands.
    default: return report(tag);
    }
}

void GameTop_Hero::toggleLock() {
    if (!hero()) return;
    // The toggle has already changed its look when it calls, so the item now selected is the new
    // state.
    hero()->lock = lockToggle->getSelectedItem()->getTag() == kLockedItemTag;
    UserDatabase::getInstance()->saveHeroDataLock(heroSeq);
    setHeroButton();
}

void GameTop_Hero::hideLayer(bool animated) {
    GameTopLayer::hideLayer(animated);
    // Popups opened on this panel would otherwise outlast it, and could still answer for a hero
    // who is no longer shown.
    heroUi::removePopups(this);
}

void GameTop_Hero::popupCallback(int code, int value) {
    // Comes before the check for a hero, so that the panel does not stay deaf when its hero is
    // gone.
    setTouchEnabled(true);
    if (!hero()) return;
    switch (code) {
    case PopupCallbackCode::Closed:
        playSound(Sound::PopupClose);
        // A new job reaches a hero out fighting at the next floor, with its record.
        if (hero()->weapon_id != weaponShown) showWeapon();
        return;
    // The value is the id of the chosen weapon. The number of steps was kept in pendingSteps when
    // the popup opened.
    case HeroPopupCode::WeaponChosen: return buyPendingSteps(value);
    case HeroPopupCode::Renamed:
        if (nameLabel) nameLabel->setString(GameUtil::getHeroName(hero()));
        return;
    case HeroPanelCode::Fired: return fire();
    case HeroPopupCode::EquipTotem:
    case HeroPopupCode::UnequipTotem:
    case HeroPopupCode::Sacrificed: return totemCallback(code, value);
    }
}

void GameTop_Hero::report(int code) {
    // Enhanced comes without a panel, so a delegate that needs the hero has to use its own
    // pointer, as GameBottom_Hero does.
    if (delegate) delegate->GameTopCallback(code, code == HeroPanelCode::Enhanced ? nullptr : this);
}
