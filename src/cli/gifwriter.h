#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFileDevice;

namespace vortella {

// Writes an animation frame by frame into a GIF file that loops, holding no more than the
// frame shown last: each frame is encoded when it comes.
//
// Colours: the first frame's colours make the global colour table; a later frame with other
// colours gets a table of its own. A frame of more than 255 colours (one index stays free for
// transparency) is reduced by median cut. A later frame stores only the rectangle that
// changed, with its unchanged pixels transparent where that makes the frame smaller.
//
// The file is written whole or not at all, as a picture is (see writePictureFile).
class GifWriter
{
public:
    explicit GifWriter(QString path);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    // Adds a frame shown for the given hundredths of a second (at least 2); every frame has
    // the first one's size. Returns why writing failed, else empty; after a failure nothing
    // more is written.
    QString addFrame(const QImage &frame, int delayCentiseconds);
    // Completes the file and puts it in place; why that failed, else empty.
    QString finish();

    // Frames written so far.
    int frameCount() const { return m_frames; }

private:
    struct Encoder;

    QString start(const QImage &first);
    QString writeOut(std::vector<std::uint8_t> &bytes);

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<Encoder> m_opaque;       // the rectangle as it is
    std::unique_ptr<Encoder> m_transparent;  // its unchanged pixels transparent
    std::vector<std::uint32_t> m_shown;      // the picture after the frames so far
    std::vector<std::uint32_t> m_globalColours;
    QSize m_size;
    QString m_failure;
    int m_frames = 0;
};

// Median cut: at most maxColours colours standing for the given ones (0xRRGGBB), each weighed
// by how often it occurs. Fewer given colours come back as they are.
std::vector<std::uint32_t>
medianCut(const std::vector<std::pair<std::uint32_t, std::uint32_t>> &counts, int maxColours);

}  // namespace vortella
