/*
 * Checks who hears touches, the back key and the wheel, and in what order. Ears and buttons write
 * single characters to the log shared through InputTest, so a whole dispatch can be compared as
 * one string. Most input comes through the hands helpers; tests that need several fingers or
 * events within one frame call Input directly.
 */
#include "platform/engine/Input.h"
#include "platform/engine/EditBox.h"
#include "support/EngineTest.h"

namespace {

/// Writes what it hears into a shared log: its name in capitals when a touch begins, in small letters when it
/// ends.
class Ear : public Layer {
public:
    Ear(char name, std::string& log) : m_name(name), m_log(log) {
        setTouchListening(true);
        setKeyListening(true);
    }

    bool onTouchBegan(const Touch&) override {
        m_log += m_name;
        if (whenBegan) whenBegan();
        // Claims the touch, so that its end is reported here as well.
        return true;
    }
    void onTouchEnded(const Touch& touch) override {
        m_log += static_cast<char>(std::tolower(m_name));
        last = touch;
    }
    bool onBackKey() override {
        m_log += m_name;
        // Only a layer that swallows touches stops the back key; others note it and pass it on.
        return isSwallowingTouches();
    }

    bool onWheel(Vec2, float) override {
        m_log += '~';
        return true;
    }

    std::function<void()> whenBegan;
    Touch last;

private:
    char m_name;
    std::string& m_log;
};

class InputTest : public EngineTest {
protected:
    std::string heardOnTap(Vec2 point = {50, 50}) {
        log.clear();
        hands::tap(point);
        return log;
    }

    // The button covers the default tap point of heardOnTap() and writes '!' when it is tapped.
    MenuItem* addButton(Node* parent) {
        auto* image = create<Node>();
        image->setContentSize({100, 100});
        auto* item = create<MenuItem>(image, nullptr, nullptr, [this](MenuItem*) { log += '!'; });
        item->setPosition(50, 50);
        auto* menu = create<Menu>();
        menu->addChild(item);
        parent->addChild(menu);
        return item;
    }

    std::string log;
};

TEST_F(InputTest, TouchesGoInReverseDrawingOrderUntilOneSwallows) {
    auto* a = add<Ear>('A', log);
    auto* b = add<Ear>('B', log);
    // C is drawn below its parent B and D above it. The front comes first, so the order is D, B, C
    // and then A.
    b->addChild(create<Ear>('C', log), -1);
    b->addChild(create<Ear>('D', log), 1);
    EXPECT_EQ(heardOnTap(), "DBCAdbca");

    b->setSwallowTouches(true);
    b->setVisible(false);
    EXPECT_EQ(heardOnTap(), "DBdb") << "a hidden layer still hears and swallows";
    log.clear();
    // D passes the key on and B, which swallows, ends it, so C and A hear nothing.
    hands::back();
    EXPECT_EQ(log, "DB");

    b->setTouchListening(false);
    // A now lies in front. B no longer listens, but its children D and C still do.
    a->setLocalZOrder(1);
    EXPECT_EQ(heardOnTap(), "ADCadc");
}

TEST_F(InputTest, TheTreeMayChangeDuringDispatch) {
    add<Ear>('A', log);
    // A handle, because B is destroyed during the tap and a plain pointer could not be checked
    // afterwards.
    const Handle<Ear> b = add<Ear>('B', log);
    auto* c = add<Ear>('C', log);
    c->whenBegan = [&] {
        b->removeFromParent();
        c->removeFromParent();
        add<Ear>('D', log);
    };
    // B is gone before its turn and C before the touch ends, so neither writes anything more. D,
    // added midway, waits for the next tap.
    EXPECT_EQ(heardOnTap(), "CAa");
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(heardOnTap(), "DAda");
}

TEST_F(InputTest, FingersAreFollowedApart) {
    auto* ear = add<Ear>('A', log);
    Input& input = Director::getInstance()->input();
    input.touchBegan(1, {10, 10});
    input.touchBegan(2, {500, 10});
    input.touchMoved(1, {20, 10});
    input.touchMoved(1, {35, 10});
    input.touchEnded(2, {500, 10});
    EXPECT_EQ(ear->last.id, 2);
    input.touchEnded(1, {35, 10});
    // The touch ends where it last moved to, so the previous point stays that of the move before,
    // 20. The second finger at 500 leaves no trace in it.
    EXPECT_EQ(ear->last.previousLocation, (Vec2{20, 10}));
    EXPECT_EQ(ear->last.startLocation, (Vec2{10, 10}));
}

TEST_F(InputTest, AMenuTakesOnlyTapsOnLiveItems) {
    auto* holder = add<Ear>('A', log);
    MenuItem* item = addButton(holder);
    EXPECT_EQ(heardOnTap(), "!");
    EXPECT_EQ(heardOnTap({200, 50}), "Aa");

    log.clear();
    // The button claimed the touch when it began, so the layer behind hears nothing even after the
    // finger has left the button.
    hands::drag({50, 50}, {300, 50});
    EXPECT_EQ(log, "") << "the finger slid off";

    item->setEnabled(false);
    EXPECT_EQ(heardOnTap(), "Aa");
    item->setEnabled(true);
    holder->setVisible(false);
    // Hiding the holder takes its button out of play, though the hidden layer itself goes on
    // hearing.
    EXPECT_EQ(heardOnTap(), "Aa");
    holder->setVisible(true);
    // The tap at 50, 50 lies outside the 40 by 40 clipping area, so the button cannot be reached
    // there.
    holder->setContentSize({40, 40});
    holder->setClippingEnabled(true);
    EXPECT_EQ(heardOnTap(), "Aa") << "clipped out of view";
}

TEST_F(InputTest, EveryQuickTapCountsEvenWithinOneFrame) {
    auto* holder = add<Ear>('A', log);
    addButton(holder);
    Input& input = Director::getInstance()->input();
    for (int tap = 0; tap < 10; ++tap) {
        input.touchBegan(0, {50, 50});
        input.touchEnded(0, {50, 50});
    }
    // A second finger that lands before the first one lifts.
    input.touchBegan(1, {40, 40});
    input.touchBegan(2, {60, 60});
    input.touchEnded(1, {40, 40});
    input.touchEnded(2, {60, 60});
    hands::step();
    // Ten single taps and two overlapping ones; none may be merged or dropped, though no frame was
    // played between them.
    EXPECT_EQ(log, std::string(12, '!'));
}

TEST_F(InputTest, DialogsAreModalComeInTurnAndOutliveTheScene) {
    std::string answers;
    const auto note = [&](int button, const std::string& text) { answers += std::to_string(button) + text; };
    showDialog({.message = "Name?", .buttons = {"No", "Yes"}, .textField = "Jo", .onClose = note});
    showDialog({.message = "Sure?", .buttons = {"No", "Yes"}, .onClose = note});
    // The dialogs were opened over the previous scene and must stay through the change, and work
    // while the director is paused.
    run(create<Scene>());
    add<Ear>('A', log);
    Director::getInstance()->pause();

    EXPECT_EQ(heardOnTap(), "");
    EXPECT_FALSE(hands::findLabel("Sure?"));
    hands::type("ë\n");
    hands::tap(hands::findLabel("Yes"));
    hands::back();
    // Button 1 of the first dialog comes with "Jo" plus the typed letter, without the line break.
    // The back key then answers the second dialog as button 0, with no text.
    EXPECT_EQ(answers, "1Joë0");
    EXPECT_EQ(heardOnTap(), "Aa");
}

TEST_F(InputTest, TheWheelPassesButtonsButNotAShade) {
    Input& input = Director::getInstance()->input();
    add<Ear>('A', log);
    addButton(scene);
    input.wheel({50, 50}, 1);
    input.wheel({50, 50}, 0);
    add<LayerColor>(Color{0, 0, 0, 128});
    input.wheel({50, 50}, 1);
    // The single mark is from the first turn, which went through the button. A turn of 0 is not
    // passed on, and the colour layer stops the third.
    EXPECT_EQ(log, "~");
}

TEST_F(InputTest, ADialogTakesTheFingerOffAButton) {
    MenuItem* item = addButton(scene);
    hands::press({50, 50});
    messageBox("Sold out", "");
    // Opening the dialog cancels the press, so letting go afterwards does not count as a tap.
    EXPECT_FALSE(item->isSelected());
    hands::release();
    EXPECT_EQ(log, "");
}

TEST_F(InputTest, AnEditBoxCountsCharactersNotBytes) {
    auto* box = add<EditBox>(Size{300, 60}, "", 30);
    box->setMaxLength(3);
    hands::type("요리사들");
    box->deleteBackward();
    // Four characters of three bytes each are typed, the limit keeps three, and deleting takes one
    // whole character away.
    EXPECT_EQ(box->getText(), "요리");
}

} // namespace
