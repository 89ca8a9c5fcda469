// The game's label colours and styles.
#pragma once

#include "platform/engine/Label.h"

#include <string>

namespace Colors {
inline constexpr Color White = Color::White;
inline constexpr Color Brown{93, 73, 53};            ///< Text on paper, and the outline of light text.
inline constexpr Color Light{245, 218, 175};         ///< Titles, and text on wood.
inline constexpr Color Blush{255, 230, 230};         ///< Captions of coloured buttons.
inline constexpr Color Mist{240, 237, 234};          ///< Text on dark plates.
inline constexpr Color Maroon{126, 50, 50};          ///< Prices.
inline constexpr Color Umber{88, 51, 15};            ///< Gem and store prices.
inline constexpr Color Navy{25, 18, 86};             ///< A value beside its caption.
inline constexpr Color Shortage{185, 19, 18};        ///< A count that is too low.
inline constexpr Color ShortageOnDark{255, 112, 96}; ///< The same on a dark plate.
inline constexpr Color Gold{244, 200, 22};
inline constexpr Color Medal{88, 192, 240};
inline constexpr Color Teal{10, 125, 135};
inline constexpr Color Ink{38, 25, 19};
inline constexpr Color Brick{141, 55, 53};
} // namespace Colors

namespace ui {

/// How a label looks: `ui::brown(20).outlined(Colors::Light).fit(180)`. The size is the one its layout
/// names; a width or a box only shrinks a text that still runs long, which wants rewording instead.
struct Style {
    float size = 22;
    Color color = Colors::White;
    Color outline = Colors::Brown;
    float outlineWidth = 0;
    bool isBold = false;
    float maxWidth = 0;
    Size box{};
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Center;
    float lineSpacing = 0;

private:
    template <class T>
    constexpr Style with(T Style::*field, T value) const {
        Style changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr Style sized(float points) const { return with(&Style::size, points); }
    constexpr Style colored(Color letters) const { return with(&Style::color, letters); }
    constexpr Style outlined(Color edge, float width = 2) const {
        return with(&Style::outline, edge).with(&Style::outlineWidth, width);
    }
    constexpr Style bold() const { return with(&Style::isBold, true); }
    /// Never wraps, and shrinks to stay within the width.
    constexpr Style fit(float width) const { return with(&Style::maxWidth, width); }
    /// Wraps in a box and shrinks to stay within it. With a height of 0 it grows instead.
    constexpr Style boxed(float width, float height) const { return with(&Style::box, Size{width, height}); }
    /// Centred both ways unless this says otherwise.
    constexpr Style aligned(HAlign across, VAlign down = VAlign::Center) const {
        return with(&Style::horizontal, across).with(&Style::vertical, down);
    }
    constexpr Style spaced(float points) const { return with(&Style::lineSpacing, points); }
};

constexpr Style text(float size, Color color) {
    return {.size = size, .color = color};
}
constexpr Style brown(float size) {
    return text(size, Colors::Brown);
}
constexpr Style light(float size) {
    return text(size, Colors::Light);
}
constexpr Style white(float size) {
    return text(size, Colors::White);
}
/// Brown with a white outline: the caption of most buttons.
constexpr Style caption(float size = 22) {
    return brown(size).outlined(Colors::White);
}
/// Pale with a brown outline: readable on anything.
constexpr Style onPicture(float size, Color color = Colors::Blush) {
    return text(size, color).outlined(Colors::Brown);
}
/// A popup's title.
constexpr Style title() {
    return light(24).bold();
}

/// What a label says: a string, or a text id in the current language. A plain `int` is always taken as an
/// id; write a number with `std::to_string` or `GameUtil::long2comma`.
struct Words {
    Words(int textId);
    Words(std::string text) : text(std::move(text)) {}
    Words(const char* text) : text(text) {}

    std::string text;
    int textId = 0; ///< The id it was looked up by; 0 for a plain string.
};

} // namespace ui
