/*
 * Puts what the director draws into an SDL window, visible or hidden. prepareFrame records the
 * scene, makes its pictures ready and gathers it into batches; drawCanvas paints these onto a
 * canvas texture at a whole multiple of the design size. From there, present scales the canvas
 * into the window and saveScreenshot scales it to one pixel per point. Pictures may be split into
 * strips of rows, and their quads are then cut to match. The engine's y grows upwards and SDL's
 * downwards, so positions are flipped on the way.
 */
#include "platform/engine/Display.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"
#include "platform/engine/Font.h"
#include "platform/engine/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace {

constexpr Size kDesignShape{640, 1136};
constexpr int kSharpMultiple = 2; // the density of the pictures

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// Without a texture the mode goes to the renderer's draw colour state, which SDL uses for
// untextured geometry.
void setBlend(SDL_Renderer* renderer, SDL_Texture* texture, BlendFunc blend) {
    const auto apply = [=](SDL_BlendMode mode) {
        return texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    };
    // The factors apply to colour alone. Alpha is 0 * source + 1 * destination, so the canvas
    // keeps the full alpha it was cleared to.
    const SDL_BlendMode exact =
        SDL_ComposeCustomBlendMode(toSdl(blend.source), toSdl(blend.destination), SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // SDL's software renderer knows only its standard modes.
    if (apply(exact) != 0)
        apply(blend.destination == BlendFactor::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

/// The part of a quad that shows rows of this strip, with the strip's texture coordinates; false if there is
/// none. A quad's first two corners lie on the edge that shows the picture's bottom, the other two on the
/// top's.
bool cutQuad(const Renderer::Vertex* quad, const Uploads::Strip& strip, int pictureHeight,
             Renderer::Vertex* piece) {
    const auto height = static_cast<float>(pictureHeight);
    const float top = quad[3].uv.y, bottom = quad[0].uv.y;
    // The quad's range of v is clipped to the rows shown here. In a picture of 4000 rows, a strip
    // showing 2000 to 4000 and a quad from 0.25 to 0.75 leave 0.5 to 0.75.
    const float low = std::max(std::min(top, bottom), static_cast<float>(strip.firstShown) / height);
    const float high = std::min(std::max(top, bottom), static_cast<float>(strip.endShown) / height);
    // A quad with the same v at top and bottom also ends here, which keeps the division by bottom
    // - top below from being one by zero.
    if (low >= high) return false;
    const auto toStrip = [&](float v) {
        // From a share of the picture to a share of the strip's texture: with top 2000 and 2000
        // rows, v = 0.75 of 4000 rows becomes (3000 - 2000) / 2000 = 0.5.
        return (v * height - static_cast<float>(strip.top)) / static_cast<float>(strip.rows);
    };
    if (low == std::min(top, bottom) && high == std::max(top, bottom)) { // all of it
        for (int corner = 0; corner < 4; ++corner)
            piece[corner] = {
                quad[corner].position, quad[corner].color, {quad[corner].uv.x, toStrip(quad[corner].uv.y)}};
        return true;
    }
    // Finds the point at v on one side of the quad. With top 0.25 and bottom 0.75, v = 0.5 lies
    // halfway. Only the position is interpolated; colour and u come from the top corner, so they
    // count as constant along a side.
    const auto across = [&](float v, const Renderer::Vertex& atTop, const Renderer::Vertex& atBottom) {
        const float share = (v - top) / (bottom - top);
        return Renderer::Vertex{atTop.position + (atBottom.position - atTop.position) * share,
                                atTop.color,
                                {atTop.uv.x, toStrip(v)}};
    };
    // It is the other way round in a flipped picture.
    const float nearTop = top < bottom ? low : high, nearBottom = top < bottom ? high : low;
    // The corners keep the order of the original quad, which the shared indices in drawQuads rely
    // on.
    piece[0] = across(nearBottom, quad[3], quad[0]);
    piece[1] = across(nearBottom, quad[2], quad[1]);
    piece[2] = across(nearTop, quad[2], quad[1]);
    piece[3] = across(nearTop, quad[3], quad[0]);
    return true;
}

// For a rotated quad this box is larger than the quad, so overlap may report a meeting that does
// not happen. That costs a draw call but does not change the picture.
Rect boundsOf(const Renderer::Vertex* quad) {
    float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
    for (int corner = 1; corner < 4; ++corner) {
        left = std::min(left, quad[corner].position.x), right = std::max(right, quad[corner].position.x);
        bottom = std::min(bottom, quad[corner].position.y), top = std::max(top, quad[corner].position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// Boxes that merely touch do not overlap, so adjoining pieces can wait together.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

/// Whether OpenGL is drawn by a graphics card. On the processor, a canvas of twice the size is too slow.
bool hasGraphicsCard() {
    constexpr unsigned kRendererName = 0x1F01;
    // Asks OpenGL itself, so the renderer must exist and its context be current. Without a context
    // the answer is no.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString && SDL_GL_GetCurrentContext() ? getString(kRendererName) : nullptr;
    // Mesa's software renderers, llvmpipe and softpipe, have this in their names.
    return name && std::string_view(name).find("pipe") == std::string_view::npos;
}

Size sizeThatFitsDesktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignShape;
    // Takes 92% of the usable height, up to 1.5 times the design: 1040 gives a factor of about
    // 0.84 and a window of about 539 x 957, while 2100 would give 1.7 and is held at 960 x 1704.
    return kDesignShape * std::min(1.5f, 0.92f * static_cast<float>(usable.h) / kDesignShape.height);
}

bool startVideo(std::string& error) {
    // The hints must be set before the subsystem and the textures that they affect. They ask for
    // smooth scaling, no mouse events made up from touches, delivery of the click that focuses the
    // window, and long input method text in extended events.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
}

} // namespace

std::unique_ptr<Display> Display::openWindow(const std::string& title, std::optional<Size> size,
                                             std::string& error) {
    if (!startVideo(error)) return nullptr;
    // SDL can settle for its offscreen driver when it finds no display. That counts as a failure
    // unless the environment names a driver.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "there is no desktop to show it on";
        return nullptr;
    }
    return open(title, size.value_or(sizeThatFitsDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                error);
}

std::unique_ptr<Display> Display::openOffscreen(std::string& error) {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return startVideo(error) ? open("", winSize(), SDL_WINDOW_HIDDEN, error) : nullptr;
}

std::unique_ptr<Display> Display::open(const std::string& title, Size size, uint32_t flags,
                                       std::string& error) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::ceil(size.width)), static_cast<int>(size.height), flags);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    if (renderer) return std::unique_ptr<Display>(new Display(window, renderer));
    // The message is fetched before the window is destroyed, as that call could replace it.
    error = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    return nullptr;
}

// Takes ownership of both handles. The renderer has to exist already, because hasGraphicsCard
// needs its context.
Display::Display(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window), m_sdl(renderer), m_accelerated(hasGraphicsCard()), m_uploads(renderer) {
    // A quarter of the design shape, 640 x 1136.
    SDL_SetWindowMinimumSize(window, 160, 284);
}

Display::~Display() {
    // The renderer goes before its window and takes the canvas texture with it.
    SDL_DestroyRenderer(m_sdl);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Display::frameIn(Size window) {
    // The full height of the window, with a width of at most the design's proportion: 1920 x 1080
    // gives about 608 x 1080, and 400 x 1000 stays as it is.
    return {std::min(window.width, window.height * kDesignShape.width / kDesignShape.height), window.height};
}

// Differs from windowSize on high-density screens, where one window unit covers several pixels.
Size Display::windowPixels() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(m_window, &width, &height);
    return {width, height};
}

Size Display::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

void Display::setIcon(const std::string& picture) {
    // A picture that cannot be loaded leaves the window's icon as it was.
    if (const Surface icon{IMG_Load(files::fullPath(picture).c_str())})
        SDL_SetWindowIcon(m_window, icon.get());
}

/// Where the frame lies in the window, in pixels.
Rect Display::viewport() const {
    const Size window = windowPixels();
    // The smaller ratio makes the whole frame fit. For a window of 1920 x 1080 and a design of 640
    // x 1136 it is about 0.951, so the frame is 608 wide and starts near x = 656.
    const Size frame = winSize() * std::min(window.width / winSize().width, window.height / winSize().height);
    return {window.center() - frame.center(), frame};
}

// Takes shares of the window from 0 to 1, measured from its top left, so y is flipped. Points
// beside the frame give results outside the design size.
Vec2 Display::toDesign(Vec2 windowShare) const {
    const Rect view = viewport();
    const Size window = windowPixels();
    return (Vec2{windowShare.x * window.width, (1 - windowShare.y) * window.height} - view.origin()) *
           (winSize().width / view.width);
}

// The inverse of toDesign.
Vec2 Display::toWindow(Vec2 designPoint) const {
    const Rect view = viewport();
    const Vec2 pixel = view.origin() + designPoint * (view.width / winSize().width);
    return {pixel.x / windowPixels().width, 1 - pixel.y / windowPixels().height};
}

int Display::prepareFrame() {
    // What the frame has done before, since the last one was shown, counts as part of it.
    m_uploads.beginFrame(m_lastFrameEnd < 0 ? 0 : Clock::threadMs() - m_lastFrameEnd);
    Director::getInstance()->draw(m_renderer);
    // What must show whole asks for its pictures first, and waits while one of them is read on a worker.
    m_renderer.dropUnready(
        [this](Texture* texture) { return !m_uploads.get(texture, true) && texture->isBeingRead(); });
    // Gathering follows the dropping, so what is not ready yet gets no batches in this frame.
    m_frame.gather(m_renderer);
    m_shown.clear();
    for (const Renderer::Batch& batch : m_frame.calls)
        if (batch.texture && m_uploads.get(batch.texture)) m_shown.push_back(batch.texture);
    // Pictures for later come after those that this frame needs.
    m_uploads.readAhead(m_renderer.picturesAhead());
    m_uploads.endFrame();
    m_lastFrameEnd = Clock::threadMs();
    return static_cast<int>(m_frame.calls.size());
}

// Answers for the frame prepared last; a texture whose picture was not available does not count.
bool Display::frameShows(const Texture* texture) const {
    return std::ranges::count(m_shown, texture) > 0;
}

void Display::present() {
    const Rect view = viewport();
    // The 0.01 keeps a scale of 2.005 from asking for a canvas of three times the size. A window
    // smaller than the design needs 1, which a graphics card raises to 2.
    const int needed = static_cast<int>(std::ceil(view.width / winSize().width - 0.01f));
    drawCanvas(std::clamp(needed, m_accelerated ? kSharpMultiple : 1, 4));
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_SetRenderDrawColor(m_sdl, 30, 21, 15, 255);
    SDL_RenderClear(m_sdl);
    const SDL_FRect target{view.x, view.y, view.width, view.height};
    SDL_RenderCopyF(m_sdl, m_canvas, nullptr, &target);
    SDL_RenderPresent(m_sdl);
    // Replaces the mark set in prepareFrame, so painting and presenting are not charged to the
    // next frame.
    m_lastFrameEnd = Clock::threadMs();
}

bool Display::saveScreenshot(const std::string& path) {
    m_uploads.setPatient(true);
    // A fixed multiple makes the size and sharpness of the screenshot independent of the window.
    drawCanvas(kSharpMultiple);
    m_uploads.setPatient(false);
    const int width = static_cast<int>(winSize().width), height = static_cast<int>(winSize().height);
    SDL_Texture* small =
        SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(m_sdl, small);
    SDL_RenderCopy(m_sdl, m_canvas, nullptr, nullptr);
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // Reads from the current target, so the small texture must stay set until this is done.
    const bool read =
        SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0;
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_DestroyTexture(small);
    return read && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

void Display::drawCanvas(int multiple) {
    const Size pixels = winSize() * static_cast<float>(multiple);
    // The canvas is rebuilt only when the multiple or the design size has changed.
    if (std::exchange(m_canvasPixels, pixels) != pixels) {
        if (m_canvas) SDL_DestroyTexture(m_canvas);
        m_canvas = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        // Set before the frame is prepared, so that its text can follow the new size. It never
        // falls below the density of the pictures.
        Font::setDensity(std::max(kSharpMultiple, multiple));
    }
    prepareFrame();
    // Turns design points into canvas pixels in place: with a height of 1136 and a multiple of 2,
    // (100, 1000) becomes (200, 272). The clips of the batches stay in points until drawBatch.
    for (Renderer::Vertex& vertex : m_frame.vertices)
        vertex.position =
            Vec2{vertex.position.x, winSize().height - vertex.position.y} * static_cast<float>(multiple);

    SDL_SetRenderTarget(m_sdl, m_canvas);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 255);
    SDL_RenderClear(m_sdl);
    for (const Renderer::Batch& batch : m_frame.calls)
        drawBatch(batch, multiple);
    // The clip of the last batch must not limit what is drawn next.
    SDL_RenderSetClipRect(m_sdl, nullptr);
}

void Display::drawBatch(const Renderer::Batch& batch, int multiple) {
    const Uploads::Picture* picture = batch.texture ? m_uploads.get(batch.texture) : nullptr;
    // A batch without a texture is plain colour and goes on; one whose picture is not available is
    // left out for this frame.
    if (batch.texture && !picture) return;
    const auto pixels = [multiple](float points) {
        return static_cast<int>(std::lround(points * static_cast<float>(multiple)));
    };
    // SDL wants the upper edge. A clip at y = 100, 200 high, starts at (1136 - 300) * 2 = 1672 on
    // a doubled canvas and is 400 high.
    const SDL_Rect clip{pixels(batch.clip.x), pixels(winSize().height - batch.clip.maxY()),
                        pixels(batch.clip.width), pixels(batch.clip.height)};
    SDL_RenderSetClipRect(m_sdl, &clip);
    const std::span quads(&m_frame.vertices[batch.firstVertex], batch.vertexCount);
    if (!picture || picture->strips.size() == 1)
        return drawQuads(picture ? picture->strips.front().texture : nullptr, quads, batch.blend);
    drawStrips(*picture, quads, batch.blend);
}

/// A strip's quads are drawn in one call, unless one of them would then cover what another strip draws
/// later.
void Display::drawStrips(const Uploads::Picture& picture, std::span<const Renderer::Vertex> quads,
                         BlendFunc blend) {
    constexpr size_t kMostWaiting = 256; // the quads compared with each
    const size_t strips = picture.strips.size();
    // One list for each strip, kept between calls to reuse its memory. The lists are empty here
    // because each call ends with drawWaiting.
    m_waiting.resize(strips);
    // Draws strip by strip, which keeps the order of quads within a strip but not between strips.
    const auto drawWaiting = [&] {
        for (size_t strip = 0; strip < strips; ++strip)
            if (!m_waiting[strip].empty()) drawQuads(picture.strips[strip].texture, m_waiting[strip], blend);
        for (std::vector<Renderer::Vertex>& waiting : m_waiting)
            waiting.clear();
        m_waitingBounds.clear();
    };
    for (size_t first = 0; first + 4 <= quads.size(); first += 4) {
        for (size_t strip = 0; strip < strips; ++strip) {
            Renderer::Vertex piece[4];
            if (!cutQuad(&quads[first], picture.strips[strip], picture.height, piece)) continue;
            const Rect bounds = boundsOf(piece);
            // If an earlier quad waits in strip 1 and a later one covers it from strip 0, drawing
            // by strip would put the later one underneath. The waiting quads are therefore drawn
            // first. The limit bounds the number of comparisons.
            if (m_waitingBounds.size() >= kMostWaiting ||
                std::ranges::any_of(m_waitingBounds, [&](const auto& waiting) {
                    return waiting.first != strip && overlap(waiting.second, bounds);
                }))
                drawWaiting();
            m_waiting[strip].insert(m_waiting[strip].end(), piece, piece + 4);
            m_waitingBounds.emplace_back(strip, bounds);
        }
    }
    drawWaiting();
}

void Display::drawQuads(SDL_Texture* texture, std::span<const Renderer::Vertex> quads, BlendFunc blend) {
    const int indexCount = static_cast<int>(quads.size()) / 4 * 6;
    // The index table only grows and serves all calls. With 12 indices for two quads present, the
    // next quad starts at vertex 8 and adds 8, 9, 10, 8, 10, 11.
    for (int first = static_cast<int>(m_indices.size()) / 6 * 4; std::ssize(m_indices) < indexCount;
         first += 4)
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    setBlend(m_sdl, texture, blend);
    // There must be at least one quad.
    const Renderer::Vertex& first = quads.front();
    constexpr int kStride = sizeof(Renderer::Vertex);
    // SDL reads the fields straight out of the vertices, stepping by the size of one, so a
    // vertex's colour must have the layout of SDL_Color.
    SDL_RenderGeometryRaw(m_sdl, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(quads.size()), m_indices.data(), indexCount, sizeof(int));
}
