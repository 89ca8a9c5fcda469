/*
 * Builds the settings window and carries out its buttons. init reads the account first, because
 * the account buttons and the guest warning depend on its flags, then lays out sliders, options
 * and footer and starts the polling in update. Taps arrive at menuButtonClicked, which chooses by
 * tag. Child popups and the log-out questions switch this popup's touch off, and popupCallback
 * switches it on again when they report. Logging out takes two confirmations.
 */
#include "shell/OptionPopup.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "goals/MailboxPopup.h"
#include "kitchen/CookingRules.h"
#include "platform/backend/Auth.h"
#include "shell/Device.h"
#include "shell/GamesService.h"
#include "shell/SelectLanguagePopup.h"
#include "shell/SignIn.h"
#include "shell/UserDeletePopup.h"
#include "shop/CouponPopup.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shell.h"

namespace {

enum Tag {
    TagClose = CommonPopup::kCloseTag,
    TagSocial = 200,
    TagPrivacy = 201,
    TagMoreGames = 202,
    TagRanking = 203,
    TagLanguage = 204,
    TagGoogle = 206,
    TagFacebook = 207,
    TagScreen = 208,
    TagMailbox = 209,
    TagDelete = 210,
    TagCoupon = 211,
    TagPush = 212,
    // This tag and the three after it mark the faces of the two toggles, not options of their own.
    // storeSwitch reads them to learn which face is showing.
    TagPushOn = 213,
    TagPushOff = 214,
    TagScreenOn = 215,
    TagScreenOff = 216,
};

struct Option {
    Tag tag;
    std::string picture; ///< Empty for a toggle.
    ui::Words label;
};

constexpr int kChildZ = 10;
constexpr int kColumns = 6;
constexpr Vec2 kFirstOption{75, 265};
constexpr Vec2 kOptionPitch{96, -128};
constexpr Vec2 kLabelOffset{0, -62};
constexpr float kLabelBoxHeight = 200; // a label wraps at its box's width, and is never shrunk to its height
constexpr float kSliderX = 380;
constexpr float kSliderTravel = 400;

// A linked account gets the picture ending in "off", an unlinked one the "on" picture: linked
// Google gives button_option_07_off.png. Any tag other than TagGoogle is drawn as Facebook.
std::string accountPicture(int tag, bool linked) {
    return formatText(linked ? "button_option_0%d_off.png" : "button_option_0%d_on.png",
                      tag == TagGoogle ? 7 : 8);
}

float labelSize() {
    const TextData* text = TextData::getInstance();
    if (text->isGerman() || text->isSpanish()) return 14;
    return text->isEnglish() || text->isJapanese() ? 16 : 18;
}

float guestWarningSize() {
    const TextData* text = TextData::getInstance();
    if (text->isJapanese()) return 18;
    return text->isGerman() || text->isSpanish() ? 16 : 20;
}

/// Stores what a toggle now shows, and returns it.
int storeSwitch(const char* key, MenuItem* toggle) {
    // The cast holds because menuButtonClicked passes only the items tagged TagScreen and TagPush
    // here, and makeToggle creates both as MenuItemToggle.
    const int shown = static_cast<MenuItemToggle*>(toggle)->getSelectedItem()->getTag();
    const int on = shown == TagPushOn || shown == TagScreenOn;
    Settings::getInstance()->setInt(key, on);
    return on;
}

/// The music never started if it was muted when its screen opened.
void startMusicIfSilent() {
    SoundManager* sound = SoundManager::getInstance();
    // Music that is already playing is left alone, so that moving the slider doesn't start the
    // tune over.
    if (sound->isPlayingBgm()) return;
    sound->playBackgroundMusic(
        villageMusic(GameData::getVillageType(), GameData::getInstance()->getCurrentEvent()));
}

} // namespace

bool OptionPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_option.png", Text::OptionsTitle);
    readAccount();
    addSoundBox();
    addOptions();
    addFooter();
    GameUtil::sendStageRank();
    scheduleUpdate();
    return true;
}

// Without a user all three flags keep their false defaults: both accounts show as unlinked and no
// guest warning appears. A guest returns before the providers are looked at. Ids are matched by a
// part of their text, so "google.com" counts as Google.
void OptionPopup::readAccount() {
    const backend::User* user = UserDatabase::getInstance()->getCurrentUser();
    if (!user) return;
    isGuest = user->is_anonymous();
    if (isGuest) return;
    for (const backend::UserInfo& provider : user->provider_data()) {
        if (provider.provider_id().find("facebook") != std::string::npos)
            facebookLinked = true;
        else if (provider.provider_id().find("google") != std::string::npos)
            googleLinked = true;
    }
}

// Whatever isn't TagGoogle is answered for Facebook, so pass only the two account tags.
bool OptionPopup::isLinked(int accountTag) const {
    return accountTag == TagGoogle ? googleLinked : facebookLinked;
}

void OptionPopup::addSoundBox() {
    const float middle = frameSize().width / 2;
    ui::addSprite(mainPopup, "box_optin_sound.png", {middle, 410});
    ui::addLabel(mainPopup, Text::OptionSound, ui::brown(24).outlined(Colors::Blush), {middle, 480});
    musicSlider = addVolumeSlider(VolumeKind::Music, "BGM", 420);
    effectsSlider = addVolumeSlider(VolumeKind::Effects, "SFX", 360);
}

Slider* OptionPopup::addVolumeSlider(int volumeKind, const char* name, float y) {
    ui::addLabel(mainPopup, name, ui::brown(22), {93, y});
    ui::addSprite(mainPopup, "gauge_sound_bg.png", {kSliderX, y});
    Slider* slider =
        addSlider(mainPopup, "gauge_sound.png", "gauge_button.png", kSliderTravel, {kSliderX, y});
    // The knob is placed before onRelease is assigned, so showing the current volume can't run the
    // handler below.
    slider->setPercent(SoundManager::getInstance()->getSoundVolume(volumeKind));
    slider->setGripEdgeIncluded(true); // a touch within 50 points of the knob takes it
    // The kind is captured by value because the handler runs long after this method has returned.
    slider->onRelease = [volumeKind](int percent) {
        SoundManager::getInstance()->setVolume(volumeKind, percent);
        if (volumeKind == VolumeKind::Music) startMusicIfSilent();
    };
    return slider;
}

// The sliders stand 60 points apart, at 420 and 360, and each takes touches within 50 points of
// its knob, so the two areas overlap when the knobs are close. The choice is made anew for every
// touch and before the base class handles it: the effects slider is off for a touch that the music
// slider reaches, and on for the next one that it doesn't.
bool OptionPopup::onTouchBegan(const Touch& touch) {
    effectsSlider->setEnabled(!musicSlider->reaches(touch.location));
    return CommonPopup::onTouchBegan(touch);
}

void OptionPopup::addOptions() {
    // Picture and label come from the same flag that accountButtonClicked tests, so a button that
    // says log out also leads to the log-out question.
    const auto account = [this](Tag tag) {
        return Option{tag, accountPicture(tag, isLinked(tag)),
                      isLinked(tag) ? Text::OptionLogOut : Text::OptionLink};
    };
    // The order of the rows is the order on screen, left to right and then down. Inserting a row
    // shifts all that follow it.
    const Option options[] = {
        {TagSocial, "button_option_01.png", Text::OptionNews},
        {TagPrivacy, "button_option_14.png", "Privacy policy"},
        {TagMoreGames, "button_option_02.png", Text::OptionMoreGames},
        {TagRanking, "button_option_09.png", Text::OptionRanking},
        {TagLanguage, "button_option_03.png", Text::OptionLanguage},
        {TagPush, "", "Push"},
        account(TagGoogle),
        account(TagFacebook),
        {TagScreen, "", Text::OptionScreenOn},
        {TagMailbox, "button_option_mail.png", Text::Mailbox},
        {TagDelete, "button_option_13.png", Text::DeleteAccount},
        {TagCoupon, "button_option_05.png", Text::Coupon},
    };
    for (int i = 0; i < std::ssize(options); ++i) {
        const Option& option = options[i];
        const int row = i / kColumns;
        // Facebook, at index 7, falls in row 1 and column 1, which gives {75 + 96, 265 - 128} =
        // {171, 137}.
        const Vec2 position = kFirstOption + Vec2{kOptionPitch.x * (i % kColumns), kOptionPitch.y * row};
        if (option.picture.empty())
            ui::add(mainMenu, makeToggle(option.tag), ui::at(position).tag(option.tag));
        else
            addMenuButton(option.picture, option.tag, position);
        Sprite* box = ui::addSprite(mainPopup, "txtbox_option_button.png", position + kLabelOffset);
        // The privacy label is a fixed English text, so its size doesn't follow the language.
        const float size = option.tag == TagPrivacy ? 16 : labelSize();
        ui::addCaption(box, option.label, ui::onPicture(size).boxed(box->getWidth(), kLabelBoxHeight));
    }
}

MenuItem* OptionPopup::makeToggle(int tag) {
    const bool isPush = tag == TagPush;
    // The two faces get no callback of their own. The toggle that holds them carries it, so a tap
    // reaches menuButtonClicked with the toggle as its item.
    auto* on = create<MenuItem>(isPush ? "button_option_04_on.png" : "button_option_10_on.png", nullptr);
    auto* off = create<MenuItem>(isPush ? "button_option_04_off.png" : "button_option_10_off.png", nullptr);
    on->setTag(isPush ? TagPushOn : TagScreenOn);
    off->setTag(isPush ? TagPushOff : TagScreenOff);

    const Settings* settings = Settings::getInstance();
    // Notifications count as on until the player stores something else, the same default that
    // makeLocalPush uses. The two must stay equal, or the switch would show one thing and the
    // reminders do another.
    const int stored =
        isPush ? settings->getInt(SettingKey::Notifications, 1) : settings->getInt(SettingKey::KeepScreenOn);
    auto* toggle = create<MenuItemToggle>(std::vector{on, off}, menuCallback());
    // The index follows the order of the vector above, where the "on" face comes first. Only a
    // stored 1 selects it.
    toggle->setSelectedIndex(stored == 1 ? 0 : 1);
    return toggle;
}

void OptionPopup::addFooter() {
    const float middle = frameSize().width / 2;
    const std::string uid = UserDatabase::getInstance()->getUid();
    logInfo("uid:%s", uid.c_str());
    Node* strip = ui::addSprite(mainPopup, "paper_option_bg.png", ui::at(middle, 13).anchor(Anchor::Bottom));
    ui::addLabel(strip, GameUtil::getAppVersion(), ui::brown(19).bold(), {112, 20});
    ui::addLabel(strip, uid, ui::brown(16).bold().fit(360), {400, 20});

    if (!isGuest) return;
    ui::addSprite(mainPopup, "frame_terms.png", {middle, -50});
    ui::addLabel(mainPopup, Text::GuestWarning, ui::white(guestWarningSize()).boxed(600, 200), {middle, -22});
}

template <class Popup>
void OptionPopup::openChild() {
    // This popup is passed as the child's delegate too, so the child's report comes to
    // popupCallback, which gives touch back. Until then this popup takes none.
    ui::open<Popup>(this, this, kChildZ);
    setTouchEnabled(false);
}

void OptionPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return close();
    case TagSocial: return GameUtil::openWebPage(WebPage::Social);
    case TagPrivacy: return GameUtil::openWebPage(WebPage::Privacy);
    case TagMoreGames: return GameUtil::openWebPage(WebPage::MoreGames);
    case TagRanking: return GameUtil::showLeaderboard();
    case TagLanguage: return openChild<SelectLanguagePopup>();
    case TagMailbox: return openChild<MailboxPopup>();
    case TagDelete: return openChild<UserDeletePopup>();
    case TagCoupon: return openChild<CouponPopup>();
    case TagGoogle:
    case TagFacebook: return accountButtonClicked(item);
    case TagScreen: return GameUtil::screenOnOff(storeSwitch(SettingKey::KeepScreenOn, item));
    // Nothing more happens at once: makeLocalPush reads the stored value the next time it plans
    // reminders. The screen switch above, in contrast, is also applied right away.
    case TagPush: storeSwitch(SettingKey::Notifications, item);
    }
}

// A linked account is never linked again from here; its button asks about logging out instead.
void OptionPopup::accountButtonClicked(MenuItem* button) {
    if (isLinked(button->getTag())) return addLogoutConfirmPopup(ConfirmPopupType::Logout);
    // Kept so that update can change the picture of this button once the link succeeds.
    pendingLinkButton = button;
    button->getTag() == TagGoogle ? GameUtil::linkWithGoogle() : GameUtil::linkWithFacebook();
    // update stops itself as soon as it has dealt with an outcome, so a new attempt has to start
    // it again.
    scheduleUpdate();
}

/// The latest link's outcome stays, so a link that ended before the popup opened is told of too.
void OptionPopup::update(float) {
    if (!UserDatabase::getInstance()->getCurrentUser()) return unscheduleUpdate();
    const std::optional<LinkResult> link = GameUtil::getLinkResult();
    if (!link) return;
    unscheduleUpdate();
    // Taken and cleared in one step, so that a button serves for one outcome only. It is null when
    // the link was not begun from this popup, and a success then changes nothing on screen.
    MenuItem* button = std::exchange(pendingLinkButton, nullptr);
    if (link->error == backend::kAuthErrorNone) {
        if (button) button->setNormalImage(create<Sprite>(accountPicture(button->getTag(), true)));
        return;
    }
    logInfo("ERROR: %d: %s", link->error, link->message.c_str());
    // A credential that already belongs to another account gets a translated explanation. Any
    // other error shows the message that came with it.
    const bool inUse = link->error == backend::kAuthErrorCredentialAlreadyInUse;
    messageBox(inUse ? tr(Text::AccountInUse) : link->message, "Error");
    GameUtil::logoutGoogle();
}

// The type goes out with the notice and comes back as the second argument of popupCallback, which
// is how the first question is told from the second.
void OptionPopup::addLogoutConfirmPopup(ConfirmPopupType type) {
    const bool first = type == ConfirmPopupType::Logout;
    ui::showNotice({this, kChildZ}, first ? "Do you want to log out?" : "Do you really want to log out?",
                   type);
    setTouchEnabled(false);
}

// Touch comes back first, whatever the answer. Ok to Logout then asks again, and
// addLogoutConfirmPopup takes touch away once more; Ok to LogoutAgain saves the running batches
// and logs out. Any other result ends at the first check.
void OptionPopup::popupCallback(int result, int type) {
    setTouchEnabled(true);
    if (result != PopupCallbackCode::Ok) return;
    const auto answered = static_cast<ConfirmPopupType>(type);
    if (answered == ConfirmPopupType::Logout) addLogoutConfirmPopup(ConfirmPopupType::LogoutAgain);
    if (answered != ConfirmPopupType::LogoutAgain) return;
    cooking::saveRunningBatches();
    GameData::getInstance()->logOutReplaceTitle();
}
