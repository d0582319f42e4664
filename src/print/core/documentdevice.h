#pragma once

#include <QPaintEngine>
#include <QPainter>

#include <new>

namespace vortella {

// A document device that keeps its document in memory until the painter's end writes the
// tail (a PDF writer, an SVG generator), painted and ended in one call. Memory that runs out
// on the way leaves as std::bad_alloc from paint(), never from the painter's destructor, which
// cannot let it through. A painter stopped half way is let go without ending its engine again:
// a second end would write the tail once more, again short of memory.
template <typename Device>
class DocumentDevice : public Device
{
public:
    using Device::Device;

    template <typename Paint>
    void paint(Paint &&pages)
    {
        QPainter painter(this);
        try {
            pages(painter);
            painter.end();
        } catch (const std::bad_alloc &) {
            if (QPaintEngine *engine = painter.paintEngine())
                engine->setActive(false);
            // The painter's count an end would have lowered: the device is destroyed unpainted.
            this->painters = 0;
            throw;
        }
    }
};

} // namespace vortella
