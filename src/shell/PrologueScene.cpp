/*
 * Plays the opening story and then fades to the play scene. The layer goes through two steps,
 * Narration and Cartoon, each with its own dialogue, which reports to popupCallback; that swaps
 * the panels, moves on to the next step or starts the tutorial. Creating the layer also grants the
 * starting stock and puts the stored tutorial step at 0, which startTutorial raises to 1.
 */
#include "shell/PrologueScene.h"

#include "framework/DialogueLayer.h"
#include "framework/SoundManager.h"
#include "shell/Analytics.h"
#include "shell/Scenes.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

constexpr int kStartingDishes = 3;
constexpr int kFirstParty = 1;

constexpr int kNarrationTalk = 34;
constexpr int kCartoonTalk = 0;
// The two constants below are compared with the value that the dialogue sends along with
// TalkNextLine, so they must be kept in step with the lines of this talk.
constexpr int kSecondPanelLine = 3;
constexpr int kThirdPanelLine = 10;

constexpr int kPictureTag = 0;
constexpr float kTileSize = 126;
constexpr float kTalkBoxY = 150;
// Above the middle of the screen.
constexpr float kFirstPictureRise = 150;
constexpr float kLaterPanelRise = 200;

} // namespace

// Dishes and hero are each checked against what the player already has, so a repeat with three
// dishes and a hero in place adds neither. The collection is saved only when dishes were really
// inserted.
void grantStartingStock() {
    UserDatabase* database = UserDatabase::getInstance();
    UserInventory* inventory = UserInventory::getInstance();

    if (inventory->getItemCnt(ObjectId::StarterDish) < kStartingDishes &&
        inventory->insertItem({.id = ObjectId::StarterDish, .cnt = kStartingDishes}, false))
        database->saveCollection();
    database->saveFoodData(ObjectId::StarterDish);

    GameData* data = GameData::getInstance();
    if (!data->heroes.empty()) return;
    // One seq ties the steps together: it is stored in the hero, then used to set the stats and to
    // save. The hero has to be in the list, with stats set, before it is saved.
    const int seq = data->getEmptyHeroSeq();
    data->heroes.push_back({.seq = seq,
                            .heroId = ObjectId::StarterHero,
                            .party = kFirstParty,
                            .weapon_id = ObjectId::StarterWeapon,
                            .armor_id = ObjectId::StarterArmor,
                            .partyTmp = kFirstParty});
    data->setHeroStat(seq);
    database->saveHeroData(seq);
}

bool PrologueLayer::init() {
    if (!CommonLayer::init()) return false;
    tileBackground();
    content = ui::addGroup(this);
    setContents();
    grantStartingStock();
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::PrologueStart);
    GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, 0);
    setTouchEnabled(false);
    return true;
}

// Both loops run up to one tile past the window, so the right and top edges are covered too. For a
// width of 720 the last column starts at 756.
void PrologueLayer::tileBackground() {
    for (float x = 0; x < winSize().width + kTileSize; x += kTileSize)
        for (float y = 0; y < winSize().height + kTileSize; y += kTileSize)
            ui::addSprite(this, "bg_dungeon.png", ui::at(x, y).anchor(Anchor::BottomLeft));
}

void PrologueLayer::setContents() {
    content->removeAllChildren();
    if (step == Step::Narration) {
        ui::addSprite(content, "opening.png", ui::screenCenter({0, kFirstPictureRise}).tag(kPictureTag));
        addDialogue(kNarrationTalk)->hideBox();
    } else {
        showPanel("cartoon_p01.png", kFirstPictureRise);
        addDialogue(kCartoonTalk);
    }
}

DialogueLayer* PrologueLayer::addDialogue(int talkGroup) {
    auto* dialogue = ui::add(content, create<DialogueLayer>(), ui::Place().z(1));
    dialogue->setBoxPostion({winSize().width / 2, kTalkBoxY});
    // The delegate and the notify flag are set before startTalk, so that no report of the talk is
    // missed.
    dialogue->delegate = this;
    dialogue->notify = true;
    // In the narration every line is given to Stranger, whatever speaker the catalog names.
    for (const catalog::Talk& line : catalog::talks(talkGroup))
        dialogue->addTalk(step == Step::Narration ? talkSpeaker::Stranger : line.speaker(), line.text());
    dialogue->startTalk();
    return dialogue;
}

// The new frame carries the same tag as the picture it replaces, so the next call finds it in
// turn. The dialogue has another place in the group and goes on undisturbed.
void PrologueLayer::showPanel(const char* picture, float rise) {
    content->removeChildByTag(kPictureTag);
    Node* frame = ui::addSprite(content, "box_cartoon.png", ui::screenCenter({0, rise}).tag(kPictureTag));
    ui::addSprite(frame, picture, ui::centerOf(frame));
}

void PrologueLayer::popupCallback(int code, int value) {
    if (code == PopupCallbackCode::TalkFinished) {
        // The exchange returns the step that has just ended and sets Cartoon in any case. The
        // first finished talk therefore builds the cartoon, and the second starts the tutorial.
        if (std::exchange(step, Step::Cartoon) == Step::Narration) return setContents();
        return startTutorial();
    }
    if (code != PopupCallbackCode::TalkNextLine || step != Step::Cartoon) return;
    if (value == kSecondPanelLine) showPanel("cartoon_p02.png", kLaterPanelRise);
    if (value == kThirdPanelLine) showPanel("cartoon_p03.png", kLaterPanelRise);
}

void PrologueLayer::startTutorial() {
    GameData* data = GameData::getInstance();
    // Only step 0 counts as a start, so a tutorial that is already further on is neither reported
    // again nor set back.
    if (data->getTutoStep() == 0) {
        GameUtil::sendTrackAnalyticsEvent(FunnelEvent::TutorialStart);
        data->storeUserDataInt(UserDataKey::TutoStep, 1);
    }
    Director::getInstance()->fadeToScene(GameUtil::createPlayScene(), 0.2f);
}

bool PrologueScene::init() {
    if (!CommonScene::init()) return false;
    addChild(create<PrologueLayer>());
    SoundManager::getInstance()->stopBackgroundMusic();
    return true;
}
