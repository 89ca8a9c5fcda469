#pragma once

#include "platform/engine/DrawCalls.h"
#include "platform/engine/Uploads.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Shows the director's frames. They are drawn to a canvas at a whole multiple of the design size, which is
/// then scaled smoothly into the window and letterboxed.
class Display {
public:
    /// Without a size the window is as large as the desktop allows. Null, with `error` set, on failure.
    static std::unique_ptr<Display> openWindow(const std::string& title, std::optional<Size> size,
                                               std::string& error);
    /// Needs no desktop; good for screenshots only.
    static std::unique_ptr<Display> openOffscreen(std::string& error);

    /// The part of a window that the game fills: never wider than the design's shape.
    static Size frameIn(Size window);

    ~Display();

    Size windowPixels() const;
    void setIcon(const std::string& picture);

    /// The processor's share of `present`: batches the director's frame and uploads the pictures that it
    /// needs. Returns the number of draw calls.
    int prepareFrame();
    /// Whether the frame that was last prepared draws some of that picture.
    bool frameShows(const Texture* texture) const;
    /// Draws the director's frame and shows it.
    void present();
    /// Draws the director's frame into a PNG file, at a pixel to a point.
    bool saveScreenshot(const std::string& path);

    /// From a share of the window's width and height, counted from its top left, to design points, and back.
    Vec2 toDesign(Vec2 windowShare) const;
    Vec2 toWindow(Vec2 designPoint) const;
    Size windowSize() const;

private:
    static std::unique_ptr<Display> open(const std::string& title, Size size, uint32_t flags,
                                         std::string& error);
    Display(SDL_Window* window, SDL_Renderer* renderer);
    Rect viewport() const;
    void drawCanvas(int multiple);
    void drawBatch(const Renderer::Batch& batch, int multiple);
    void drawStrips(const Uploads::Picture& picture, std::span<const Renderer::Vertex> quads,
                    BlendFunc blend);
    void drawQuads(SDL_Texture* texture, std::span<const Renderer::Vertex> quads, BlendFunc blend);

    SDL_Window* m_window;
    SDL_Renderer* m_sdl;
    SDL_Texture* m_canvas = nullptr;
    Size m_canvasPixels;
    bool m_accelerated = true;
    Renderer m_renderer;
    DrawCalls m_frame;
    std::vector<const Texture*> m_shown; // by the frame last prepared
    double m_lastFrameEnd = -1;          // the thread's processor time, in milliseconds
    std::vector<int> m_indices;
    std::vector<std::vector<Renderer::Vertex>> m_waiting; // by strip
    std::vector<std::pair<size_t, Rect>> m_waitingBounds;
    Uploads m_uploads;
};
