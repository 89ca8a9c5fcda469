/*
 * Turns script lines into touches, keys, waits and checks on the running game. Commands that name
 * a thing generally wait for it through await(), which lets the game run for up to kPatience
 * seconds and ends in a ScriptError, while commands with coordinates act at once. The helpers take
 * their arguments off the front of one string, so the order in which they are called is the order
 * of the words in the script. beAway() and describeScreen() are open to other commands as well.
 */
#include "driver/Commands.h"
#include "framework/HightlightLayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Input.h"
#include "support/Hands.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

Vec2 takePoint(std::string& arguments) {
    // Each call takes a number off the front, so x has to be read first. What follows the point
    // stays in the arguments, which is how drag finds its second one.
    const double x = takeNumber(arguments);
    return {x, takeNumber(arguments)};
}

void await(const std::function<bool()>& condition, const std::string& complaint) {
    // Waiting runs the game, so a node found before this call may be gone after it.
    if (!hands::waitUntil(condition, kPatience)) throw ScriptError(complaint);
}

/// Input is ignored during a fade, so nothing counts as shown until it is over.
bool isSteady() {
    return !Director::getInstance()->isFading();
}

Label* awaitLabel(const std::string& text) {
    await([&] { return isSteady() && hands::findLabel(text); }, "no visible label reads \"" + text + '"');
    // Looked up again, because the condition hands back only whether the label was there.
    return hands::findLabel(text);
}

/// "name.png" is the topmost sprite of that picture, "name.png 2" the second in drawing order.
Sprite* awaitPicture(std::string arguments) {
    const std::string picture = takeWord(arguments);
    // Zero stands for no number given, and the wait below then asks for one match. "name.png 2"
    // waits for two matches and returns found[1].
    const auto which = static_cast<size_t>(arguments.empty() ? 0 : takeNumber(arguments));
    await([&] { return isSteady() && hands::findPictures(picture).size() >= std::max<size_t>(which, 1); },
          picture + " is not shown");
    const std::vector<Sprite*> found = hands::findPictures(picture);
    return which == 0 ? found.back() : found[which - 1];
}

/// Whether the scene, or a shown node in it, is of that class.
bool isOpen(const std::string& className) {
    bool found = false;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        scene->walk([&](Node& node) {
            // The compiler's name for the class contains the plain one, so this search cheaply
            // rules out most nodes. The exact comparison then keeps "Popup" from matching a longer
            // name that merely contains it.
            const std::string_view mangled = typeid(node).name();
            if (mangled.find(className) != mangled.npos && node.isShown() &&
                hands::className(node) == className)
                found = true;
        });
    return found;
}

/// Taps at a point for as long as a node of that class is shown: the way through a talk.
void tapThrough(std::string arguments) {
    // With 0.2 seconds after each tap, a node that never closes fails the script after some 40
    // game seconds instead of hanging it.
    constexpr int kMostTaps = 200;
    const std::string className = takeWord(arguments);
    const Vec2 point = arguments.empty() ? winSize().center() : takePoint(arguments);
    // Must be open first, or the loop would end at once and a talk that is yet to begin would pass
    // as finished.
    await([&] { return isSteady() && isOpen(className); }, className + " is not shown");
    for (int taps = 0; isOpen(className); ++taps) {
        if (taps == kMostTaps) throw ScriptError(className + " does not go away");
        hands::tap(point);
        hands::wait(0.2);
    }
}

std::string pictureOf(const MenuItem& item) {
    const auto* sprite = dynamic_cast<Sprite*>(item.getNormalImage());
    return sprite && sprite->getTexture() ? sprite->getTexture()->name() : "";
}

// One line for a label, a menu item or a layer of its own class, and an empty text for the rest,
// which leaves no trace in the listing.
std::string describe(Node& node) {
    const Rect box = node.getWorldBox();
    const std::string place = fmt::format("at {:.0f} {:.0f} size {:.0f}x{:.0f}", box.center().x,
                                          box.center().y, box.width, box.height);
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        std::string text = label->getString();
        // Keeps a label of several lines on one line of the listing.
        std::ranges::replace(text, '\n', ' ');
        const bool shrunk = label->getDisplayedFontSize() < label->getFontSize();
        return fmt::format("  label \"{}\" {}{}\n", text, place,
                           shrunk ? fmt::format(" (font {} shrunk to {})", label->getFontSize(),
                                                label->getDisplayedFontSize())
                                  : "");
    }
    if (const auto* item = dynamic_cast<MenuItem*>(&node)) {
        const auto* menu = dynamic_cast<Menu*>(item->getParent());
        // An item is off when it or its menu is disabled, or when its parent is no menu.
        return fmt::format("  item {} {} {}{}\n", item->getTag(), pictureOf(*item), place,
                           item->isEnabled() && menu && menu->isEnabled() ? "" : " (off)");
    }
    const auto* layer = dynamic_cast<Layer*>(&node);
    const std::string name = layer ? hands::className(node) : "";
    // Plain containers would only swell the listing. A node that is no layer has an empty name and
    // leaves here too, so the pointer is set below.
    if (name.empty() || name == "Layer" || name == "LayerColor" || name == "Menu") return "";
    return fmt::format("{}{}\n", name, layer->isTouchListening() ? "" : " (touch off)");
}

void tapFigure(const std::string& name) {
    std::optional<Vec2> target;
    const auto look = [&](Node& node) {
        // A little above the node's origin, and required to lie in the window, so a figure beyond
        // the edge is waited for until it comes in.
        const Vec2 point = node.convertToWorldSpace({0, 20});
        if (node.isShown() && Rect({}, winSize()).containsPoint(point) && hands::className(node) == name)
            target = point;
    };
    await(
        [&] {
            // The walk stores a position and not a node, so nothing that the game deletes later is
            // kept. If several match, the last one visited wins.
            if (isSteady()) Director::getInstance()->getRunningScene()->walk(look);
            return target.has_value();
        },
        "no " + name + " stands on the screen");
    hands::tap(*target);
}

void tapSpotlight() {
    std::optional<Vec2> target;
    const auto look = [&](Node& node) {
        const auto* light = dynamic_cast<HightlightLayer*>(&node);
        // A spotlight that does not yet take touches is waited for like one that is not shown.
        if (light && light->isShown() && light->isTouchEnabled()) target = light->getTargetPos();
    };
    await(
        [&] {
            if (isSteady()) Director::getInstance()->getRunningScene()->walk(look);
            return target.has_value();
        },
        "no spotlight is on");
    hands::tap(*target);
}

} // namespace

void beAway(Application& application, double seconds) {
    // Fingers are lifted first, so that no touch lasts through the absence. The clock then jumps
    // between the two application events without any step in between, so the game meets the whole
    // absence on its return: 1900 seconds move it by 1900000 ms at once.
    Director::getInstance()->input().cancelTouches();
    application.applicationDidEnterBackground();
    hands::step();
    Clock::setVirtual(Clock::nowMs() + static_cast<int64_t>(seconds * 1000));
    application.applicationWillEnterForeground();
    hands::wait(0.2);
}

std::string describeScreen() {
    std::string text = "scene " + hands::sceneName() + '\n';
    for (Node* node : hands::visibleNodes())
        text += describe(*node);
    return text;
}

void addScreenCommands(CommandTable& commands, Application& application) {
    commands["wait"] = [](std::string arguments) { hands::wait(takeNumber(arguments)); };
    commands["away"] = [&application](std::string arguments) { beAway(application, takeNumber(arguments)); };

    commands["tap"] = [](std::string arguments) { hands::tap(takePoint(arguments)); };
    commands["press"] = [](std::string arguments) { hands::press(takePoint(arguments)); };
    commands["release"] = [](const std::string&) { hands::release(); };
    commands["drag"] = [](std::string arguments) {
        // Held in a variable because C++ does not fix the order of function arguments, and both
        // calls consume the same string.
        const Vec2 from = takePoint(arguments);
        hands::drag(from, takePoint(arguments));
    };
    commands["back"] = [](const std::string&) { hands::back(); };
    // Takes the rest of the line as it is, spaces included.
    commands["type"] = [](const std::string& text) {
        if (!hands::type(text)) throw ScriptError("no text field is shown");
    };
    commands["erase"] = [](const std::string&) {
        EditBox* box = Director::getInstance()->input().activeEditBox();
        if (!box) throw ScriptError("no text field is shown");
        box->setText("");
    };
    commands["tap-text"] = [](const std::string& text) { hands::tap(awaitLabel(text)); };
    commands["tap-picture"] = [](const std::string& arguments) { hands::tap(awaitPicture(arguments)); };
    commands["tap-figure"] = tapFigure;
    commands["tap-spotlight"] = [](const std::string&) { tapSpotlight(); };
    commands["tap-through"] = tapThrough;

    // The wait is the check, and the label that it returns is dropped.
    commands["expect-text"] = awaitLabel;
    commands["expect-picture"] = awaitPicture;
    commands["expect-open"] = [](const std::string& name) {
        await([&] { return isSteady() && isOpen(name); }, name + " is not shown");
    };
    // Looks once and does not wait, so a text still on its way out fails here. expect-closed does
    // wait.
    commands["expect-no-text"] = [](const std::string& text) {
        if (hands::findLabel(text)) throw ScriptError("a label reads \"" + text + '"');
    };
    commands["expect-no-picture"] = [](const std::string& picture) {
        if (!hands::findPictures(picture).empty()) throw ScriptError(picture + " is shown");
    };
    commands["expect-closed"] = [](const std::string& name) {
        await([&] { return !isOpen(name); }, name + " is still shown");
    };

    commands["tree"] = [](const std::string&) { fmt::print("{}", describeScreen()); };
    commands["shot"] = [](const std::string& path) {
        if (!hands::screenshot(path)) throw ScriptError("the screenshot failed");
    };
}
