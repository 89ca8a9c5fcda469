#pragma once

#include "framework/CommonPopup.h"

/// Who says a line. A hero's or a villager's id is a speaker too.
namespace talkSpeaker {
enum : int { Stranger = -1, Owner = 0, Chef = 1, Adventurer = 2, Merchant = 3 };
}

/// The talk box: lines typed out beside their speaker. A tap finishes the line or starts the next one, and
/// after the last it closes with (TalkFinished, returnValue). No touch passes it while it is open; the back
/// key does.
class DialogueLayer : public CommonPopup {
public:
    enum class State { Idle, Typing, Complete };

    bool init() override;
    void update(float dt) override;
    void onTouchEnded(const Touch& touch) override;

    /// The middle of the box's lower edge.
    void setBoxPostion(Vec2 position) { talkBox->setPosition(position); }
    /// Leaves only the words and the speaker, both where a framed talk has them.
    void hideBox();
    void addTalk(int speaker, int textId) { lines.push_back({speaker, textId}); }
    /// Shows the next line. Without one the talk ends at the next tick.
    void startTalk();

    /// `interval` is in seconds a character.
    void setString(const std::string& text, float interval, bool immediate);
    void setState(State newState);
    void setNpc(int speaker);

    Sprite* talkBox = nullptr;
    int returnValue = 0;
    /// Reports (TalkNextLine, lines started) for every line after the first.
    bool notify = false;

private:
    struct Line {
        int speaker;
        int textId;
    };

    bool hasMoreLines() const { return nextLine < lines.size(); }
    void completeLine();
    void finish() { close(PopupCallbackCode::TalkFinished, returnValue); }

    Sprite* nextArrow = nullptr;
    Label* textLabel = nullptr;
    std::vector<Line> lines;
    size_t nextLine = 0;

    State state = State::Idle;
    std::string fullText;
    size_t typedBytes = 0;
    float typingTimer = 0;
    float typingInterval = 0;
};
