/*
 * Grows the three depth buffers together and marks every new cell empty. Old depths are not
 * carried over, and pointers taken from curve() before a growth are no longer valid.
 */
#include "render/depthbuffers.h"

#include "model/modelstate.h"
#include "platform/hugepageblock.h"

#include <algorithm>

namespace vortella {

void DepthBuffers::Release::operator()(float *cells) const noexcept
{
    hugepageblock::release(cells);
}

bool DepthBuffers::reserve(std::int32_t columns, std::int32_t rows, ModelState &model)
{
    if (columns <= m_columns && rows <= m_rows)
        return true;
    const bool fromMinimum = m_sizing == Sizing::FromMinimum;
    // Neither side ever shrinks: 2001 x 1501 asked for 2500 x 1000 becomes 2500 x 1501.
    const std::int32_t c = std::max({columns, m_columns, fromMinimum ? kMinColumns : 1});
    const std::int32_t r = std::max({rows, m_rows, fromMinimum ? kMinRows : 1});
    const std::size_t count = static_cast<std::size_t>(c) * static_cast<std::size_t>(r);
    if (count > static_cast<std::size_t>(-1) / sizeof(float))
        return false;
    // All three blocks are obtained before any member changes, so a failure leaves the old buffers
    // and sizes intact.
    std::unique_ptr<float[], Release> fresh[3];
    for (auto &f : fresh) {
        f.reset(static_cast<float *>(hugepageblock::allocate(count * sizeof(float))));
        if (!f)
            return false;
        // Cells past the picture are read by the thick-point test; start them empty.
        std::fill_n(f.get(), count, kEmpty);
    }
    for (int i = 0; i < 3; ++i)
        m_cells[i] = std::move(fresh[i]);
    m_columns = c;
    m_rows = r;
    ++model.generation;
    return true;
}

} // namespace vortella
