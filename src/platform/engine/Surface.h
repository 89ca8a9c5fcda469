/*
 * Gives SDL surfaces an owning handle and turns one into a Bitmap with premultiplied alpha, by way
 * of a temporary RGBA copy that is freed on return.
 */
#pragma once

#include "platform/engine/Texture.h"

#include <SDL.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// An empty bitmap for a null surface.
inline Bitmap toBitmap(SDL_Surface* surface) {
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Bitmap bitmap{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
    uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so each one starts by the pitch.
        const uint8_t* from =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}
