/*
 * Drives the hero, inventory, sale, collection and recruiting screens by taps or direct callbacks,
 * and checks what they show, change and report. A popup is opened on a parent with a delegate,
 * often the recording `screen` for both, while panels and tabs report to the fixture or to a
 * RecordingRestaurant. Much of what is pinned is order: some screens report before they are
 * dismissed and others only after they are removed, and callers depend on which. `hands::step()`
 * lets a frame pass, so it stands wherever a screen is built, moved or removed by the next frame.
 * Tests that go through several cases empty the screen between them, so that searches by picture
 * or label find only the current one.
 */
#include "framework/Formatting.h"
#include "framework/HightlightLayer.h"
#include "framework/InfomationPopup.h"
#include "heroes/BookDetailPopup.h"
#include "heroes/CollectionBook.h"
#include "heroes/GameBottom_Hero.h"
#include "heroes/GameBottom_Inven.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/GameTop_Inven.h"
#include "heroes/GameTop_Inven_TargetSelect.h"
#include "heroes/HeroAddPopup.h"
#include "heroes/HeroNicknamePopup.h"
#include "heroes/HeroSelectPopup.h"
#include "heroes/SaleRules.h"
#include "heroes/SellPopup.h"
#include "heroes/TotemDetailPopup.h"
#include "heroes/TotemSelectPopup.h"
#include "heroes/UpgradeSelectPopup.h"
#include "heroes/WeaponChangePopup.h"
#include "heroes/WeaponTreePopup.h"
#include "restaurant/RestaurantCodes.h"
#include "state/Catalog.h"
#include "state/StateUtil.h"
#include "state/TextData.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"
#include "text/hero_screens.h"

namespace {

/// What a bottom tab tells the restaurant.
struct RecordingRestaurant : GameBottomDelegate {
    // Keeps the code and drops the second argument.
    void GameBottomCallback(int type, int) override { codes.push_back(type); }
    std::vector<int> codes;
};

// The fixture is itself the delegate of the panels that it opens, so their codes end up in
// `panelCodes`.
class HeroScreensTest : public ScreenTest, public GameTopDelegate {
protected:
    // Gives the player one hero, which the tests reach as number 1.
    HeroScreensTest() { game->addHero(RecruitKind::Normal); }

    void GameTopCallback(int code, Node*) override { panelCodes.push_back(code); }

    GameTop_Hero* openPanel(int seq) {
        auto* panel = ui::add(screen, create<GameTop_Hero>());
        panel->delegate = this;
        panel->showLayer(true, 0);
        panel->setSelectedHero(seq);
        hands::step(); // it comes down on the next frame
        return panel;
    }

    // Taps the last match, which differs from `hands::findPictures(...).front()` when several are
    // shown. A failed assertion here only leaves this helper; the test goes on.
    static void tapPicture(const std::string& picture) {
        const auto found = hands::findPictures(picture);
        ASSERT_FALSE(found.empty()) << picture;
        hands::tap(found.back());
    }

    // Returns the first visible node of the type, or null, so it also serves to check that a popup
    // is not up.
    template <class T>
    static T* shown() {
        for (Node* node : hands::visibleNodes())
            if (auto* found = dynamic_cast<T*>(node)) return found;
        return nullptr;
    }

    /// The items tab, shown, with an entry's panel up.
    GameBottom_Inven* openItemsTab(GameBottomDelegate& restaurant) {
        // The tab keeps a pointer to the restaurant, so the restaurant has to be declared before
        // the tab is opened and must live as long as the tab is used.
        auto* tab = create<GameBottom_Inven>();
        screen->addChild(tab);
        tab->delegate = &restaurant;
        tab->showLayer();
        tab->setTopLayerShow(true);
        return tab;
    }

    // Sets a purse by adding the difference to what is in it, which may be negative.
    void setMoney(MoneyType type, int64_t amount) {
        inventory->addMoney(type, amount - inventory->getUserMoney(type));
    }

    UserInventory* inventory = UserInventory::getInstance();
    std::vector<int> panelCodes;
};

TEST_F(HeroScreensTest, TheLessonDrawsTwoHeroesAndLeavesTheTavern) {
    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::FirstRecruit);
    const size_t before = game->heroes.size();
    ui::open<HeroAddPopup>(screen, screen, 10)->checkTutorial();
    // Plays the lesson as a player would: it taps the spotlight where there is one and a neutral
    // point otherwise. It ends with the first report, and at the latest after 200 rounds, so a
    // lesson that gets stuck fails instead of hanging.
    for (int i = 0; i < 200 && screen->reports.empty(); ++i) {
        hands::wait(0.3);
        const auto* spotlight = shown<HightlightLayer>();
        hands::tap(spotlight ? spotlight->getTargetPos() : Vec2{320, 200});
    }
    EXPECT_EQ(screen->reports, (Reports{{PopupCallbackCode::Closed, 0}}));
    EXPECT_EQ(game->getTutoStep(), TutorialStep::FormParty);
    // Asserted before `back()` is used: two heroes came, and the second has at least four stars.
    ASSERT_EQ(game->heroes.size(), before + 2);
    EXPECT_GE(game->heroes.back().grade, 4);
    EXPECT_EQ(game->getHeroCouponCnt(HeroCoupon::Normal), 0);
    EXPECT_EQ(game->getHeroCouponCnt(HeroCoupon::Premium), 0);
}

TEST_F(HeroScreensTest, ASpotlightStaysUntilItIsAnswered) {
    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::SecondRecruit);
    auto* tavern = ui::open<HeroAddPopup>(screen, screen, 10);
    tavern->checkTutorial();
    hands::step();
    // Neither the end of a talk nor an unknown code may take the spotlight away. The cast to int
    // gives both list elements one type, which the loop needs.
    for (int code : {int{PopupCallbackCode::TalkFinished}, 999})
        tavern->popupCallback(code, 0);
    hands::step();
    EXPECT_TRUE(shown<HightlightLayer>());
}

TEST_F(HeroScreensTest, ContractsAreDrawnOnlyWhileTheyCanBePaid) {
    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::FirstCooking);
    // Exactly one coupon and the gems for exactly one contract, so each of the two can be paid
    // once.
    game->addHeroCoupon(HeroCoupon::FiveStar, 1);
    setMoney(MoneyType::Gem, recruitRules::kGemPrice);
    const size_t before = game->heroes.size();
    auto* tavern = ui::open<HeroAddPopup>(screen, screen, 10);
    for (const char* contract : {"icon_contract04.png", "icon_contract05.png"}) {
        tapPicture(contract);
        tapText("Recruit");
        // The tavern takes no touches while it shows the draw. Without this wait the second tap
        // would be lost, and would prove nothing about the payment.
        ASSERT_TRUE(hands::waitUntil([&] { return tavern->isTouchEnabled(); }, 10));
        // The second try has nothing left to pay with. Two heroes in all, not four, show that it
        // was refused.
        tapText("Recruit");
    }
    EXPECT_EQ(game->heroes.size(), before + 2);
    EXPECT_EQ(game->heroes.back().grade, 5);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 0);
    EXPECT_TRUE(hands::findPictures("icon_contract05.png").empty());
    // Only the draw paid with gems is reported, and only once.
    EXPECT_EQ(screen->reports, (Reports{{HeroPopupCode::RecruitedWithGems, 0}}));
}

TEST_F(HeroScreensTest, TheFreeContractCountsDownUnderItsTag) {
    constexpr int kWaitTag = 110;
    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::Finished);
    // The five seconds make the wait of six cross the full hour, so that hours, minutes and
    // seconds all have to change: 02:00:05 becomes 01:59:59.
    game->startTimer(TimerId::FreeRecruit, 2 * kHourMs + 5 * kSecondMs);
    ui::open<HeroAddPopup>(screen, screen, 10);
    tapPicture("icon_contract03.png");
    Label* wait = hands::findLabel("02:00:05");
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->getTag(), kWaitTag);
    hands::wait(6);
    // Read from the label found before the wait, so the countdown rewrites its label and doesn't
    // replace it.
    EXPECT_EQ(wait->getString(), "01:59:59");
}

TEST_F(HeroScreensTest, MoneyThatWentMeanwhileBuysNothing) {
    // 324 is the price of ten steps on the starter weapon, so the button for ten can just be used.
    setMoney(MoneyType::Gold, 324);
    openPanel(1);
    tapText("Upgrade");
    hands::tap(hands::findPictures("icon_hero_beefup.png").front());
    tapPicture("button_hero_beefup_ten.png");
    // One gold goes while the choice of weapon is open. The confirmation must look at the purse
    // again, and the page then no longer offers the ten.
    setMoney(MoneyType::Gold, 323);
    tapText("Choose");
    hands::step();
    EXPECT_TRUE(hands::findPictures("button_hero_beefup_ten.png").empty());

    // Here the button for one step is still shown from before, but the money behind it has gone.
    // The tap must leave the purse and the weapon as they are.
    setMoney(MoneyType::Gold, 13);
    tapPicture("button_hero_beefup_one.png");
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gold), 13);
    EXPECT_EQ(game->getHero(1)->weapon_id, ObjectId::StarterWeapon);
    EXPECT_EQ(game->getHero(1)->weapon_lv, 0);
    EXPECT_TRUE(panelCodes.empty());
}

TEST_F(HeroScreensTest, ALockedHeroCannotBeFired) {
    setMoney(MoneyType::Medal, 0);
    openPanel(game->addHero(RecruitKind::Normal, 3));
    // The picture shows the present state: tapping the open lock closes it. The button below then
    // reads "Locked" and brings up no question.
    tapPicture("ui_button_lock_off.png");
    tapText("Locked");
    EXPECT_FALSE(hands::findLabel("You're Fired!"));
    tapPicture("ui_button_lock_on.png");
    tapText("Fire");
    tapText("You're Fired!");
    // The 45 medals come only after the lock was opened again and the question answered.
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Medal), 45);
    EXPECT_EQ(panelCodes, std::vector{HeroPanelCode::Fired});
}

TEST_F(HeroScreensTest, ANewJobAndANewTotemAreNotReportedAsAnUpgrade) {
    // Just the price of one job change.
    setMoney(MoneyType::Gem, 50);
    game->getHero(1)->weapon_id = 10020002;
    inventory->addTotem(10170001);
    openPanel(1);
    // Opens the tree, picks a weapon that is not the current one, and confirms the change.
    for (const char* picture :
         {"button_herojob_change.png", "icon_bg_skillselect_off.png", "button_job_change.png"})
        tapPicture(picture);
    hands::back();
    hands::step();
    EXPECT_EQ(game->getHero(1)->weapon_id, 10020021);

    tapText("Totems");
    tapPicture("icon_normal.png");
    // Taps the totem in the picker by position; it is the only one held.
    hands::tap(Vec2{110, 568});
    tapText("Equip");
    EXPECT_EQ(inventory->getTotemCntUserSeq(1, totemTarget::Hero), 1);
    // Neither of the two changes may reach the delegate as a code, which would be taken for an
    // upgrade.
    EXPECT_TRUE(panelCodes.empty());
}

TEST_F(HeroScreensTest, TheBookTurnsOnlyToItsFourTabs) {
    auto* book = ui::open<CollectionBook>(screen, screen, 2);
    hands::step();
    // The tabs have the tags 100 to 103. Both neighbours, 99 and 104, are tried because a border
    // that is off by one would let them through.
    for (int tag : {-1, 1, 99, 104})
        EXPECT_EQ(press(book, tag), Lines{}) << tag;
    EXPECT_EQ(press(book, 103), Lines{"sound eff_button_click.mp3"});
}

TEST_F(HeroScreensTest, ANewEntryPaysItsRewardOnceAndThenShowsItsCard) {
    constexpr int kEgg = 10000102;
    inventory->addItem(kEgg, 1);
    setMoney(MoneyType::Gem, 0);
    ui::open<CollectionBook>(screen, screen, 2);
    // The badge lies over the whole box, so a tap anywhere on it collects.
    tapText("Egg");
    EXPECT_FALSE(game->isExistNewItem(kEgg));
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 5);
    EXPECT_FALSE(shown<BookDetailPopup>());
    EXPECT_EQ(screen->reports.back(), (RecordingLayer::Report{HeroPopupCode::BookRewardTaken, 0}));
    // The first tap took the reward of 5 gems and opened nothing. With the entry no longer new,
    // the same tap pays nothing and opens the card.
    tapText("Egg");
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 5);
    EXPECT_TRUE(shown<BookDetailPopup>());

    // Closes the card first, so that the record holds only the closing of the book.
    hands::tap(Vec2{320, 100});
    StepRecorder rec;
    hands::back();
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"popupCallback 0 0", "dismiss CollectionBook", "remove CollectionBook"}));
}

TEST_F(HeroScreensTest, APickerTakesTheIconNearestTheTapEvenBesideItsFrame) {
    constexpr int kHeroTotem = 10170003; // Three stars.
    inventory->addTotem(kHeroTotem);
    inventory->addTotem(kHeroTotem);
    ui::open<TotemSelectPopup>(screen, screen, 2)->setTarget(totemTarget::Hero);
    hands::step();
    const auto frames = hands::findPictures("icongrade_bg_3.png");
    ASSERT_EQ(frames.size(), 2u);
    const Sprite* first = frames[0];
    // In the gap between the two frames, 46 points right of the first one's middle.
    const Vec2 middle = first->convertToWorldSpace(first->getContentSize().center());
    // Makes sure that the tap really falls outside the frame. Otherwise the test would pass
    // without the search for the nearest icon.
    ASSERT_FALSE(first->containsWorldPoint(middle + Vec2{46, 0}));
    hands::tap(middle + Vec2{46, 0});
    EXPECT_TRUE(shown<TotemDetailPopup>());
}

TEST_F(HeroScreensTest, TheBooksCardNamesTheFloorInEachLanguagesOrder) {
    constexpr int kEgg = 10000102; // Found on the first floor of the first map.
    const struct {
        int language;
        const char* place;
    } cases[] = {{languageType::English, "Clover Meadow F 1"},
                 {languageType::Japanese, "クローバー草原 1 階"}};
    // The language is set before the card is opened, because the card takes its texts while it is
    // filled.
    for (const auto& [language, place] : cases) {
        TextData::getInstance()->setCurrentLang(language);
        ui::open<BookDetailPopup>(screen, screen, 2)->setItem(kEgg);
        hands::step();
        EXPECT_TRUE(hands::findLabel(place)) << place;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, AHerosCardDrawsNothingAboveItsSheetButTheHero) {
    auto* card = ui::open<BookDetailPopup>(screen, screen, 2);
    card->setItem(10050033); // Three stars and two skills.
    hands::step();
    // Five places for stars are always drawn as shadows, and three of them are lit for this hero.
    // The one closed frame goes with a hero that has two skills.
    EXPECT_EQ(hands::findPictures("rare_star_shadow.png").size(), 5u);
    EXPECT_EQ(hands::findPictures("rare_star.png").size(), 3u);
    EXPECT_EQ(hands::findPictures("icon_skill_bg_close.png").size(), 1u);
    // The box of a child is given in the space of its parent, so its top can be compared with the
    // height of the sheet. Only plain sprites are held to this, which leaves the figure of the
    // hero out.
    for (Node* child : card->mainPopup->getChildren()) {
        if (dynamic_cast<Sprite*>(child)) {
            EXPECT_LE(child->getBoundingBox().maxY(), card->mainPopup->getHeight())
                << hands::className(*child);
        }
    }
}

TEST_F(HeroScreensTest, TheBulkSaleOffersOnlyWhatItsKindSells) {
    constexpr int kHeroTotem = 10170003;
    // 48 totems, 12 of them worn: the grid is as tall as all 48 would need, and shows the 36 free ones.
    for (int i = 0; i < 48; ++i) {
        const int seq = inventory->addTotem(kHeroTotem);
        if (i % 4 == 0) inventory->getInvenTotem(seq)->heroSeq = 1;
    }
    // The one hero is that of the fixture. Type 7 is no known kind: its grid stays empty at 766,
    // the same height as with a single cell, and there is no button to sell.
    const struct {
        int type;
        int cells;
        float height; ///< Of the grid's content.
        bool sells;
    } cases[] = {{SellType::Totems, 36, 830, true}, {SellType::Heroes, 1, 766, true}, {7, 0, 766, false}};
    for (const auto& [type, cells, height, sells] : cases) {
        auto* sale = ui::open<SellPopup>(screen, screen, 4);
        sale->setSellType(type);
        hands::step();
        const auto* grid = [&]() -> const ScrollLayer* {
            for (Node* node : hands::visibleNodes())
                if (auto* list = dynamic_cast<ScrollLayer*>(node)) return list;
            return nullptr;
        }();
        ASSERT_TRUE(grid) << type;
        EXPECT_EQ(grid->contentLayer->getChildrenCount(), cells) << type;
        EXPECT_EQ(grid->contentLayer->getHeight(), height) << type;
        EXPECT_EQ(!hands::findPictures("button_herosell.png").empty(), sells) << type;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, TheBulkSaleAsksOnlyFromItsSellButton) {
    inventory->addTotem(10170003);
    auto* sale = ui::open<SellPopup>(screen, screen, 4);
    sale->setSellType(SellType::Totems);
    hands::step();
    const ScrollLayer* grid = nullptr;
    // Searches the sale's own nodes, so a list elsewhere on the screen can't be taken for its
    // grid.
    sale->walk([&](Node& node) {
        if (auto* list = dynamic_cast<ScrollLayer*>(&node)) grid = list;
    });
    ASSERT_TRUE(grid);
    // Picks the totem, so that the sell button has something to ask about. The foreign tags are
    // tried in the same state, and therefore aren't refused merely because nothing is picked.
    hands::tap(grid->contentLayer->getChildren().at(0));
    for (int tag : {1, 7, 9001}) {
        EXPECT_EQ(press(sale, tag), Lines{}) << tag;
        EXPECT_TRUE(sale->isTouchEnabled()) << tag;
    }
    press(sale, HeroPopupCode::Sold);
    EXPECT_FALSE(sale->isTouchEnabled()) << "the question is up";
}

TEST_F(HeroScreensTest, TheBulkSaleReportsItsClosingBeforeItGoes) {
    ui::open<SellPopup>(screen, screen, 4)->setSellType(SellType::Totems);
    hands::step();
    StepRecorder rec;
    // The back key must leave the sale open: the close button still has to be there for the next
    // tap, and the record shows one closing only.
    hands::back();
    tapPicture("button_close.png");
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"popupCallback 9003 0", "dismiss SellPopup", "remove SellPopup"}));
}

TEST_F(HeroScreensTest, ANicknameIsKeptOnTheDeviceAndReportedBeforeThePopupGoes) {
    ui::open<HeroNicknamePopup>(screen, screen, 2)->setHero(game->getHero(1));
    hands::step();
    tapText("OK");
    // An empty name is not accepted, and the popup stays.
    EXPECT_TRUE(shown<HeroNicknamePopup>()); // Nothing typed.
    ASSERT_TRUE(hands::type("Rex the 2nd"));
    StepRecorder rec;
    tapText("OK");
    EXPECT_EQ(Settings::getInstance()->getString("heronick1"), "Rex the 2nd");
    // All kinds of steps are listed here, and no write to the database is among them: the name
    // goes to the settings of the device, under a key that ends in the number of the hero.
    EXPECT_EQ(rec.lines(),
              (Lines{"popupCallback 900 0", "dismiss HeroNicknamePopup", "remove HeroNicknamePopup"}));
}

TEST_F(HeroScreensTest, ANewNicknameRenamesTheHeroOnItsPageAndRebuildsNothingElse) {
    GameTop_Hero* panel = openPanel(1);
    // The handle turns false when its label is freed, which is how a rebuilt page would be
    // noticed.
    const Handle<Label> name = hands::findLabel(GameUtil::getHeroName(game->getHero(1)));
    ASSERT_TRUE(name);
    // The panel is only told that a name changed, not which, so the name has to be in the settings
    // before the callback.
    Settings::getInstance()->setString(GameUtil::getHeroNicknameKey(1), "Rex");
    panel->popupCallback(HeroPopupCode::Renamed, 0);
    ASSERT_TRUE(name && name->getParent()); // the page was not made anew
    EXPECT_EQ(name->getString(), "Rex");
}

TEST_F(HeroScreensTest, AWearerPickerClosesInTheOrderOfItsKind) {
    // For a hero's totem the picker is gone before its opener hears of it; for a chef's totem the
    // opener hears first. The two orders must not be made alike.
    const struct {
        int type;
        Lines steps;
    } cases[] = {
        {totemTarget::Hero,
         {"dismiss GameTop_Inven_TargetSelect", "remove GameTop_Inven_TargetSelect", "popupCallback 0 0"}},
        {totemTarget::Chef,
         {"popupCallback 0 0", "dismiss GameTop_Inven_TargetSelect", "remove GameTop_Inven_TargetSelect"}},
    };
    for (const auto& [type, steps] : cases) {
        ui::open<GameTop_Inven_TargetSelect>(screen, screen, 2)->setScrollType(type);
        hands::step();
        StepRecorder rec;
        hands::tap(Vec2{320, 1100}); // Above the frame.
        hands::step();
        EXPECT_EQ(rec.lines(StepRecorder::Popup), steps) << type;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, TheWeaponChoiceIsGoneBeforeItTellsWhatWasChosen) {
    // Tag 101 reports the second of the two weapons given to `setItem()`, once the popup is
    // removed. Tag 102 closes it and reports nothing.
    const struct {
        int tag;
        Lines steps;
    } cases[] = {
        {101, {"dismiss UpgradeSelectPopup", "remove UpgradeSelectPopup", "popupCallback 1 10020024"}},
        {102, {"dismiss UpgradeSelectPopup", "remove UpgradeSelectPopup"}},
    };
    for (const auto& [tag, steps] : cases) {
        auto* choice = ui::open<UpgradeSelectPopup>(screen, screen, 3);
        choice->resultCode = HeroPopupCode::WeaponChosen;
        choice->setItem(10020011, 10020024);
        auto* item = create<MenuItem>("button_close.png", nullptr);
        item->setTag(tag);
        StepRecorder rec;
        choice->menuButtonClicked(item);
        // The removal and the report are complete only after a frame has passed.
        hands::step();
        EXPECT_EQ(rec.lines(StepRecorder::Popup), steps) << tag;
    }
}

TEST_F(HeroScreensTest, APanelWithASelectButtonLeavesWhenClosed) {
    // With a select button the panel was opened to pick a hero, so the back key takes it off the
    // screen altogether and reports that it closed.
    openPanel(1)->addSelectButton(100);
    hands::back();
    hands::step();
    EXPECT_FALSE(shown<GameTop_Hero>());
    EXPECT_EQ(panelCodes, std::vector{HeroPanelCode::Closed});
}

TEST_F(HeroScreensTest, ATapOnThePriceBarTicksNoHiddenHero) {
    // Enough heroes to run the list on beneath the price bar. A tap on the bar must not reach a
    // cell hidden behind it.
    for (int i = 0; i < 60; ++i)
        game->addHero(RecruitKind::Normal);
    ui::open<SellPopup>(screen, screen, 4)->setSellType(SellType::Heroes);
    tapPicture("txtbox_herolist_price.png");
    EXPECT_TRUE(hands::findPictures("icon_check_s.png").empty());
}

TEST_F(HeroScreensTest, TheTreeOffersTheOtherWeaponsOfTheTierFromItsFirstEnd) {
    // The four weapons cover both ends of the range: none offered, a few, and seven.
    const struct {
        int weapon;
        int choices;
    } cases[] = {{10020001, 0}, {10020023, 3}, {10020038, 7}, {10020020, 0}};
    for (const auto& [weapon, choices] : cases) {
        game->getHero(1)->weapon_id = weapon;
        ui::open<WeaponTreePopup>(screen, screen, 2)->setHero(game->getHero(1));
        hands::step();
        const ScrollLayer* tree = nullptr;
        for (Node* node : hands::visibleNodes())
            if (auto* list = dynamic_cast<ScrollLayer*>(node)) tree = list;
        ASSERT_TRUE(tree);
        // The tree opens unscrolled even for a weapon far along it.
        EXPECT_EQ(tree->getScrollOffset(), 0) << weapon;
        int offered = 0;
        // An offered weapon carries a tag above 0. The others are drawn in the same content, so
        // counting the children would count them too.
        for (const Node* weaponIcon : tree->contentLayer->getChildren())
            offered += weaponIcon->getTag() > 0;
        EXPECT_EQ(offered, choices) << weapon;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, EachTabStripWritesItsCaptionsAtItsOwnSize) {
    // Declared as the common base so that one variable can hold both tabs.
    GameBottomLayer* tab = create<GameBottom_Hero>();
    ASSERT_TRUE(tab);
    screen->addChild(tab);
    ASSERT_TRUE(hands::findLabel("Heroes"));
    EXPECT_EQ(hands::findLabel("Heroes")->getFontSize(), 24);
    screen->removeAllChildren();
    // Assigns and checks in one step; the first tab was removed with the children of the screen.
    ASSERT_TRUE(tab = create<GameBottom_Inven>());
    screen->addChild(tab);
    ASSERT_TRUE(hands::findLabel("Ingredients"));
    EXPECT_EQ(hands::findLabel("Ingredients")->getFontSize(), 20);
}

TEST_F(HeroScreensTest, TheSacrificeListAnswersOnlyItsDialogsCodes) {
    GameTop_Hero* panel = openPanel(1);
    auto* list = ui::open<HeroSelectPopup>(panel, panel, 0);
    list->setHero(1);
    // The state while a dialog is up: both the list and the panel behind it are locked. The
    // foreign code 305 must leave them so, and only Closed unlocks both.
    list->setTouchEnabled(false);
    panel->setTouchEnabled(false);
    StepRecorder rec;
    list->popupCallback(305, 1);
    EXPECT_FALSE(list->isTouchEnabled() || panel->isTouchEnabled());
    list->popupCallback(PopupCallbackCode::Closed, 0);
    EXPECT_TRUE(list->isTouchEnabled() && panel->isTouchEnabled());
    EXPECT_EQ(rec.lines(), Lines{"sound eff_popup_close.mp3"});
}

TEST_F(HeroScreensTest, TheHeroTabReportsOnlyItsThreeButtons) {
    RecordingRestaurant restaurant;
    auto* tab = create<GameBottom_Hero>();
    screen->addChild(tab);
    tab->delegate = &restaurant;
    // The tag of the button is passed on unchanged as the code. The last two tags belong to no
    // button of this tab and must not be reported.
    for (int tag :
         {GameBottomCode::Closed, GameBottomCode::OpenHeroSort, GameBottomCode::OpenHeroSale, 6, 100}) {
        auto* item = create<MenuItem>("button_close.png", nullptr);
        item->setTag(tag);
        tab->menuButtonClicked(item);
    }
    EXPECT_EQ(restaurant.codes, (std::vector{GameBottomCode::Closed, GameBottomCode::OpenHeroSort,
                                             GameBottomCode::OpenHeroSale}));
}

TEST_F(HeroScreensTest, TheItemsTabAnswersOnlyItsOwnCodes) {
    RecordingRestaurant restaurant;
    GameBottom_Inven* tab = openItemsTab(restaurant);
    // A code from the panel and a tag from the menu, both foreign to the tab. The panel must stay
    // up and the restaurant hear nothing.
    tab->GameTopCallback(404, nullptr);
    auto* item = create<MenuItem>("button_close.png", nullptr);
    item->setTag(104);
    tab->menuButtonClicked(item);
    EXPECT_TRUE(tab->topLayerShown);
    EXPECT_TRUE(restaurant.codes.empty());
    tab->GameTopCallback(InvenPanelCode::FeverTicketUsed, nullptr);
    EXPECT_FALSE(tab->topLayerShown);
    EXPECT_EQ(restaurant.codes, std::vector{GameBottomCode::FeverTicketUsed});
}

TEST_F(HeroScreensTest, ACardTakesTheGemsAndReportsBeforeItGoes) {
    const int totem = inventory->addTotem(10170001);
    auto* card = ui::open<TotemDetailPopup>(screen, screen, 2);
    card->setItem(totem);
    card->addButton(HeroPopupCode::UnequipTotem);
    // Just the price of taking a totem off. It is set before the recorder starts, so the record
    // begins with the payment.
    setMoney(MoneyType::Gem, 5);
    StepRecorder rec;
    tapText("Take off");
    EXPECT_EQ(rec.lines(),
              (Lines{"money gm -5 spend", "sound eff_coin.mp3", "popupCallback 601 " + std::to_string(totem),
                     "dismiss TotemDetailPopup", "remove TotemDetailPopup"}));
}

TEST_F(HeroScreensTest, TheSlotsAreLaidOnAWiderContentWithTheAddButtonAfterThem) {
    // Twenty is the most: 19 slots and the add button fill as many places as 20 slots without it,
    // hence the same height of 710.
    const struct {
        int slots;
        float height;
        bool canAdd;
    } cases[] = {{3, 328, true}, {19, 710, true}, {20, 710, false}};
    for (const auto& [slots, height, canAdd] : cases) {
        game->getHero(1)->invenCnt = slots;
        openPanel(1);
        tapText("Totems");
        const auto empty = hands::findPictures("icon_normal.png");
        ASSERT_FALSE(empty.empty()) << slots;
        const Node* content = empty.back()->getParent();
        EXPECT_EQ(content->getContentSize(), (Size{340, height})) << slots;
        EXPECT_EQ(content->getChildByTag(99999) != nullptr, canAdd) << slots;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, AButtonAtItsCapShowsMaxOnItsOffPicture) {
    // The word is "MAX" in both languages, so it must not depend on the translation. English is
    // set again after the loop for the tests that follow.
    for (int language : {languageType::English, languageType::German}) {
        TextData::getInstance()->setCurrentLang(language);
        game->getHero(1)->lv = 999;
        openPanel(1)->setState(GameTop_Hero::EnhancePage);
        int maxWords = 0;
        for (Node* node : hands::visibleNodes())
            if (auto* label = dynamic_cast<Label*>(node)) maxWords += label->getString() == "MAX";
        // One for each of the two level buttons, which both stop at level 999.
        EXPECT_EQ(maxWords, 2) << language;
        EXPECT_EQ(hands::findPictures("button_hero_beefup_off.png").size(), 2u) << language;
        screen->removeAllChildren();
    }
    TextData::getInstance()->setCurrentLang(languageType::English);
}

TEST_F(HeroScreensTest, TheItemsTabTellsOfMoneyOnlyWhenATotemGoes) {
    // Sold goods and a totem that is gone both tell the restaurant of changed money, while a used
    // ticket has a code of its own. Only sold goods leave the panel up.
    const struct {
        int code;
        std::vector<int> told;
        bool panelStays;
    } cases[] = {
        {InvenPanelCode::GoodsSold, {GameBottomCode::MoneyChanged}, true},
        {InvenPanelCode::TotemGone, {GameBottomCode::MoneyChanged}, false},
        {InvenPanelCode::FeverTicketUsed, {GameBottomCode::FeverTicketUsed}, false},
    };
    for (const auto& [code, told, panelStays] : cases) {
        RecordingRestaurant restaurant;
        GameBottom_Inven* tab = openItemsTab(restaurant);
        tab->GameTopCallback(code, nullptr);
        EXPECT_EQ(restaurant.codes, told) << code;
        EXPECT_EQ(tab->topLayerShown, panelStays) << code;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, TheTavernIsGoneBeforeItsOpenerHears) {
    const Lines leaving{"dismiss HeroAddPopup", "remove HeroAddPopup", "popupCallback 0 0"};
    {
        const Handle<HeroAddPopup> tavern = ui::open<HeroAddPopup>(screen, screen, 10);
        StepRecorder rec;
        tapPicture("button_close.png");
        EXPECT_EQ(rec.lines(StepRecorder::Popup), leaving);
        // Either outcome is right: the popup is already freed, or it still exists but has no
        // parent any more.
        EXPECT_FALSE(tavern && tavern->getParent()); // freed once its frame ended
    }
    auto* tavern = ui::open<HeroAddPopup>(screen, screen, 10);
    StepRecorder rec;
    // This code must end the tavern with the same three steps as its close button.
    tavern->popupCallback(204, 0);
    EXPECT_EQ(rec.lines(StepRecorder::Popup), leaving);
}

TEST_F(HeroScreensTest, TheVideoContractIsNewOnlyOnceItsWaitEndedBeforeNow) {
    // Just past, exactly now and still to come. The mark needs a due time strictly before the
    // server's time, so the middle case shows none.
    for (const int64_t ahead : {-1, 0, 1}) {
        game->setTimerDueTime(TimerId::FreeRecruit, game->serverTime + ahead);
        ui::open<HeroAddPopup>(screen, screen, 10);
        EXPECT_EQ(hands::findPictures("new_mark.png").size(), ahead < 0 ? 1u : 0u) << ahead;
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, TheJobPopupsCloseOnlyOnTheirCloseButtons) {
    auto* tree = ui::open<WeaponTreePopup>(screen, screen, 2);
    tree->setHero(game->getHero(1));
    // Opened on top of the tree and owned by it. The table therefore closes this popup first;
    // removing the tree would take it along.
    auto* change = ui::open<WeaponChangePopup>(tree, tree, 2);
    change->setWeaponId(game->getHero(1), 10020021);
    const struct {
        CommonPopup* popup;
        std::string name;
        std::vector<int> otherTags;
    } cases[] = {{change, "WeaponChangePopup", {5, 100003}}, {tree, "WeaponTreePopup", {1, 100003}}};
    for (const auto& [popup, name, otherTags] : cases) {
        for (int tag : otherTags) {
            StepRecorder rec;
            popup->menuButtonClicked(taggedItem(tag));
            EXPECT_EQ(rec.lines(StepRecorder::Popup), Lines{}) << name << tag;
        }
        StepRecorder rec;
        // Tag 0 is the close button of both popups, and each is removed before its opener hears of
        // it.
        popup->menuButtonClicked(taggedItem(0));
        EXPECT_EQ(rec.lines(StepRecorder::Popup),
                  (Lines{"dismiss " + name, "remove " + name, "popupCallback 0 0"}));
    }
}

TEST_F(HeroScreensTest, TheNicknameAndTheSacrificeListAreGoneBeforeThePanelHears) {
    GameTop_Hero* panel = openPanel(1);
    auto* nickname = ui::open<HeroNicknamePopup>(panel, panel, 2);
    nickname->setHero(game->getHero(1));
    hands::step();
    {
        StepRecorder rec;
        // Closing without a name follows another order than confirming one: here the popup is gone
        // before the panel hears, while a confirmed name is reported first.
        nickname->menuButtonClicked(taggedItem(0));
        EXPECT_EQ(rec.lines(StepRecorder::Popup),
                  (Lines{"dismiss HeroNicknamePopup", "remove HeroNicknamePopup", "popupCallback 0 0"}));
    }
    ui::open<HeroSelectPopup>(panel, panel, 0)->setHero(1);
    hands::step();
    StepRecorder rec;
    hands::tap(Vec2{320, 1100}); // beside the plank
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"dismiss HeroSelectPopup", "remove HeroSelectPopup", "popupCallback 0 0"}));
}

TEST_F(HeroScreensTest, TheTotemSaleKeepsTheItemsTabLockedUntilItCloses) {
    RecordingRestaurant restaurant;
    GameBottom_Inven* tab = openItemsTab(restaurant);
    tab->menuButtonClicked(taggedItem(100000)); // the totem sale
    ASSERT_TRUE(shown<SellPopup>());
    // A sale may be followed by another while the popup is up, so Sold must not unlock the tab.
    // Only the closing does, and neither is passed on to the restaurant.
    tab->popupCallback(HeroPopupCode::Sold, 0);
    EXPECT_FALSE(tab->isTouchEnabled());
    EXPECT_TRUE(restaurant.codes.empty());
    tab->popupCallback(HeroPopupCode::SaleClosed, 0);
    EXPECT_TRUE(tab->isTouchEnabled());
    EXPECT_TRUE(restaurant.codes.empty());
}

TEST_F(HeroScreensTest, ACombinedRewardIsNamedWhileTheRestaurantWaits) {
    // A statue's title is put together from its name and a common ending, and it has no second
    // text. The contract has both.
    const struct {
        int fragment;
        std::string title, body;
    } cases[] = {
        {ObjectId::ContractFragment, tr(Text::ContractCombined), tr(Text::ContractCombinedHint)},
        {ObjectId::Statue4Fragment, tr(ObjectId::statue(4)) + tr(Text::StatueCombined), ""},
        {ObjectId::Statue5Fragment, tr(ObjectId::statue(5)) + tr(Text::StatueCombined), ""},
    };
    for (const auto& [fragment, title, body] : cases) {
        RecordingRestaurant restaurant;
        GameBottom_Inven* tab = openItemsTab(restaurant);
        GameTop_Inven* panel = nullptr;
        for (Node* child : tab->getChildren())
            if (auto* found = dynamic_cast<GameTop_Inven*>(child)) panel = found;
        ASSERT_TRUE(panel);
        // Just enough for one reward, so the stock must be 0 afterwards.
        inventory->addItem(fragment, 100);
        panel->setInfo(fragment, InvenCategory::Others);
        panel->menuButtonClicked(taggedItem(InvenPanelCode::Combined));
        EXPECT_EQ(inventory->getItemCnt(fragment), 0) << fragment;
        // The message is put on the screen itself, not on the tab, and comes last among its
        // children. It lies above the tab at order 100.
        const auto* message = dynamic_cast<InfomationPopup*>(screen->getChildren().back());
        ASSERT_TRUE(message) << fragment;
        EXPECT_EQ(message->getLocalZOrder(), 100);
        EXPECT_TRUE(hands::findLabel(title)) << title;
        if (!body.empty()) {
            EXPECT_TRUE(hands::findLabel(body)) << body;
        }
        EXPECT_FALSE(screen->isTouchEnabled());
        EXPECT_FALSE(tab->isTouchEnabled());
        // The answer goes to the tab, which must then unlock both itself and the screen. Without
        // the second, the restaurant would stay dead to touches.
        tab->popupCallback(PopupCallbackCode::Closed, 0);
        EXPECT_TRUE(screen->isTouchEnabled());
        EXPECT_TRUE(tab->isTouchEnabled());
        EXPECT_TRUE(restaurant.codes.empty());
        screen->removeAllChildren();
    }
}

TEST_F(HeroScreensTest, TheSliderSellsTheShareOfTheStockThatItPointsAt) {
    const int pumpkin = catalog::ingredients()[3].id();
    inventory->addItem(pumpkin, 10);
    const int64_t gold = inventory->getUserMoney(MoneyType::Gold);
    auto* panel = ui::add(screen, create<GameTop_Inven>());
    panel->delegate = this;
    panel->showLayer(false, 0);
    panel->setInfo(pumpkin, InvenCategory::Ingredients);
    hands::step();
    // Looks the knob up on every call, because it moves between the drags. Its position is given
    // in the space of its parent, so the parent does the conversion.
    const auto knobAt = [] {
        const Node* knob = hands::findPictures("gauge_material_button.png").at(0);
        return knob->getParent()->convertToWorldSpace(knob->getPosition());
    };
    // 119 of the bar's 300 points are 39 % (not 40), and 39 % of ten units are 3 (not 4).
    hands::drag(knobAt(), knobAt() + Vec2{119, 0});
    EXPECT_TRUE(hands::findLabel(tr(Text::SellUnits, 3)));
    hands::drag(knobAt(), knobAt() + Vec2{400, 0}); // past its end
    tapText(tr(Text::SellUnits, 10));
    EXPECT_EQ(inventory->getItemCnt(pumpkin), 0);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gold), gold + 10 * saleRules::unitPrice(pumpkin));
    EXPECT_EQ(panelCodes, std::vector<int>{InvenPanelCode::GoodsSold});
    EXPECT_TRUE(hands::findLabel(tr(Text::SellUnits, 0))); // the same entry, at 0 %
}
} // namespace
