#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PictureDecoders;
struct PictureDecoding;
class Texture;
struct SDL_Renderer;
struct SDL_Texture;

/// The textures whose pixels the graphics driver holds. A picture is read when it is first drawn: a small
/// one at once, a large one on a worker thread, from which a few of its textures are made in each frame.
/// Of those that have not been drawn for a while, only the latest are kept.
class Uploads {
public:
    /// Some rows of a picture, which a large one is cut into so that no frame makes much texture. Each holds
    /// a row more on either side than it shows, so that smooth drawing across the cut stays seamless.
    struct Strip {
        SDL_Texture* texture;
        int top;  // the picture's first row that it holds
        int rows; // how many it holds
        int firstShown;
        int endShown; // one past the last row that it shows
    };
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Strip> strips; // top first
    };

    /// Names the large sheets that are needed all the time. They are read ahead, one after the other, and
    /// never dropped.
    static void keepReady(const std::vector<std::string>& pictures);

    /// The textures are freed with the renderer.
    explicit Uploads(SDL_Renderer* renderer);
    ~Uploads();

    /// Before the frame is drawn, with the processor time that it has taken so far: what it may still read
    /// is counted from there.
    void beginFrame(double msSpent = 0);
    /// Makes textures of what has been read meanwhile, as far as the frame allows.
    void endFrame();
    /// Whole and up to date; null while a large picture is still being read. A damaged one with a size is a
    /// placeholder of one neutral colour. `mayWait` when what draws it shows only once all its pictures are
    /// in: a busy frame then leaves it to the workers.
    const Picture* get(Texture* texture, bool mayWait = false);
    /// Pictures that the frame's screens may soon need: read in the background, and kept while they are
    /// named.
    void readAhead(const std::vector<Texture*>& pictures);
    /// While set, `get` reads everything at once, however long that takes: for a screenshot.
    void setPatient(bool patient) { m_patient = patient; }

private:
    struct Upload {
        Picture picture;
        std::shared_ptr<PictureDecoding> decoding; // while its rows are read
        int revision = -1;
        uint64_t lastFrame = 0;
        bool smooth = true; // as the renderer makes every texture
    };

    double msIntoFrame() const;
    SDL_Texture* createTexture(int width, int height);
    void copyCanvas(Upload& upload, const Texture& texture);
    void startReading(Upload& upload, Texture& texture, bool drawnNow, bool mayWait = false);
    void makeStrips(Upload& upload, Texture& texture, bool whole = false);
    void finishReading(Upload& upload, Texture& texture, bool damaged);
    Picture placeholder();
    void readSheetsAhead();
    void dropIdle();
    static void release(Picture& picture);

    SDL_Renderer* m_renderer;
    std::unique_ptr<PictureDecoders> m_decoders;
    std::unordered_map<Texture*, Upload> m_uploads;
    uint64_t m_frame = 0;
    double m_frameStart = 0;        // the thread's processor time, in milliseconds
    double m_msReadHere = 0;        // in this frame, on this thread
    double m_msPerMegabyte = 4;     // as measured here
    size_t m_bytesMadeTextures = 0; // in this frame
    bool m_patient = false;
};
