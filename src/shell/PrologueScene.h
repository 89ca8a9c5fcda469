#pragma once

#include "framework/CommonLayer.h"
#include "framework/CommonScene.h"

class DialogueLayer;

/// Gives a new player the first dishes and the first hero. Safe to repeat.
void grantStartingStock();

/// The opening story: a narration over one picture, then a cartoon of three panels.
class PrologueLayer : public CommonLayer, public CommonPopupDelegate {
public:
    bool init() override;
    void popupCallback(int code, int value) override;

private:
    enum class Step { Narration, Cartoon };

    void tileBackground();
    void setContents();
    DialogueLayer* addDialogue(int talkGroup);
    void showPanel(const char* picture, float rise);
    void startTutorial();

    Step step = Step::Narration;
    Node* content = nullptr;
};

class PrologueScene : public CommonScene {
public:
    bool init() override;
};
