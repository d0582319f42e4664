#include "hosts/imagerecycler.h"

namespace vortella {

std::shared_ptr<QImage> ImageRecycler::take(const std::shared_ptr<const QImage> &shown,
                                            QSize size, QRect &drawn)
{
    // Held elsewhere (a copy kept, a drawing still painting it) it stays as it is.
    if (!m_enabled || !shown || shown.use_count() != 1 || !m_drawn
        || m_image.lock() != shown || shown->size() != size
        || shown->format() != QImage::Format_RGB32)
        return nullptr;
    drawn = *m_drawn;
    // What the new drawing clears has changed; what it paints is known when it ends.
    m_changed |= drawn;
    m_drawn.reset();
    return std::const_pointer_cast<QImage>(shown);
}

void ImageRecycler::attached(const std::shared_ptr<const QImage> &image)
{
    if (image && m_image.lock() == image)
        return;  // the image handed out
    m_image = image;
    m_drawn.reset();
    m_changedKnown = false;
}

void ImageRecycler::areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn)
{
    if (!image || m_image.lock() != image)
        return;
    m_drawn = drawn;
    m_changed |= drawn;
}

std::optional<QRect> ImageRecycler::takeChanged()
{
    std::optional<QRect> changed;
    // While a drawing paints, what it has painted so far is not known.
    if (m_enabled && m_changedKnown && m_drawn)
        changed = m_changed;
    // From here on, what changes is what the drawing under way clears and paints.
    m_changed = QRect();
    m_changedKnown = true;
    return changed;
}

} // namespace vortella
