#pragma once

#include "model/pointarray.h"
#include "render/drawrun.h"

#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vortella {

class DepthBuffers;

// The passes that the depth-ordered drawing of both pictures shares: reset the cells of the
// picture, deposit points (the nearest depth wins a cell), compose the picture from the three
// buffers. Each picture maps its points and checks for a stop in its own way between them.
class DepthPass
{
public:
    // Makes the buffers cover columns 0..width and rows 0..height before the drawing notes the
    // generation. Should the memory for a picture that large not be had, the passes keep to the
    // buffers as they are.
    DepthPass(Canvas &canvas, DrawContext &ctx, std::int32_t width, std::int32_t height);

    DrawRun &run() { return m_run; }

    // Columns 0..W, rows 0..H of all three buffers become empty; messages run at the top of
    // every 100th column. False when the drawing ends here (stop, or the buffers were replaced).
    bool reset();

    // Curve 0, 1 or 2 at pixel (x, y) with depth d: when the cell is deeper than d and the
    // curve is shown, the cell takes d, and with a double or triple dot so do the deeper cells
    // of the 2x2 or 3x3 block to the right and below. A point whose own cell lies outside the
    // picture is skipped, and so is a block cell outside the buffers.
    void deposit(int curve, std::int64_t x, std::int64_t y, float d);

    // The points of one curve in a row: point i at (xs[i], ys[i]) with the depth
    // points[i][depthAxis], or depths[i * stride].
    void depositRun(int curve, const std::int32_t *xs, const std::int32_t *ys,
                    const PointF3 *points, std::int32_t count, int depthAxis)
    {
        depositRun(curve, xs, ys, reinterpret_cast<const float *>(points) + depthAxis, 3, count);
    }
    void depositRun(int curve, const std::int32_t *xs, const std::int32_t *ys,
                    const float *depths, std::size_t stride, std::int32_t count);

    // Whether every dot is one cell: then a cell's depth is the least deposited in it whatever
    // the order, and points deposited apart (spare cells, on another core) can be joined.
    bool singleDots() const { return dotCells() == 1; }
    // Empty spare cells for one curve: the picture's cells, columns 0..W of rows 0..H.
    std::unique_ptr<float[]> spareCells() const;
    // depositRun's single dots of curve `curve` into its spare cells.
    void depositRunInto(float *spare, int curve, const std::int32_t *xs, const std::int32_t *ys,
                        const float *depths, std::size_t stride, std::int32_t count) const
    {
        depositRunInto(spare, curve, xs, ys, depths, stride, count, true);
    }
    // Each cell of the curve's buffer takes the spare cell's depth where that is less.
    void joinSpare(int curve, const float *cells);

    // The drawings pump messages before every this many samples.
    static constexpr std::int32_t kPumpPoints = 1000;

    // Paints columns 1..W, rows 1..H: the nearest curve's colour, the mean colour of curves at
    // equal depth, the background where no curve is. Messages run at the top of every 100th
    // column, and a stop found there ends the pass.
    void compose();

private:
    struct Palette;
    std::size_t spareCount() const;
    // Into the buffer of a curve, or into spare cells.
    void depositRunInto(float *cells, int curve, const std::int32_t *xs, const std::int32_t *ys,
                        const float *depths, std::size_t stride, std::int32_t count,
                        bool spare) const;
    Palette palette() const;
    // The side of a dot's block of cells: 1, 2 or 3 (single, double, triple) in device pixels.
    int dotCells() const;
    // Columns x0..x1, rows y0..y1.
    void composeColumns(const Palette &colors, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                        std::int32_t y1);

    // Rows composed together, column by column (one cache line of each buffer).
    static constexpr std::int32_t kBand = 16;
    // Below this many cells a pass stays on one core.
    static constexpr std::size_t kParallelCells = 20000;

    Canvas &m_canvas;
    DrawContext &m_ctx;
    DepthBuffers &m_buffers;
    DrawRun m_run;
    std::int32_t m_width;
    std::int32_t m_height;
};

} // namespace vortella
