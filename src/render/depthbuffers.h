#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vortella {

struct ModelState;

// The three depth buffers of the depth-ordered drawing (curves a1, a2, a1 + a2), shared by both
// pictures. Single-precision cells, column-major: cell (X, Y) is element X * rows() + Y. A cell
// holds the smallest depth deposited since its last reset, or Empty.
//
// Allocated on first use with at least kMinColumns x kMinRows cells (only what the picture needs
// when sized to the picture) and grown to the largest picture drawn so far. Every allocation
// bumps ModelState::generation, so a loop that was interrupted by a nested drawing sees that
// the cells it held have moved.
class DepthBuffers
{
public:
    static constexpr float kEmpty = 1e10f;
    static constexpr std::int32_t kMinColumns = 2001;
    static constexpr std::int32_t kMinRows = 1501;

    // The windows' buffers start at the minimum. A program that draws pictures into files
    // sizes them to its pictures: the 36 MB of the minimum would be most of its memory. The
    // pictures are the same, as no cell past the picture is ever composed.
    enum class Sizing { FromMinimum, ToPicture };
    explicit DepthBuffers(Sizing sizing = Sizing::FromMinimum) : m_sizing(sizing) {}

    // Makes the buffers hold at least columns x rows cells. False when the memory could not be
    // had; the buffers then keep their previous size (possibly none).
    bool reserve(std::int32_t columns, std::int32_t rows, ModelState &model);

    std::int32_t columns() const { return m_columns; }
    std::int32_t rows() const { return m_rows; }

    // The buffer of curve 0 (a1), 1 (a2) or 2 (a1 + a2).
    float *curve(int index) { return m_cells[index].get(); }
    const float *curve(int index) const { return m_cells[index].get(); }

    std::size_t cell(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_rows)
            + static_cast<std::size_t>(y);
    }
    bool holds(std::int64_t x, std::int64_t y) const
    {
        return x >= 0 && y >= 0 && x < m_columns && y < m_rows;
    }

private:
    struct Release
    {
        void operator()(float *cells) const noexcept;
    };
    // Huge-page blocks: the cells are written whole at once, which 4 KB pages took 9000 faults
    // for.
    std::unique_ptr<float[], Release> m_cells[3];
    Sizing m_sizing;
    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
};

} // namespace vortella
