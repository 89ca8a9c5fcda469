#include "framework/Effects.h"
#include "framework/Figures.h"
#include "framework/FollowAction.h"
#include "framework/GainItemPopup.h"
#include "framework/Icons.h"
#include "framework/ImageManager.h"
#include "platform/engine/Input.h"
#include "platform/skeleton/Atlas.h"
#include "state/StateHost.h"
#include "support/ScreenTest.h"

namespace {

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, ASliderFollowsOnlyAFingerOnItsKnob) {
    Slider* slider = screen->addSlider(screen, "ui_hp_bar.png", "gauge_material_button.png", 300, {320, 500});
    std::vector<int> released;
    slider->onRelease = [&](int percent) { released.push_back(percent); };
    hands::drag({230, 500}, {400, 500});
    hands::drag({190, 500}, {340, 540});
    hands::drag({320, 500}, {630, 500});
    slider->setEnabled(false);
    hands::drag({470, 500}, {200, 500});
    EXPECT_EQ(released, (std::vector{50, 100}));
}

TEST_F(WidgetsTest, AKnobIsTakenAtItsGripRadiusOnlyWhereItsOwnerSaysSo) {
    Slider* slider = screen->addSlider(screen, "ui_hp_bar.png", "gauge_material_button.png", 300, {320, 500});
    EXPECT_FALSE(slider->reaches({170, 550}));
    slider->setGripEdgeIncluded(true);
    EXPECT_TRUE(slider->reaches({170, 550}));
    EXPECT_FALSE(slider->reaches({170, 550.5f}));
}

TEST_F(WidgetsTest, ASliderKnobMovesByTheFingersStepsInWholePoints) {
    struct Case {
        float travel;
        std::vector<float> steps; ///< The finger's moves, the last one where it lets go.
        float knob;               ///< From the left end of the track.
        int percent;
    };
    // Each step is cut to a whole point, and past an end the knob waits for no finger.
    for (const Case& c :
         {Case{400, {199.75f}, 199, 49}, Case{300, {149}, 149, 49}, Case{300, {-60, 30}, 30, 10},
          Case{300, {400, -100}, 200, 66}, Case{400, {0.5f, 0.5f, 0.5f}, 0, 0}}) {
        Slider* slider =
            screen->addSlider(screen, "ui_hp_bar.png", "gauge_material_button.png", c.travel, {320, 500});
        int released = -1;
        slider->onRelease = [&](int percent) { released = percent; };
        const float left = 320 - c.travel / 2;
        Input& input = Director::getInstance()->input();
        Vec2 finger{left, 500};
        hands::press(finger);
        for (float step : c.steps)
            input.touchMoved(0, finger += Vec2{step, 0});
        input.touchEnded(0, finger);
        hands::step();
        EXPECT_EQ(released, c.percent) << c.travel << " " << c.steps.front();
        EXPECT_EQ(slider->getPercent(), static_cast<float>(c.percent));
        EXPECT_FLOAT_EQ(slider->convertToWorldSpace({}).x + slider->getChildren().back()->getPositionX(),
                        left + c.knob);
        slider->removeFromParent();
    }
}

TEST_F(WidgetsTest, AHeldTooltipShowsAfterHalfASecond) {
    const auto fill = [](ShortInfoPopup& tooltip, Vec2) {
        tooltip.setContents(ObjectId::BasicIngredient);
        tooltip.setGainWorld(ObjectId::BasicIngredient);
        return true;
    };
    screen->addTooltip(screen, {320, 600}, fill, ShortInfoPopup::Trigger::Hold);
    for (const auto& [held, shows] : {std::pair{0.4, false}, {0.7, true}}) {
        hands::press({320, 500});
        hands::wait(held);
        EXPECT_EQ(hands::findLabel("Found: Always at hand") != nullptr, shows);
        hands::release();
        hands::wait(0.6);
        EXPECT_FALSE(hands::findLabel("Found:"));
    }
}

TEST_F(WidgetsTest, AMovingFingerHidesATooltipOnlyWhereItsOwnerSaysSo) {
    const auto fill = [](ShortInfoPopup& tooltip, Vec2) {
        tooltip.setContents(ObjectId::BasicIngredient);
        return true;
    };
    const std::string name = tr(ObjectId::BasicIngredient);
    ShortInfoPopup* tooltip = screen->addTooltip(screen, {320, 600}, fill, ShortInfoPopup::Trigger::Press);
    for (const bool hidesOnMove : {false, true}) {
        tooltip->hidesOnMove = hidesOnMove;
        hands::press({320, 500});
        Director::getInstance()->input().touchMoved(0, {321, 500});
        hands::wait(0.3);
        EXPECT_EQ(hands::findLabel(name) != nullptr, !hidesOnMove) << "after a point";
        Director::getInstance()->input().touchMoved(0, {320, 560});
        hands::wait(0.3);
        EXPECT_EQ(hands::findLabel(name) != nullptr, !hidesOnMove) << "after sixty points";
        hands::release();
        hands::wait(0.3);
        EXPECT_FALSE(hands::findLabel(name));
    }
}

TEST_F(WidgetsTest, ASkillTooltipWritesTheValueOfItsLevelInTheSkillsUnit) {
    struct Case {
        int passiveId, level;
        const char* line;
    };
    // Values as in the passive table: 10130004 holds 100 at level 2, 10130010 holds 70, 10130001 holds 35
    // at 3.
    for (const Case& c : {Case{10130004, 2, "1.00%"}, Case{10130010, 2, "70sec"}, Case{10130001, 3, "35%"}}) {
        const auto fill = [&](ShortInfoPopup& tooltip, Vec2) {
            tooltip.setContents(c.passiveId);
            tooltip.skillOption(c.passiveId, c.level);
            return true;
        };
        screen->addTooltip(screen, {320, 600}, fill, ShortInfoPopup::Trigger::Press);
        hands::press({320, 500});
        hands::wait(0.3);
        EXPECT_TRUE(hands::findLabel(c.line)) << c.passiveId;
        hands::release();
        hands::wait(0.3);
    }
}

TEST_F(WidgetsTest, NumbersCountUpAndOnlyTheFloatingOnesLeave) {
    add<ActionNumber>()->startAction(NumberKind::Heal, 0, 35);
    add<ActionNumber>()->startActionWithoutRemove(900, 700, Color::Red, 2);
    for (Node* node : scene->getChildren())
        if (node != screen) node->setPosition(320, 500);
    hands::wait(0.2);
    EXPECT_TRUE(hands::findLabel("35"));
    hands::wait(0.8);
    EXPECT_FALSE(hands::findLabel("35"));
    EXPECT_FALSE(hands::findLabel("700"));
    hands::wait(1.5);
    EXPECT_TRUE(hands::findLabel("700"));
}

TEST_F(WidgetsTest, LootRowsComeOneAtATimeAndLetInputPass) {
    auto* loot = add<GainItemPopup>();
    for (int count : {1, 2, 3})
        loot->addItem(ObjectId::Pumpkin, count);
    const auto rows = [] { return hands::findPictures("txtbox_dungeon_material_list.png"); };
    hands::wait(0.1);
    EXPECT_EQ(rows().size(), 1u);
    hands::wait(0.7);
    ASSERT_EQ(rows().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rows()[i]->getPositionY(), 100 + 56 * (2 - i), 0.1);
    hands::tap(rows()[0]);
    EXPECT_EQ(screen->touches, 1);
    hands::wait(2);
    EXPECT_EQ(rows().size(), 0u);
}

struct EndListener : SpinesDelegate {
    void animationEnd(const char* name) override { ends.emplace_back(name); }
    std::vector<std::string> ends;
};

TEST_F(WidgetsTest, AFigureReportsTheEndsOfWhatDoesNotLoop) {
    const struct {
        std::function<void(Spines&)> play;
        size_t ends;
        bool stays;
    } cases[] = {
        {[](Spines& figure) { figure.startAnimation("animation1", true); }, 0, true},
        {[](Spines& figure) { figure.startAnimation("animation1", false); }, 1, true},
        {[](Spines& figure) { figure.startAnimationWithRemove("animation1"); }, 1, false},
        {[](Spines& figure) { figure.startAnimationContinue("animation1", "animation2", ChainMode::Loop); },
         1, true},
        {[](Spines& figure) {
             figure.startAnimationContinue("animation1", "animation2", ChainMode::OnceThenRemove);
         },
         2, false},
        {[](Spines& figure) { figure.startAnimationContinue("animation1", "animation2", ChainMode{3}); }, 1,
         true},
        {[](Spines& figure) { figure.startAnimationWithRemove("animation1"), figure.pause(); }, 0, true},
    };
    for (const auto& expected : cases) {
        EndListener listener;
        const Handle<Spines> figure = ui::add(screen, Spines::createWithFile("eff_ui_recipe_get"));
        figure->delegate = &listener;
        expected.play(*figure.get());
        hands::wait(8);
        EXPECT_EQ(listener.ends, std::vector<std::string>(expected.ends, "animation1"));
        EXPECT_EQ(figure != nullptr, expected.stays);
        screen->removeAllChildren();
    }
}

TEST_F(WidgetsTest, AFigureTakesTheAtlasOfTheFirstFigureOfItsSkeleton) {
    ui::add(screen, Spines::createWithFile("eff_ui_recipe_get"));
    const Spines* second =
        ui::add(screen, Spines::createWithFile("eff_ui_recipe_get.json", "elsewhere.atlas", 1));
    EXPECT_THAT(missingReports(), testing::Not(testing::Contains("atlas elsewhere.atlas")));
    EXPECT_GT(second->skeleton->getAnimationDuration("animation1"), 0);
}

TEST_F(WidgetsTest, TheCameraCentresItsTargetWithinTheLayersEnds) {
    Node* street = ui::addGroup(screen);
    street->setContentSize({2000, 500});
    Node* walker = ui::addGroup(street, {1000, 0});
    FollowAction camera;
    camera.startFollowAction(walker, street);
    EXPECT_EQ(camera.setFollowAction({100, 0}).x, 0);
    EXPECT_EQ(camera.setFollowAction({1990, 0}).x, 640 - 2000);
    camera.doFollowAction();
    EXPECT_FLOAT_EQ(street->getPositionX(), -68);

    walker->removeFromParent();
    hands::step();
    camera.doFollowAction();
    EXPECT_FLOAT_EQ(street->getPositionX(), -68);
}

TEST_F(WidgetsTest, TheAtlasesHoldAnIconForEveryObject) {
    using enum StaticDataDocument;
    std::vector<int> lacking;
    for (StaticDataDocument kind :
         {Food, Ingredient, Weapon, Hero, Armor, Building, Passive, Totem, Dress, EtcItem})
        for (const StaticRecord& object : game->document(kind).records())
            if (GameUtil::getGameIcon(object.id())->getWidth() == 0) lacking.push_back(object.id());
    for (const catalog::Npc& npc : catalog::npcs())
        if (ImageManager::getInstance()->getSpriteWithAtlas(IconAtlas::Faces, npc.id())->getWidth() == 0)
            lacking.push_back(npc.id());
    EXPECT_EQ(lacking, std::vector<int>{});
}

TEST_F(WidgetsTest, GearFacesAndFiguresAreDrawnPixelByPixelAndMaterialsSmoothly) {
    const int hero = catalog::heroes().front().id();
    for (const auto& [objectId, smooth] :
         {std::pair{10020001, false}, {10070001, false}, {hero, false}, {ObjectId::StarterDish, true}})
        EXPECT_EQ(GameUtil::getGameIcon(objectId)->getTexture()->isSmooth(), smooth) << objectId;
    ui::makeFigure("hassan", "", "idle2", 1);
    EXPECT_FALSE(Atlas::load("hassan.atlas").page()->isSmooth());
}

struct EventLog : StateHost {
    EventLog() { install(this); }
    ~EventLog() override { install(nullptr); }
    void sendTrackEvent(const std::string&, const std::string&, const std::string&, const std::string& value,
                        int) override {
        values.push_back(value);
    }
    std::vector<std::string> values;
};

TEST_F(WidgetsTest, OddObjectsGetWhatIconTheyCan) {
    const EventLog log;
    EXPECT_FALSE(GameUtil::getGameIcon(ObjectId::FirstAchievement));
    EXPECT_EQ(GameUtil::getGameIcon(ObjectId::FirstAchievement, true)->getChildrenCount(), 0);
    EXPECT_TRUE(GameUtil::getGameIcon(ObjectId::StarterDress));
    EXPECT_EQ(GameUtil::getGameIconWithGrade(ObjectId::StarterDress, 1)->getChildrenCount(), 2);
    EXPECT_EQ(GameUtil::getGameIconWithGrade(ObjectId::StarterDish, 99)->getWidth(), 0);
    EXPECT_EQ(GameUtil::getGameIconWithGrade(10059999, 1)->getChildren()[0]->getColor(), Color::Black);
    EXPECT_THAT(log.values, testing::ElementsAre("iconNull", "gradeWrong"));

    const catalog::Totem totem = catalog::totems().front();
    EXPECT_EQ(GameUtil::getGameIconWithGrade(totem.id(), 99)->getTexture()->name(),
              formatText("icongrade_bg_%d.png", totem.grade()));
}

} // namespace
