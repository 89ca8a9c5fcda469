#pragma once

#include "platform/engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// Malformed bytes, such as a character cut in half, are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Text broken into lines.
struct TextLayout {
    struct Line {
        std::u32string text;
        float width = 0;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0;
    float lineSpacing = 0;
    Size size;
    bool brokeInsideWord = false;
};

/// Breaks at line feeds and, with a `wrapWidth` above 0, after blanks and hyphens and between Chinese and
/// Japanese characters. A word that is wider than a line is broken where it must be.
TextLayout layOutText(std::string_view text, float fontSize, float wrapWidth, float lineSpacing);
