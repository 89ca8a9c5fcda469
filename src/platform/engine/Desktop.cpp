/*
 * Opens the game's window and drives the game until it asks to end. runOnDesktop sets up display,
 * director and sound before the application launches, then hands over to the loop in Desktop. Each
 * round passes SDL's events on as touches, keys and changes between background and foreground,
 * waits for the next frame, steps the director and, in the foreground, draws. Typed text goes
 * through typeIntoField to the active edit box. After the run the application is told of the end
 * before the sound closes.
 */
#include "platform/engine/Desktop.h"

#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Director.h"
#include "platform/engine/Display.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Input.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.f / 60;
// After a stall the game advances by at most this much, instead of jumping.
constexpr float kLongestStep = 0.25f;
/// A gap this long between two frames means that the computer slept.
constexpr auto kSleepGap = std::chrono::seconds(10);
constexpr int kBackgroundPollMs = 250;
constexpr int kMouseTouch = -1;

class Desktop {
public:
    Desktop(Application& application, Display& display) : m_application(application), m_display(display) {}

    void run() {
        while (!m_director.isEndRequested()) {
            // In the background the loop idles but still steps. Given no event to fill in, the
            // wait leaves what arrives queued for the loop below.
            if (m_background) SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            noticeSleep();
            m_director.step(nextStep());
            if (m_background) continue;
            followDirector();
            m_display.present();
        }
    }

private:
    /// Keeps to sixty frames a second on any monitor: lists coast by the frame.
    float nextStep() {
        const auto frame =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(kFrameSeconds));
        // Counting from the last deadline, not from now, keeps a slightly late frame from delaying
        // those after it. After a long stall the deadline is set one frame back, so the missed
        // frames are not all run in a rush.
        m_due = std::max(m_due + frame, SteadyClock::now() - frame);
        std::this_thread::sleep_until(m_due);
        const auto now = SteadyClock::now();
        return std::min(std::chrono::duration<float>(now - std::exchange(m_lastStep, now)).count(),
                        kLongestStep);
    }

    /// Time asleep is time away, as it is on a phone.
    void noticeSleep() {
        const auto now = std::chrono::system_clock::now();
        // The exchange stands first so that the time is kept up to date in the background too;
        // otherwise coming back would look like a sleep. The wall clock is used because a steady
        // clock may stand still while the computer sleeps.
        if (now - std::exchange(m_lastWallTime, now) < kSleepGap || m_background) return;
        setBackground(true);
        setBackground(false);
    }

    void followDirector() {
        // Equal means wrong here: the screen saver has to be off exactly when the screen is kept
        // on. SDL is called only to change it.
        if (m_director.isKeepingScreenOn() == static_cast<bool>(SDL_IsScreenSaverEnabled()))
            m_director.isKeepingScreenOn() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

        const EditBox* box = m_input.activeEditBox();
        const bool isTyping = SDL_IsTextInputActive();
        if (!box) {
            if (isTyping) SDL_StopTextInput();
            return;
        }
        // The input method's window stays beside the field, wherever the field goes.
        const Vec2 corner = m_display.toWindow(box->getWorldBox().origin());
        const Size window = m_display.windowSize();
        const SDL_Rect place{static_cast<int>(corner.x * window.width),
                             static_cast<int>(corner.y * window.height), 1, 1};
        // SDL is told again only when the field has moved or typing has not begun yet.
        if (isTyping && SDL_RectEquals(&place, &m_fieldPlace)) return;
        m_fieldPlace = place;
        SDL_SetTextInputRect(&place);
        if (!isTyping) SDL_StartTextInput();
    }

    void setBackground(bool background) {
        // Repeated window events change nothing, so the application gets its two calls strictly in
        // turn.
        if (std::exchange(m_background, background) == background) return;
        Audio::setSuspended(background);
        // A release may not arrive while the window is away, so touches still held are cancelled
        // here.
        m_input.cancelTouches();
        background ? m_application.applicationDidEnterBackground()
                   : m_application.applicationWillEnterForeground();
    }

    Vec2 mousePoint(int x, int y) const {
        // Mouse positions are in window units while toDesign takes shares of the window, so x =
        // 200 of 800 becomes 0.25. Finger positions come as shares already.
        const Size window = m_display.windowSize();
        return m_display.toDesign(
            {static_cast<float>(x) / window.width, static_cast<float>(y) / window.height});
    }

    void touchBegan(int id, Vec2 point) {
        // Only the beginning is tested, so a drag that started inside may leave the area and still
        // gets its end.
        if (Rect{{}, winSize()}.containsPoint(point)) m_input.touchBegan(id, point);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: // As on a phone, a game that is closed has first gone to the background.
            setBackground(true);
            return m_director.end();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION:
            return m_input.touchMoved(kMouseTouch, mousePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return m_input.wheel(mousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_KEYUP:
            // Acts on release, because a held key repeats its key-down event.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                m_input.backKey();
            return;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: return typeIntoField(event);
        // SDL allocates this event's text and leaves freeing it to the receiver, so that is done
        // after its use.
        case SDL_TEXTEDITING_EXT: typeIntoField(event); return SDL_free(event.editExt.text);
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.event == SDL_WINDOWEVENT_SHOWN)
            setBackground(false);
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = mousePoint(event.x, event.y);
        if (event.state == SDL_PRESSED) return touchBegan(kMouseTouch, point);
        m_input.touchEnded(kMouseTouch, point);
        closeTap();
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // Touchpads report fingers too, but those positions are on the pad, not in the window.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = static_cast<int>(event.fingerId);
        const Vec2 point = m_display.toDesign({event.x, event.y});
        if (event.type == SDL_FINGERDOWN) return touchBegan(id, point);
        if (event.type == SDL_FINGERMOTION) return m_input.touchMoved(id, point);
        m_input.touchEnded(id, point);
        closeTap();
    }

    /// A popup goes one step after its button is tapped. Without this step, a double click that arrives
    /// within one slow frame would press the button twice.
    void closeTap() { m_director.step(0); }

    Application& m_application;
    Display& m_display;
    Director& m_director = *Director::getInstance();
    Input& m_input = m_director.input();
    SteadyClock::time_point m_lastStep = SteadyClock::now();
    // Starts from m_lastStep, which therefore has to be declared first.
    SteadyClock::time_point m_due = m_lastStep;
    std::chrono::system_clock::time_point m_lastWallTime = std::chrono::system_clock::now();
    SDL_Rect m_fieldPlace{};
    bool m_background = false;
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT)) || key.sym == SDLK_PASTE;
}

} // namespace

void typeIntoField(const SDL_Event& event) {
    EditBox* box = Director::getInstance()->input().activeEditBox();
    if (!box) return;
    switch (event.type) {
    case SDL_TEXTINPUT: return box->insert(event.text.text);
    case SDL_TEXTEDITING: return box->setComposition(event.edit.text);
    // A word too long for the event above, which SDL would otherwise cut short.
    case SDL_TEXTEDITING_EXT: return box->setComposition(event.editExt.text ? event.editExt.text : "");
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) return box->deleteBackward();
        if (!isPaste(event.key.keysym) || !SDL_HasClipboardText()) return;
        // SDL hands out a copy of the clipboard, which the caller has to free.
        if (char* clipboard = SDL_GetClipboardText()) {
            box->insert(clipboard);
            SDL_free(clipboard);
        }
    }
}

std::string runOnDesktop(Application& application, const WindowOptions& options) {
    // By default SDL has the desktop switch its compositor off, as a full-screen game would want.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::string error;
    const auto display = Display::openWindow(options.title, options.size, error);
    if (!display) return "cannot open a window: " + error;
    display->setIcon(options.icon);
    Director::getInstance()->setFrameSize(Display::frameIn(display->windowPixels()));
    Audio::open();
    if (application.applicationDidFinishLaunching()) {
        // Built only after the launch, so the loop's clocks do not count the loading time.
        Desktop(application, *display).run();
        application.applicationWillTerminate();
    } else {
        error = "the game could not start";
    }
    Audio::close();
    return error;
}
