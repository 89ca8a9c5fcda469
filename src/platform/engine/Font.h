#pragma once

#include "platform/engine/Geometry.h"

#include <string>

class Texture;

/// The one font of all labels. Each glyph is rasterised once, into pages that all labels share.
namespace Font {

/// Han characters are shaped differently from country to country.
enum class Script { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct Glyph {
    Texture* page = nullptr; // null for a blank
    Rect source;
    Rect box; // in points, from the pen's place on the baseline
};

void setScript(Script script);
/// Pixels to a point at which glyphs are rasterised.
void setDensity(int density);

/// The pen's step for a font size of 1.
float advance(char32_t character);
Glyph glyph(char32_t character, float fontSize, float outline);

/// Rises whenever the glyphs handed out so far should be asked for again.
int generation();

} // namespace Font
