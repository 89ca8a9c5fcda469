/*
 * Asks for two agreements and enables the agree button only while both are ticked. The check boxes
 * and page buttons are plain sprites found by tag and distance when a touch ends, whereas the
 * agree button is a real menu item. Agreeing stores the setting and closes the popup with the
 * continuation that its opener passed in.
 */
#include "shell/TermsPopup.h"

#include "shell/Device.h"
#include "state/SettingKeys.h"
#include "text/shell.h"

namespace {

enum Tag { TagAgree = 1, TagServicePage = 3, TagPrivacyPage = 4, TagServiceBox = 5, TagPrivacyBox = 6 };

constexpr int kAgreementCount = 2;
constexpr float kDividerY = 227;
// The rows sit at 227 + 50 = 277 and 227 - 50 = 177.
constexpr float kRowOffset = 50;
// The rows are 100 apart and the distance must be below 50, so a touch can never be in reach of
// both rows.
constexpr float kReach = 50; // of a touch, around a check box or a page button

Node* makeAgreePicture(Color tint, Color letters) {
    auto* picture = create<Sprite>("button_town_wanted_reward.png");
    picture->setColor(tint);
    ui::addCaption(picture, Text::TermsAgree, ui::text(24, letters).bold());
    return picture;
}

} // namespace

bool TermsPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_terms.png");
    addMainMenu();
    const Size frame = frameSize();
    ui::addLabel(mainPopup, Text::TermsTitle, ui::title().sized(20).boxed(280, 100),
                 {frame.width / 2, frame.height - 34});
    ui::addSprite(mainPopup, "paper_terms.png", ui::centerOf(mainPopup, {0, -25}));
    addAgreeButton();
    ui::addSprite(mainPopup, "frame_terms.png", {frame.width / 2, kDividerY});
    addAgreement(Text::TermsOfService, TagServicePage, TagServiceBox, kDividerY + kRowOffset);
    addAgreement(Text::TermsOfPrivacy, TagPrivacyPage, TagPrivacyBox, kDividerY - kRowOffset);
    setSwallowTouches(true);
    return true;
}

void TermsPopup::addAgreeButton() {
    // The third picture, with the grey tint, is the one for the disabled state, which is how the
    // button starts.
    agreeButton = create<MenuItem>(makeAgreePicture(Color::White, Colors::Brown), nullptr,
                                   makeAgreePicture({80, 80, 80}, Colors::Blush), menuCallback());
    agreeButton->setEnabled(false);
    ui::add(mainMenu, agreeButton, ui::at(frameSize().width / 2, 80).tag(TagAgree));
}

void TermsPopup::addAgreement(int text, int pageTag, int boxTag, float y) {
    // The tags are what make these two sprites touchable; the label has none and is skipped.
    ui::addSprite(mainPopup, "button_terms_info.png", ui::at(frameSize().width - 75, y).tag(pageTag));
    ui::addSprite(mainPopup, "checkbox_terms_off.png", ui::at(100, y).tag(boxTag));
    ui::addLabel(mainPopup, text, ui::brown(22).bold().fit(360), ui::at(140, y).anchor(Anchor::Left));
}

void TermsPopup::onTouchEnded(const Touch& touch) {
    // Child positions are relative to the popup, so the touch has to be converted before distances
    // are measured.
    const Vec2 point = mainPopup->convertToNodeSpace(touch.location);
    for (Node* child : mainPopup->getChildren()) {
        if (child->getTag() == Node::kNoTag || child->getPosition().distance(point) >= kReach) continue;
        switch (child->getTag()) {
        case TagServicePage: return GameUtil::openWebPage(WebPage::TermsOfService);
        case TagPrivacyPage: return GameUtil::openWebPage(WebPage::TermsOfPrivacy);
        case TagServiceBox:
        case TagPrivacyBox: return toggleTick(child);
        default: return; // the nearest tagged child decides, even when it does nothing
        }
    }
}

void TermsPopup::toggleTick(Node* box) {
    // The tick is a child sprite of the box, and its presence is the box's only state. Anything
    // else added to a box would count as a tick.
    const bool wasTicked = box->getChildrenCount() > 0;
    box->removeAllChildren();
    if (!wasTicked) ui::addSprite(box, "checkbox_terms_on.png", ui::centerOf(box));
    // Ticking both boxes takes the count from 0 to 2 and enables the button; unticking one gives 1
    // and disables it again.
    tickedCount += wasTicked ? -1 : 1;
    agreeButton->setEnabled(tickedCount == kAgreementCount);
}

void TermsPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() != TagAgree) return;
    Settings::getInstance()->setInt(SettingKey::TermsAgreed, 1);
    // Written out before closing, so that the agreement is already saved when the opener carries
    // on.
    Settings::getInstance()->flush();
    close(PopupCallbackCode::Ok, continuation);
}
