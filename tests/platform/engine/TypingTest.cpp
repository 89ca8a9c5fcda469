/*
 * Checks how a text field takes typed text, unfinished words from an input method, editing keys
 * and pastes. SDL events are built by hand and given to typeIntoField, and the results are read
 * both as shown on the labels and as the field's finished text.
 */
#include "platform/engine/Desktop.h"
#include "platform/engine/EditBox.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <cstring>

namespace {

SDL_Event typed(const char* text) {
    SDL_Event event{.type = SDL_TEXTINPUT};
    // The event starts zeroed and the copy stops one byte early, so the text stays terminated even
    // when it is cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event composing(const char* text) {
    SDL_Event event{.type = SDL_TEXTEDITING};
    std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
    return event;
}

SDL_Event key(SDL_Keycode symbol, uint16_t modifiers = KMOD_NONE) {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = modifiers;
    return event;
}

class TypingTest : public EngineTest {
protected:
    TypingTest() {
        box->setPosition(320, 500);
        box->setPlaceholder("Name");
        box->setMaxLength(6);
    }

    /// What the field shows: its text and the unfinished word, or else the placeholder.
    std::string shown() const {
        std::string lines;
        for (Node* child : box->getChildren())
            if (auto* label = dynamic_cast<Label*>(child); label && label->isVisible())
                lines += label->getString();
        return lines;
    }

    static void type(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            typeIntoField(event);
    }

    EditBox* box = add<EditBox>(Size{300, 60}, "", 30);
};

TEST_F(TypingTest, AnInputMethodShowsItsWordUntilOneIsChosen) {
    EXPECT_EQ(shown(), "Name");
    type({composing("に"), composing("にほん"), key(SDLK_BACKSPACE)});
    EXPECT_EQ(shown(), "にほん")
        << "the input method, not the field, takes a key while it puts a word together";
    // The unfinished word is only displayed and is not yet part of the text.
    EXPECT_EQ(box->getText(), "");
    type({typed("日本")});
    EXPECT_EQ(shown(), "日本");

    // Eleven characters of three bytes each make 33, while the short event has 32 with its
    // terminator. The event merely points at this string, which must outlive the call.
    std::string longWord = "りょうりにんたちのみせ"; // longer than the short event can hold
    SDL_Event extended{.type = SDL_TEXTEDITING_EXT};
    extended.editExt.text = longWord.data();
    type({extended});
    EXPECT_EQ(shown(), "日本りょうりにんたちのみせ");
    // An empty composition ends the word, so the key reaches the field again and removes a whole
    // character, not one of its bytes.
    type({composing(""), key(SDLK_BACKSPACE)});
    EXPECT_EQ(shown(), "日");

    type({typed("料理人たちの店"), typed("!")});
    EXPECT_EQ(box->getText(), "日料理人たち") << "six characters at most";
}

TEST_F(TypingTest, PastesTheClipboardWithinTheLimitIntoAShownFieldOnly) {
    // SDL's clipboard belongs to its video subsystem, and the offscreen driver provides that
    // without a window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetClipboardText(""); // whatever an earlier test left there
    type({key(SDLK_v, KMOD_LCTRL)});
    EXPECT_EQ(box->getText(), "") << "an empty clipboard";

    SDL_SetClipboardText("Bo\tb the chef");
    type({key(SDLK_v)});
    EXPECT_EQ(box->getText(), "") << "a plain v comes as typed text";
    type({key(SDLK_v, KMOD_LCTRL)});
    // The tab is dropped before the limit applies, leaving six characters with the space counted.
    EXPECT_EQ(box->getText(), "Bob th");
    box->setText("");
    type({key(SDLK_INSERT, KMOD_RSHIFT)});
    EXPECT_EQ(box->getText(), "Bob th");

    box->setText("");
    // The field itself stays visible; a hidden parent is enough to keep both pastes and typing
    // out.
    box->getParent()->setVisible(false);
    type({key(SDLK_v, KMOD_LCTRL), typed("x")});
    EXPECT_EQ(box->getText(), "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
