// Label sizes that a screen gives per language: the languages with long words take a smaller one.
#pragma once

#include "state/TextData.h"

namespace village {

/// `spanish` in Spanish, `others` in every other language.
inline float sizeInSpanish(float spanish, float others) {
    return TextData::getInstance()->isSpanish() ? spanish : others;
}

/// `longWords` in German and Spanish, `others` in every other language.
inline float sizeInGermanOrSpanish(float longWords, float others) {
    const TextData* texts = TextData::getInstance();
    return texts->isGerman() || texts->isSpanish() ? longWords : others;
}

/// One size for German, one for Spanish and one for every other language.
inline float sizeInLanguage(float german, float spanish, float others) {
    const TextData* texts = TextData::getInstance();
    if (texts->isGerman()) return german;
    return texts->isSpanish() ? spanish : others;
}

} // namespace village
