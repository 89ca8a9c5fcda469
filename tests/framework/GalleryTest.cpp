// Shows every shared widget in every language. Set DISHCART_SHOTS to a folder to get a screenshot of each.
#include "framework/Dialogs.h"
#include "framework/Effects.h"
#include "framework/GainItemPopup.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "support/ScreenTest.h"
#include "text/common.h"

namespace {

constexpr int kHero = 10050001;

// Gathers the window's parts and the icon, price, gauge and button helpers on one page, so one
// exhibit covers them all.
void showWindow(RecordingLayer* screen) {
    auto* popup = ui::open<CommonPopup>(screen, screen, 1);
    popup->addWindow("popup_heroupgrade.png", Text::Tavern);
    popup->addTabs({Text::Shop, Text::Residents, Text::Ingredients}, 100).select(0);
    Sprite* page = ui::addSprite(popup->mainPopup, "box_hero_weapon_upgrade.png",
                                 ui::at(317, 13).anchor(Anchor::Bottom));

    const int dish = catalog::foods().back().id();
    // The large order for this dish is stored before the row below builds the dish's icon. It goes
    // into the shared game data and stays there for the exhibits that follow.
    GameData::getInstance()->largeOrders = {{.foodId = dish, .isArrived = 1}};
    // One passive skill serves both backgrounds, on and off, in the row below.
    const int passive = catalog::hero(kHero).passives()[0];
    ui::add(page,
            ui::makeRow({GameUtil::getGameIconWithGrade(dish, 4, 1, true),
                         GameUtil::getGameIconWithGrade(ObjectId::StarterDish, 1, 1, true),
                         GameUtil::getGameIconWithGrade(kHero, 2),
                         GameUtil::getGameIconWithGrade(ObjectId::StarterWeapon, 3),
                         GameUtil::getGameIcon(passive, true, 1, IconBackground::SkillOn),
                         GameUtil::getGameIcon(passive, true, 1, IconBackground::SkillOff, true)},
                        8),
            {304, 295});
    GameUtil::addNewMark(ui::addItemSlot(page, ObjectId::Pumpkin, 9999, {64, 190}), 1, {76, 76});
    ui::addPrice(page, MoneyType::Gold, 12480, ui::brown(22), {200, 205});
    ui::addStars(page, 4, 26, {200, 165});
    ui::addGauge(page, "ui_hp_base.png", "ui_hp_bar.png", 60, {350, 205});
    ui::add(page, GameUtil::getIngredientCntLabel(ObjectId::BasicIngredient, 1, 1, 18), {350, 165})
        ->setColor(Colors::Brown);
    popup->addSlider(page, "ui_hp_bar.png", "gauge_material_button.png", 76, {500, 190})->setPercent(50);
    popup->addMenuButton(GameUtil::getSortingButtonSprite(), 1, {90, 70});
    GameUtil::setHeroSortingButtonLabel(
        popup->addMenuButton(GameUtil::getSortingHeroButtonSprite(), 2, {250, 70}));
    popup->addMenuButton(GameUtil::getButtonSprite("button_make.png", Text::CollectAll), 3, {480, 70});
}

// Places the title, the tooltip and the transient effects apart from each other, so that they can
// all be seen in one picture.
void showEffects(RecordingLayer* screen) {
    ui::addSprite(screen, GameUtil::getTitleSpriteName(), {320, 920});
    // Taking the last catalog entry keeps the exhibit free of a fixed id that the data might drop.
    const int ingredient = catalog::ingredients().back().id();
    ShortInfoPopup* tooltip = screen->addTooltip(screen, {}, {});
    // The tooltip is created empty, so its contents and place are set before it is shown.
    tooltip->setContents(ingredient);
    tooltip->setGainWorld(ingredient);
    tooltip->setPosition({480, 580});
    tooltip->show();
    // The kinds 0 to 4 stand side by side, from x = 70 to 70 + 120 * 4 = 550.
    for (int kind = 0; kind < 5; ++kind)
        ui::add(screen, create<ActionNumber>(), {70 + 120 * kind, 420})
            ->startAction(NumberKind{kind}, 0, 128);
    ui::addGain(screen, GainKind::Gem, 30, {100, 600});
    ui::addGain(screen, GainKind::PremiumContract, 1, {220, 600});
    ui::addItemGain(screen, ingredient, 3, {400, 300});
    auto* bar = ui::add(screen, create<HpBar>(), {540, 300});
    bar->setHpBarType(HpBarType::Monster);
    bar->setHpBarPer(70);
    auto* loot = ui::add(screen, create<GainItemPopup>());
    loot->addItem(ingredient, 12);
    loot->addItem(ObjectId::Pumpkin, 3);
}

// Starts a real talk and then overrides its speaker and text. The line is set to appear whole,
// because the typewriter would otherwise leave only part of it to be measured.
void showSpeaker(RecordingLayer* screen, int speaker) {
    DialogueLayer* talk = ui::startTalk({screen, 1}, 4);
    talk->setNpc(speaker);
    talk->setString(tr(catalog::talks(4).front().text()), 0, true);
}

// Each entry pairs the name used in the screenshot's file with the function that fills the screen.
// These are plain function pointers, so a lambda here cannot capture and must take everything from
// the screen it is given. A new entry is picked up for every language by the loop below.
const std::pair<const char*, void (*)(RecordingLayer*)> kExhibits[] = {
    {"window", showWindow},
    {"effects", showEffects},
    {"notice",
     [](RecordingLayer* s) {
         ui::showNotice({s, 1}, Text::UpdateRequired, ConfirmPopupType::ForcedUpdate);
     }},
    {"connection",
     [](RecordingLayer* s) {
         ui::showNotice({s, 1}, Text::ConnectionLost, ConfirmPopupType::NoConnection);
     }},
    {"pay",
     [](RecordingLayer* s) {
         ui::askToPay({s, 1}, tr(Text::BuyQuestion, tr(Text::FeverPack)), {MoneyType::Gem, 34000}, 1);
     }},
    {"message",
     [](RecordingLayer* s) {
         InfomationPopup* dialog = ui::openDialog({s, 1});
         dialog->setText(Text::ProgressResetTitle, Text::NoVideo);
         dialog->setExitButtonXButton();
     }},
    {"sort-heroes", [](RecordingLayer* s) { ui::open<HeroSortingPopup>(s, s, 1); }},
    {"sort-recipes", [](RecordingLayer* s) { ui::open<RecipeSortingPopup>(s, s, 1); }},
    {"sort-lots", [](RecordingLayer* s) { ui::open<BuildingSortingPopup>(s, s, 1); }},
    {"spotlight",
     [](RecordingLayer* s) {
         // The comma runs the window first; the spotlight then goes over it with order 2 against
         // the window's 1.
         showWindow(s), ui::spotlight({s, 2}, {480, 400}, 1);
     }},
    {"talk-owner", [](RecordingLayer* s) { showSpeaker(s, talkSpeaker::Owner); }},
    {"talk-chef", [](RecordingLayer* s) { showSpeaker(s, talkSpeaker::Chef); }},
    {"talk-adventurer", [](RecordingLayer* s) { showSpeaker(s, talkSpeaker::Adventurer); }},
    {"talk-merchant", [](RecordingLayer* s) { showSpeaker(s, talkSpeaker::Merchant); }},
    {"talk-villager", [](RecordingLayer* s) { showSpeaker(s, ObjectId::FirstVisitor); }},
    {"reveal-dish",
     [](RecordingLayer* s) {
         ui::reveal({s, 1}, {ObjectId::StarterDish});
     }},
    {"reveal-hero",
     [](RecordingLayer* s) {
         ui::reveal({s, 1}, {10050094});
     }},
    {"reveal-truck",
     [](RecordingLayer* s) {
         ui::reveal({s, 1}, {10210002});
     }},
};

using GalleryTest = ScreenTest;

// Builds each exhibit in each language, measures the visible labels and finally asks whether
// anything was reported missing on the way.
TEST_F(GalleryTest, EveryWidgetHasItsContentAndLegibleWordsInEveryLanguage) {
    // Reports made before this case are kept for comparison, so only what the exhibits add can
    // fail it.
    const std::vector<std::string> missingBefore = missingReports();
    // Null when the variable is unset; the checks then run without writing screenshots.
    const char* folder = std::getenv("DISHCART_SHOTS");
    // The plain backdrop has order -1, which keeps it behind the screen and leaves the exhibits
    // uncovered.
    scene->addChild(create<LayerColor>(Color{140, 190, 170}), -1);

    for (int language = 0; language < languageType::Count; ++language) {
        // Widgets fetch their words while being built, so the switch has to come before show.
        TextData::getInstance()->setCurrentLang(language);
        for (const auto& [name, show] : kExhibits) {
            show(screen);
            // Lets animations and timed effects get under way before anything is measured or
            // pictured. It stays well below the second for which a reveal holds its first thing.
            hands::wait(0.45);
            for (Node* node : hands::visibleNodes())
                if (const auto* label = dynamic_cast<Label*>(node)) {
                    // The displayed size is the one left after shrinking to fit, so a translation
                    // too long for its place fails here once it is pressed below 13. The message
                    // quotes the text.
                    EXPECT_GE(label->getDisplayedFontSize(), 13) << label->getString();
                }
            // The file is named after the language's column and the exhibit, so the pictures do
            // not overwrite one another.
            if (folder)
                hands::screenshot(formatText("%s/%s-%s.png", folder, TextData::getColumn(language), name));
            // Emptying the screen keeps one exhibit from being measured again or pictured together
            // with the next.
            screen->removeAllChildren();
        }
    }
    // Compared once at the end, so a difference does not say which exhibit or language caused it;
    // the list itself has to show that.
    EXPECT_EQ(missingReports(), missingBefore);
}

} // namespace
