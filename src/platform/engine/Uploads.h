#pragma once

#include "platform/engine/PictureReader.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Texture;
struct SDL_Renderer;
struct SDL_Texture;

/// The textures whose pixels the graphics driver holds. A picture is read when it is first drawn. Of those
/// that have not been drawn for a while, only the latest are kept.
class Uploads {
public:
    /// Names the large sheets that are needed all the time. They are read ahead, a little in each frame,
    /// and never dropped.
    static void keepReady(const std::vector<std::string>& pictures);

    /// The textures are freed with the renderer.
    explicit Uploads(SDL_Renderer* renderer) : m_renderer(renderer) {}

    void beginFrame();
    /// Whole and up to date; null for a damaged picture.
    SDL_Texture* get(Texture* texture);

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::unique_ptr<PictureReader> reader; // while rows are left
        int revision = -1;
        uint64_t lastFrame = 0;
        bool smooth = true; // as the renderer makes every texture
    };

    SDL_Texture* createTexture(int width, int height);
    void copyCanvas(Upload& upload, const Texture& texture);
    void readBand(Upload& upload, const Texture& texture);
    void readAhead();
    void dropIdle();

    SDL_Renderer* m_renderer;
    std::unordered_map<Texture*, Upload> m_uploads;
    std::vector<uint8_t> m_band;
    uint64_t m_frame = 0;
};
