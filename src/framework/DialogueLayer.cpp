/*
 * Plays queued lines one by one. `startTalk` takes the next line, sets its speaker and begins
 * typing, `update` reveals the text character by character, and a tap either completes the line or
 * moves on. `nextLine` advances in `startTalk` alone, so it is both the index of the next line and
 * the number of lines started. Speaker, words and arrow are children of the talk box and move with
 * it.
 */
#include "framework/DialogueLayer.h"

#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/FrameworkHost.h"
#include "state/ObjectIds.h"
#include "state/TextData.h"

namespace {

constexpr int kSpeakerTag = 0;
constexpr float kSpeakerScale = 2;
constexpr Vec2 kSpeakerInset{80, 50}; // from the box's top corner
constexpr float kTextMargin = 30;
constexpr float kFontSize = 26;
constexpr float kSecondsPerCharacter = 0.05f;

Node* makeSpeaker(int speaker) {
    switch (speaker) {
    case talkSpeaker::Owner: return ui::makeFigure("owner_cha", "cook_mc", "idle", kSpeakerScale);
    case talkSpeaker::Chef: return ui::makeFigure("hassan", "", "idle2", kSpeakerScale);
    case talkSpeaker::Adventurer: return ui::makeHeroInSkin("hero10", kSpeakerScale);
    case talkSpeaker::Merchant:
    case talkSpeaker::Stranger: return ui::makeFigure("human_ani", "merchant_goblin", "idle", kSpeakerScale);
    }
    // Speakers outside the fixed list are object ids. Hero ids get a hero portrait; whatever
    // remains is passed to the host as a villager id.
    if (prefixOf(speaker) == ObjectIdPrefix::Hero) return ui::makeHero(speaker, kSpeakerScale);
    return FrameworkHost::get().makeVisitorFigure(speaker, kSpeakerScale);
}

ActionPtr arrowBounce() {
    std::vector<std::string> frames;
    // Going 1, 2, 3, 2 lets the loop swing back smoothly instead of jumping from 3 to 1.
    for (int frame : {1, 2, 3, 2})
        frames.push_back(formatText("talkbox_nextarrow_%02d.png", frame));
    return act::repeatForever(act::animate(frames, 0.1f));
}

} // namespace

bool DialogueLayer::init() {
    if (!CommonPopup::init()) return false;
    talkBox = ui::addSprite(this, "box_talkbox.png", ui::Place().anchor(Anchor::Bottom));
    const Size box = talkBox->getContentSize();
    const ui::Style style = ui::white(kFontSize)
                                .boxed(box.width - 2 * kTextMargin, box.height - 2 * kTextMargin)
                                .aligned(HAlign::Left, VAlign::Top)
                                .spaced(10);
    textLabel = ui::addLabel(talkBox, "", style, ui::at(kTextMargin, kTextMargin).anchor(Anchor::BottomLeft));

    nextArrow = ui::addSprite(talkBox, "talkbox_nextarrow_01.png", ui::at(box.width - 40, 60).z(1));
    nextArrow->runAction(arrowBounce());
    nextArrow->setVisible(false);
    setSwallowTouches(true);
    scheduleUpdate();
    return true;
}

void DialogueLayer::hideBox() {
    // Changes opacity and not visibility, because hiding the box would hide the words and the
    // speaker inside it too.
    talkBox->setOpacity(0);
}

void DialogueLayer::startTalk() {
    // The close is put off through an action, so the popup is not closed while its caller is still
    // setting it up.
    if (!hasMoreLines()) return runAction(act::call([this] { finish(); }));
    const Line& line = lines[nextLine++];
    typingTimer = 0;
    setNpc(line.speaker);
    setString(tr(line.textId), kSecondsPerCharacter, false);
}

void DialogueLayer::setString(const std::string& text, float interval, bool immediate) {
    fullText = text;
    // Progress is counted in bytes, not characters, as it is used to cut `fullText`.
    typedBytes = 0;
    typingInterval = interval;

    textLabel->setString("");

    setState(State::Typing);
    if (immediate) completeLine();
}

void DialogueLayer::setState(State newState) {
    state = newState;
    if (state == State::Complete) nextArrow->setVisible(true);
}

void DialogueLayer::setNpc(int speaker) {
    // The fixed tag finds the previous speaker, so at most one stands at the box. On the first
    // line there is none to remove.
    talkBox->removeChildByTag(kSpeakerTag);
    const bool onTheRight = speaker == talkSpeaker::Owner;
    const float x = onTheRight ? talkBox->getWidth() - kSpeakerInset.x : kSpeakerInset.x;
    Node* figure = ui::add(talkBox, makeSpeaker(speaker),
                           ui::at(x, talkBox->getHeight() - kSpeakerInset.y).z(-1).tag(kSpeakerTag));
    // Figures face right, so the one on the right is mirrored to look towards the words.
    if (onTheRight) figure->setScaleX(-1);
}

void DialogueLayer::update(float dt) {
    if (state != State::Typing) return;
    typingTimer += dt;
    if (typingTimer <= typingInterval) return;
    // Starting again from zero means one character at most per update: with frames of 0.03
    // seconds, one appears every second frame, 0.06 seconds apart.
    typingTimer = 0;
    if (typedBytes >= fullText.size()) return completeLine();
    // Steps over a whole UTF-8 character, so the cut never splits one: a three-byte character at
    // offset 0 moves the offset to 3. If the text ends in the middle of a character, the offset
    // passes the end, `substr` stops at the end, and the next step completes the line.
    typedBytes += GameUtil::getByteSize(fullText[typedBytes]);
    textLabel->setString(fullText.substr(0, typedBytes));
}

void DialogueLayer::completeLine() {
    setState(State::Complete);
    textLabel->setString(fullText);
}

void DialogueLayer::onTouchEnded(const Touch&) {
    if (state != State::Complete) return completeLine();
    if (!hasMoreLines()) return finish();
    startTalk();
    // `startTalk` has already advanced `nextLine`, so the second line reports 2. The first line is
    // not started by a tap and goes unreported.
    if (notify) report(PopupCallbackCode::TalkNextLine, static_cast<int>(nextLine));
}
