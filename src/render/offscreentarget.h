#pragma once

#include "hosts/picturetarget.h"

namespace vortella {

// A picture without a window: a set client size and the image of the drawing that attached
// last. For tests, benchmarks and drawing from the command line.
class OffscreenTarget : public PictureTarget
{
public:
    explicit OffscreenTarget(QSize size) : m_size(size) {}

    QSize clientSize() const override { return m_size; }
    qreal pixelRatio() const override { return m_ratio; }
    void attach(std::shared_ptr<const QImage> image) override;
    void refresh() override { ++m_refreshCount; }

    void setClientSize(QSize size) { m_size = size; }
    // The next drawings also record their lines here (null: none).
    void setVectorScene(VectorScene *scene) { m_scene = scene; }
    VectorScene *vectorScene() const override { return m_scene; }
    void setPixelRatio(qreal ratio) { m_ratio = ratio; }
    // The image shown now (null before the first drawing).
    const std::shared_ptr<const QImage> &image() const { return m_image; }
    int attachCount() const { return m_attachCount; }
    int refreshCount() const { return m_refreshCount; }

private:
    QSize m_size;
    qreal m_ratio = 1.0;
    std::shared_ptr<const QImage> m_image;
    int m_attachCount = 0;
    int m_refreshCount = 0;
    VectorScene *m_scene = nullptr;
};

} // namespace vortella
