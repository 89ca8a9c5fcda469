/*
 * Plays the game as a person would: it sends touches, keys and text to the director's input, lets
 * frames pass and looks at what is on the screen. Input calls run frames themselves, so their
 * effect can be checked right after they return. Time is virtual and moves with step(), on which
 * all the waiting is built. The searches share one list of visible nodes, ordered from back to
 * front.
 */
#include "support/Hands.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Display.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Input.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kFinger = 0;
constexpr int kDragSteps = 12;

// Where the finger was last, so that release() lifts it at the end of a drag and not at its start.
Vec2 g_finger;
int64_t g_frames = 0;

Input& input() {
    return Director::getInstance()->input();
}

void steps(long count) {
    while (count-- > 0)
        hands::step();
}

bool isOnScreen(const Node& node) {
    // Only the centre counts: a node that reaches into the screen with its middle outside is taken
    // as not visible.
    const Vec2 middle = node.getWorldBox().center();
    return node.getDisplayedTint().a > 0 && Rect{{}, winSize()}.containsPoint(middle) &&
           node.containsWorldPoint(middle);
}

void collectVisible(Node& node, std::vector<Node*>& found) {
    // An invisible node hides its whole subtree, whereas one without width or off the screen is
    // skipped alone and its children are still searched.
    if (!node.isVisible()) return;
    const std::vector<Node*> children = node.getChildren();
    // Children with a negative order lie behind their parent, so they are listed before it and the
    // others after. This relies on the children being sorted by that order.
    const auto inFront =
        std::ranges::find_if(children, [](Node* child) { return child->getLocalZOrder() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collectVisible(*child, found); });
    if (node.getWidth() > 0 && isOnScreen(node)) found.push_back(&node);
    std::for_each(inFront, children.end(), [&](Node* child) { collectVisible(*child, found); });
}

} // namespace

void hands::step() {
    // Three frames take exactly 50 ms.
    Clock::setVirtual(Clock::nowMs() + (++g_frames % 3 == 0 ? 16 : 17));
    // The clock has already moved, so code that reads it during this frame sees the new time.
    Director::getInstance()->step(1.f / kStepsPerSecond);
    Director::getInstance()->settle();
}

int64_t hands::frameCount() {
    return g_frames;
}

void hands::wait(double seconds) {
    steps(std::lround(seconds * kStepsPerSecond));
}

bool hands::waitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr int kStepsPerLook = 3;
    // The condition is tested before any frame runs, so one that already holds succeeds even with
    // 0 seconds. Looking every third step can overrun the limit slightly: 10 steps are played as
    // 12 before it gives up.
    for (long left = std::lround(seconds * kStepsPerSecond); !condition(); left -= kStepsPerLook) {
        if (left <= 0) return false;
        steps(kStepsPerLook);
    }
    return true;
}

void hands::press(Vec2 point) {
    input().touchBegan(kFinger, g_finger = point);
    step();
}

void hands::release() {
    input().touchEnded(kFinger, g_finger);
    steps(2);
}

void hands::tap(Vec2 point) {
    press(point);
    release();
}

void hands::tap(const Node* node) {
    tap(node->getWorldBox().center());
}

void hands::drag(Vec2 from, Vec2 to, double restSeconds) {
    press(from);
    // The finger's steps are whole points, so that a drag goes as far as asked on a knob that moves by them.
    for (int i = 1; i <= kDragSteps; ++i) {
        // Measured from the start each time, so rounding does not add up: over 100 points the
        // first move goes to 8 and the twelfth to exactly 100.
        const Vec2 along = (to - from) * (static_cast<float>(i) / kDragSteps);
        input().touchMoved(kFinger, g_finger = from + Vec2{std::round(along.x), std::round(along.y)});
        step();
    }
    // The finger rests here while still down, before it is lifted.
    wait(restSeconds);
    release();
}

void hands::back() {
    input().backKey();
    steps(2);
}

bool hands::type(const std::string& text) {
    EditBox* box = input().activeEditBox();
    if (box) box->insert(text);
    // A frame passes even when no box is active; only the result tells the caller that the text
    // went nowhere.
    step();
    return box != nullptr;
}

std::vector<Node*> hands::visibleNodes() {
    const Director* director = Director::getInstance();
    // An overlay with children covers the scene, so only its nodes count as visible.
    Node* root =
        director->getOverlay()->getChildrenCount() > 0 ? director->getOverlay() : director->getRunningScene();
    std::vector<Node*> found;
    if (root) collectVisible(*root, found);
    return found;
}

Label* hands::findLabel(const std::string& text) {
    Label* exact = nullptr;
    Label* partial = nullptr;
    for (Node* node : visibleNodes()) {
        auto* label = dynamic_cast<Label*>(node);
        if (!label) continue;
        std::string shown = label->getString();
        std::ranges::replace(shown, '\n', ' ');
        // Later nodes lie further in front, so the last match wins, and an exact match beats a
        // partial one wherever it lies. Line breaks were turned into spaces, so callers can search
        // for wrapped text as one line.
        if (shown == text) exact = label;
        if (shown.find(text) != std::string::npos) partial = label;
    }
    return exact ? exact : partial;
}

std::vector<Sprite*> hands::findPictures(const std::string& picture) {
    std::vector<Sprite*> found;
    for (Node* node : visibleNodes()) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite && sprite->getTexture() && sprite->getTexture()->name() == picture)
            found.push_back(sprite);
    }
    return found;
}

std::string hands::className(const Node& node) {
    // The demangled name is allocated with malloc, hence the release through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name.get();
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}

std::string hands::sceneName() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? className(*scene) : "";
}

bool hands::screenshot(const std::string& path) {
    static std::string error;
    // Opened once on first use and kept until the process ends. A failed opening is not tried
    // again, and its message stays in the static string for later calls.
    static Display* const display = Display::openOffscreen(error).release();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (display && display->saveScreenshot(path)) return true;
    logError("cannot draw %s %s", path.c_str(), error.c_str());
    return false;
}
