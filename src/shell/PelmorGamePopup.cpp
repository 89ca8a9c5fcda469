/*
 * Shows an advertisement for another game as a popup with a headline, a text, a picture and one
 * button. init picks one of two ready-made Advert records by the current language and fills the
 * window from it, and menuButtonClicked either closes the popup or hands over to GameUtil to open
 * the game.
 */
#include "shell/PelmorGamePopup.h"

#include "shell/Device.h"
#include "state/TextData.h"

namespace {

enum Tag { TagClose = CommonPopup::kCloseTag, TagGet = 1000 };

/// The other game comes in a Korean and an English edition, and so does its advertisement.
struct Advert {
    const char* headline;
    const char* body;
    const char* button;
    const char* picture;
};

constexpr Advert kEnglish{"Pelmor's new game 'Ember Crown'\nhas been released!",
                          "Download now and get 1000 Gems.\nGems can be obtained from the shop.",
                          "Get it now!", "ad_pelmor_01.png"};
constexpr Advert kKorean{"펠모르의 신작 '엠버 크라운'이\n출시되었습니다!",
                         "지금 다운로드 받고 1000보석을 받아보세요.\n보석은 상점에서 받을 수 있습니다.",
                         "지금받기!", "ad_pelmor_02.png"};

// An alpha of 128 out of 255 makes the outline about half transparent.
constexpr Color kSoftEdge = Color::Black.withAlpha(128);
constexpr Color kRewardColor{255, 205, 72};
constexpr float kPictureWidth = 600;
constexpr int kPictureZ = 10;
constexpr int kMenuZ = 1; // under the picture
/// The headline and the body are centred both ways in their boxes, so their lines stand at the box's middle,
/// below the title, however tall the box.
constexpr Size kHeadlineBox{600, 512};
constexpr Size kBodyBox{512, 512};

} // namespace

bool PelmorGamePopup::init() {
    if (!CommonPopup::init()) return false;
    // Every language except Korean gets the English advert. Both records are constants of this
    // file, so the reference stays valid.
    const Advert& advert =
        TextData::getInstance()->getCurrentLang() == languageType::Korean ? kKorean : kEnglish;
    addWindow("popup_todaymenu.png", "Ember Crown", belowBanner(), kMenuZ);
    const float middle = frameSize().width / 2;
    const float top = frameSize().height;

    ui::addSprite(mainPopup, "box_menuchange.png", ui::at(middle, top - 70).anchor(Anchor::Top).scale(0.94f));
    ui::addLabel(
        mainPopup, advert.headline,
        ui::brown(30).boxed(kHeadlineBox.width, kHeadlineBox.height).aligned(HAlign::Center, VAlign::Center),
        {middle, top - 110});
    ui::addLabel(mainPopup, advert.body,
                 ui::text(20, kRewardColor)
                     .outlined(kSoftEdge)
                     .boxed(kBodyBox.width, kBodyBox.height)
                     .aligned(HAlign::Center, VAlign::Center),
                 {middle, top - 175});
    Node* picture = ui::addSprite(mainPopup, advert.picture, ui::centerOf(mainPopup, {0, -50}).z(kPictureZ));
    // Scaling by width keeps the proportions, whatever the size of the picture: one 1200 wide
    // would be drawn at 0.5. The height follows and isn't limited here.
    picture->setScale(kPictureWidth / picture->getWidth());

    MenuItem* get = addMenuButton("button_make.png", TagGet, {middle, 60}, advert.button, ui::brown(22));
    // The mark is a child of the button, so it is placed in the button's coordinates, 10 points in
    // from the right edge, and moves along with it.
    ui::addLabel(get, "AD", ui::white(18).outlined(kSoftEdge),
                 ui::at(get->getWidth() - 10, 10).anchor(Anchor::BottomRight).z(1));
    return true;
}

void PelmorGamePopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return reportAndClose();
    // This doesn't close the popup, and nothing is reported; only TagClose does that.
    case TagGet: return GameUtil::openPelmorGame();
    }
}
