#pragma once

#include "platform/engine/Geometry.h"

#include <string>
#include <vector>

/// Pixels with premultiplied alpha, four bytes each (red first), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// A picture that can be drawn. Textures live as long as the process; their pixels are read only when they
/// are first drawn, and the display drops those that have not been drawn for a while.
class Texture {
public:
    /// The picture of that name. A missing or damaged one is reported once, when it is drawn. It has the size
    /// that the install recorded for it and draws as a neutral placeholder; one that was never installed has
    /// no size and draws nothing.
    static Texture* get(const std::string& name);
    /// The same for a picture that need not exist: null, and no report.
    static Texture* find(const std::string& name);

    /// A blank texture that is drawn into with `paste`.
    Texture(int pixelWidth, int pixelHeight);

    const std::string& name() const { return m_name; }
    /// In points: a PNG says in its resolution how many pixels it has to a point (72 dpi for each).
    Size size() const { return m_size; }
    bool isEmpty() const { return m_size.width <= 0; }

    void paste(const Bitmap& source, int x, int y);
    /// Rises with every `paste`.
    int revision() const { return m_revision; }
    /// A blank texture's pixels, and the revision at which each of its rows last changed.
    const Bitmap& canvas() const { return m_canvas; }
    int rowRevision(int row) const { return m_rowRevisions[row]; }

    /// While the display reads the picture over several frames: what shows it may wait for it.
    bool isBeingRead() const { return m_beingRead; }
    void setBeingRead(bool reading) { m_beingRead = reading; }

    /// Smooth unless switched off: a picture drawn pixel by pixel when it is scaled.
    void setSmooth(bool on) { m_smooth = on; }
    bool isSmooth() const { return m_smooth; }

private:
    explicit Texture(std::string name);

    std::string m_name;
    std::string m_path;
    Size m_size;
    Bitmap m_canvas;
    std::vector<int> m_rowRevisions;
    int m_revision = 0;
    bool m_smooth = true;
    bool m_beingRead = false;
    bool m_recordedOnly = false; // its size comes from the install's records, not from the file
};
