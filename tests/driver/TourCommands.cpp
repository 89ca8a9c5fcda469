// What lets one script play in every language and frame, and the stops at which it looks around.
#include "driver/Commands.h"
#include "framework/CommonLayer.h"
#include "goals/TodayRewardPopup.h"
#include "shell/TermsPopup.h"
#include "state/GameData.h"
#include "state/JsonParser.h"
#include "state/TextData.h"
#include "support/Hands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <regex>
#include <set>

namespace {

constexpr float kSmallestReadableFont = 13;
/// The share of a line's height that stays free above its letters, and below.
constexpr float kLetterMargin = 0.1f;
constexpr float kUsualFrameHeight = 1136;
/// Long enough for a panel to slide in.
constexpr double kSettlingSeconds = 0.6;

/// Waits for the node that `find` returns, and taps it.
void tapWhenShown(const std::function<Node*()>& find, const std::string& what) {
    if (!hands::waitUntil([&] { return !Director::getInstance()->isFading() && find(); }, kPatience))
        throw ScriptError(what + " is not shown");
    hands::tap(find());
}

template <typename Kind>
Node* topmost(const std::function<bool(const Kind&)>& wanted) {
    Node* found = nullptr;
    for (Node* node : hands::visibleNodes())
        if (const auto* kind = dynamic_cast<Kind*>(node); kind && wanted(*kind)) found = node;
    return found;
}

/// Matches a text whatever its placeholders are filled with.
std::regex patternOf(const std::string& text) {
    static const std::regex special(R"([\\^$.|?*+()[\]{}])");
    static const std::regex number(R"(%\d*d)");
    static const std::regex words("%s");
    const std::string literal = std::regex_replace(text, special, R"(\$&)");
    return std::regex(std::regex_replace(std::regex_replace(literal, number, "[0-9]+"), words, ".+"));
}

/// Every text that reads so in English, in the current language.
std::vector<std::regex> translationsOf(const std::string& english) {
    static const StaticDocument table = [] {
        StaticDocument document;
        JsonParser::createJsonWithFile("res/json/text_data_eng.json", &document, false);
        return document;
    }();
    std::vector<std::regex> patterns;
    for (const StaticRecord& text : table.records())
        if (text.getString("eng") == english) patterns.push_back(patternOf(tr(text.id())));
    if (patterns.empty()) throw ScriptError("no text reads so in English");
    return patterns;
}

void tapWords(const std::string& english) {
    const std::vector<std::regex> patterns = translationsOf(english);
    const auto matches = [&](const Label& label) {
        return std::ranges::any_of(patterns, [&](const std::regex& pattern) {
            return std::regex_match(label.getString(), pattern);
        });
    };
    tapWhenShown([&] { return topmost<Label>(matches); }, "that text");
}

bool liesIn(const Node* node, const std::string& className) {
    while (node && hands::className(*node) != className)
        node = node->getParent();
    return node;
}

void tapIn(std::string arguments) {
    const std::string className = takeWord(arguments);
    const std::string picture = takeWord(arguments);
    const auto which = static_cast<size_t>(arguments.empty() ? 1 : takeNumber(arguments));
    tapWhenShown(
        [&]() -> Node* {
            std::vector<Sprite*> found = hands::findPictures(picture);
            std::erase_if(found, [&](const Sprite* sprite) { return !liesIn(sprite, className); });
            return which - 1 < found.size() ? found[which - 1] : nullptr;
        },
        picture);
}

/// For a point of the usual frame that keeps its distance from the middle of a taller one.
void tapMiddle(std::string arguments) {
    const double x = takeNumber(arguments);
    hands::tap(Vec2{x, takeNumber(arguments) + (winSize().height - kUsualFrameHeight) / 2});
}

template <typename Kind>
const Node* enclosing(const Node* node) {
    while (node && !dynamic_cast<const Kind*>(node))
        node = node->getParent();
    return node;
}

TextLayout layoutOf(const Label& label) {
    return layOutText(label.getString(), label.getDisplayedFontSize(), label.getWidth() + 1, 0);
}

/// Where the letters are; empty when they lie somewhere in a roomier box.
Rect inkOf(const Label& label) {
    constexpr float kLeading = 0.25f;
    const TextLayout text = layoutOf(label);
    if (label.getWidth() > text.size.width + 2 || label.getHeight() > text.size.height + 2) return {};
    const Rect box = label.getWorldBox();
    const float margin = text.lineHeight * kLeading * box.height / label.getHeight();
    return {box.x, box.y + margin, box.width, box.height - 2 * margin};
}

std::string quoted(const Label& label) {
    std::string text = label.getString();
    std::ranges::replace(text, '\n', ' ');
    return '"' + text + '"';
}

/// Where the laid-out lines stand on the screen, less `margin` of a line's height above and below.
Rect linesOf(const Label& label, float margin = 0) {
    const Rect whole = label.getWorldBox();
    const Rect lines = label.getTextBox();
    const float scaleX = whole.width / std::max(label.getWidth(), 1.0f);
    const float scaleY = whole.height / std::max(label.getHeight(), 1.0f);
    const float free = layoutOf(label).lineHeight * margin * scaleY;
    return {whole.x + lines.x * scaleX, whole.y + lines.y * scaleY + free, lines.width * scaleX,
            lines.height * scaleY - 2 * free};
}

bool runsOutOf(const Rect& lines, const Rect& box) {
    return lines.x < box.x - 1 || lines.y < box.y - 1 || lines.maxX() > box.maxX() + 1 ||
           lines.maxY() > box.maxY() + 1;
}

/// The picture that a label is written on: the last one of its layer drawn before it that has the same
/// middle.
const Sprite* plateOf(const Label& label, const std::vector<Node*>& drawn) {
    const Vec2 middle = label.getWorldBox().center();
    const Node* layer = enclosing<CommonLayer>(&label);
    const Sprite* plate = nullptr;
    for (const Node* node : drawn) {
        if (node == &label) return plate;
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && sprite->getTexture() && sprite->getWorldBox().center().distance(middle) < 2 &&
            enclosing<CommonLayer>(sprite) == layer)
            plate = sprite;
    }
    return plate;
}

void printFlawsOf(const Label& label, const std::vector<Node*>& drawn) {
    const float size = label.getDisplayedFontSize();
    if (size < label.getFontSize() && size < kSmallestReadableFont)
        fmt::print("flaw {} shrank to {}\n", quoted(label), size);
    if (layoutOf(label).brokeInsideWord) fmt::print("flaw {} breaks inside a word\n", quoted(label));
    // A box roomier than its text may stand partly off the screen while its lines do not.
    if (!enclosing<ScrollLayer>(&label) && runsOutOf(linesOf(label), Rect({}, winSize())))
        fmt::print("flaw {} reaches off the screen\n", quoted(label));
    const Rect letters = linesOf(label, kLetterMargin);
    if (runsOutOf(letters, label.getWorldBox())) fmt::print("flaw {} runs out of its box\n", quoted(label));
    if (const Sprite* plate = plateOf(label, drawn); plate && runsOutOf(letters, plate->getWorldBox()))
        fmt::print("flaw {} runs out of {}\n", quoted(label), plate->getTexture()->name());
}

/// Only among the labels of the topmost layer, since a popup may cover whatever it likes.
void printOverlaps(std::vector<const Label*> labels) {
    if (labels.empty()) return;
    const Node* top = enclosing<CommonLayer>(labels.back());
    std::erase_if(labels, [&](const Label* label) { return enclosing<CommonLayer>(label) != top; });
    for (size_t first = 0; first < labels.size(); ++first)
        for (size_t second = first + 1; second < labels.size(); ++second) {
            const Rect shared = inkOf(*labels[first]).intersection(inkOf(*labels[second]));
            if (shared.width > 1 && shared.height > 1 &&
                enclosing<ScrollLayer>(labels[first]) == enclosing<ScrollLayer>(labels[second]))
                fmt::print("flaw {} overlaps {}\n", quoted(*labels[first]), quoted(*labels[second]));
        }
}

/// The two popups that no button leads to.
void openHiddenPopup(const std::string& className) {
    constexpr int kOnTop = 1000;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (className == "TermsPopup")
        ui::open<TermsPopup>(scene, nullptr, kOnTop);
    else if (className == "TodayRewardPopup")
        ui::open<TodayRewardPopup>(scene, nullptr, kOnTop);
    else
        throw ScriptError("that one is opened by taps");
}

std::set<std::string> shownClasses() {
    std::set<std::string> names{hands::sceneName()};
    Director::getInstance()->getRunningScene()->walk([&](Node& node) {
        if (dynamic_cast<CommonLayer*>(&node) && node.isShown()) names.insert(hands::className(node));
    });
    return names;
}

void stop(const std::string& name) {
    hands::wait(kSettlingSeconds);
    fmt::print("stop {} {}\n", name, fmt::join(shownClasses(), " "));
    const std::vector<Node*> drawn = hands::visibleNodes();
    std::vector<const Label*> labels;
    for (Node* node : drawn)
        if (const auto* label = dynamic_cast<Label*>(node); label && !label->getString().empty())
            labels.push_back(label);
    for (const Label* label : labels)
        printFlawsOf(*label, drawn);
    printOverlaps(labels);
    const char* folder = std::getenv("DISHCART_SHOTS");
    if (folder && !hands::screenshot(fmt::format("{}/{}.png", folder, name)))
        throw ScriptError("the screenshot failed");
}

} // namespace

void addTourCommands(CommandTable& commands) {
    commands["tap-words"] = tapWords;
    commands["tap-in"] = tapIn;
    commands["tap-middle"] = tapMiddle;
    commands["open"] = openHiddenPopup;
    commands["stop"] = stop;
}
