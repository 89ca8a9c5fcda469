#pragma once

#include "framework/CommonLayer.h"
#include "framework/TabStrip.h"

class CommonPopup;

/// Hears what every popup reports and when it goes. Tests use one; there is none by default.
class PopupObserver {
public:
    virtual ~PopupObserver() = default;
    virtual void reported(const CommonPopup& popup, int code, int value) = 0;
    /// Its input went off, and it leaves the tree at the next action step.
    virtual void dismissed(const CommonPopup& popup) = 0;
    /// It was taken from its parent.
    virtual void removed(const CommonPopup& popup) = 0;

    /// Null when nobody listens. Not owned.
    static PopupObserver* current() { return installed; }
    static void install(PopupObserver* observer) { installed = observer; }

private:
    static inline PopupObserver* installed = nullptr;
};

/// The base of every popup: a frame with a menu over a dimmed screen. A subclass builds itself in `init`
/// (after the base's), answers its buttons in `menuButtonClicked`, and ends with `close`. See docs/ui.md.
class CommonPopup : public CommonLayer {
public:
    /// The back key presses the main menu's item with the first of these tags, or else the second.
    static constexpr int kCloseTag = 0;
    static constexpr int kBackKeyFallbackTag = 600;
    /// The main menu's depth on the frame, unless a popup says otherwise.
    static constexpr int kMainMenuZ = 10;

    bool init() override;
    /// Switches the main menu too.
    void setTouchEnabled(bool on) override;
    /// Taken whenever there is a main menu.
    bool onBackKey() override;

    virtual void menuButtonClicked(MenuItem* /*item*/) {}

    void showBackLayer();

    // Building. Places are in the frame's space.

    /// The usual window in one call: frame, title, menu (at `menuZ` on the frame) and close button. It
    /// swallows touches.
    void addWindow(const std::string& picture, const ui::Words& title, float yOffset = 0,
                   int menuZ = kMainMenuZ);
    /// The frame, in the middle of the screen.
    void addMainPopup(const std::string& picture, float yOffset = 0);
    void addMainMenu(int z = kMainMenuZ);
    Label* addPopupTitle(const ui::Words& title);
    /// `dx` and `dy` are measured from the frame's top right corner.
    MenuItem* addCloseButton(float dx = 34, float dy = 34, int tag = kCloseTag);
    /// A button of the main menu that calls `menuButtonClicked`.
    MenuItem* addMenuButton(const ui::ButtonLook& look, int tag, const ui::Place& place);
    MenuItem* addMenuButton(const ui::ButtonLook& look, int tag, const ui::Place& place,
                            const ui::Words& caption, const ui::Style& style = ui::caption());
    /// Tab buttons in the main menu, tagged from `firstTag` on, each `pitch` right of the one before;
    /// `first` is where the first one's `anchor` stands. Each caption is centred on its button in its own
    /// style (`ui::sizeIn` gives its size per language).
    TabStrip addTabs(const std::vector<ui::Words>& captions, const std::vector<ui::Style>& styles,
                     int firstTag, Vec2 first, float pitch = 110, Vec2 anchor = Anchor::BottomLeft);
    /// The same with brown bold captions of 20 points.
    TabStrip addTabs(const std::vector<ui::Words>& captions, int firstTag, Vec2 corner = {14, 366},
                     float pitch = 110);
    /// For the buttons of a second menu.
    MenuCallback menuCallback();

    Size frameSize() const { return mainPopup->getContentSize(); }
    /// The `yOffset` that centres a tall frame below the banner.
    static float belowBanner();

    // Ending

    /// Tells the delegate, if there is one. The popup stays.
    void report(int code, int value = 0);
    /// Stops taking input and leaves the tree at the next action step.
    void dismiss();
    /// Dismisses and then reports, once. The delegate still finds the popup attached, as the removal waits
    /// for the next action step.
    void close(int code = PopupCallbackCode::Closed, int value = 0);
    /// Reports and then dismisses, once: the delegate hears while the popup still takes input.
    void reportAndClose(int code = PopupCallbackCode::Closed, int value = 0);

    void onExit() override;

    CommonPopupDelegate* delegate = nullptr;
    LayerColor* backLayer = nullptr;
    Sprite* mainPopup = nullptr;
    Menu* mainMenu = nullptr;

private:
    bool dismissed = false;
};

namespace ui {

/// Makes a popup from `arguments`, dims the screen behind it and puts it on `parent`:
/// `ui::open<FerryPopup>(this, this, 10, crossings)`.
template <class Popup, class... Arguments>
Popup* open(Node* parent, CommonPopupDelegate* delegate, int z, Arguments&&... arguments) {
    auto* popup = create<Popup>(std::forward<Arguments>(arguments)...);
    popup->delegate = delegate;
    popup->showBackLayer();
    parent->addChild(popup, z);
    return popup;
}

} // namespace ui
