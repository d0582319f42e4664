#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

namespace vortella {

// The bookkeeping of a picture target that lets a new drawing paint over the image it shows
// instead of a fresh one: a frame of a turn by hand then clears only what the frame before
// drew, not the whole picture, and the window repaints only what changed.
//
// Outside the area a drawing reports, its image is the blank white a fresh one starts as.
// The image is handed out only while nothing but the target holds it and its drawing has
// ended with its area reported; anything else gets a fresh image.
class ImageRecycler
{
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }

    // The shown image to paint over at `size` (device pixels), with `drawn` the area its last
    // drawing painted; null for a fresh one.
    std::shared_ptr<QImage> take(const std::shared_ptr<const QImage> &shown, QSize size,
                                 QRect &drawn);
    // The target shows `image` from now on: a drawing on it has started.
    void attached(const std::shared_ptr<const QImage> &image);
    // The drawing on `image` ended having painted inside `drawn` only.
    void areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn);
    // The area of the shown image that changed since the last call, or nothing when it may
    // have changed anywhere (a new image, a drawing under way): what a repaint must cover.
    std::optional<QRect> takeChanged();

private:
    bool m_enabled = false;
    std::weak_ptr<const QImage> m_image;
    // What the drawing of m_image painted, once it has ended.
    std::optional<QRect> m_drawn;
    // Changed since the last repaint, while m_changedKnown.
    QRect m_changed;
    bool m_changedKnown = false;
};

} // namespace vortella
