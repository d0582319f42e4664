#pragma once

#include "animation/core/sweephost.h"
#include "animation/core/sweepstate.h"
#include "render/offscreentarget.h"

#include <QList>

#include <array>
#include <functional>

namespace vortella {

// A sweep without windows: fields set from outside (a command line, a test), the two pictures
// offscreen (by default at the main window's sizes), and each drawn frame handed on, for
// instance to a file. Whatever the windows would do besides (credit captions, scale switch, angle
// fields) is left out; the depth-ordered switch goes to the given function.
class OffscreenSweepHost : public SweepHost
{
public:
    // The main window's picture sizes unless others are given.
    explicit OffscreenSweepHost(QSize dimetric = QSize(321, 202),
                                QSize orthogonal = QSize(297, 139))
        : m_dimetric(dimetric), m_orthogonal(orthogonal)
    {
    }

    // A parameter row (A1 .. fi2): ticked or not, and its start and end fields as typed.
    struct Row
    {
        bool ticked = false;
        QString start;
        QString end;
    };
    std::array<Row, kSweepParamCount> rows{};
    QString frameCount;
    // Called with the frame number once both pictures of a frame are drawn.
    std::function<void(int, const OffscreenTarget &, const OffscreenTarget &)> onFrame;
    std::function<void(bool)> onDepthOrdered;
    // The pictures the frames need; one not needed is not drawn.
    bool needsDimetric = true;
    bool needsOrthogonal = true;

    OffscreenTarget &dimetric() { return m_dimetric; }
    OffscreenTarget &orthogonal() { return m_orthogonal; }
    bool isRunning() const { return m_running; }
    const QList<SweepLabels> &shownValues() const { return m_shown; }

    QString fieldText(SweepField field) const override { return textOf(*this, field); }
    void setFieldText(SweepField field, const QString &text) override
    {
        textOf(*this, field) = text;
    }
    void focusField(SweepField) override {}
    bool rowTicked(int row) const override { return rows.at(static_cast<size_t>(row)).ticked; }
    void beep() override {}
    void showCredit(const QString &, const QString &) override {}
    void setRunning(bool running) override { m_running = running; }
    void showValues(const SweepLabels &labels) override { m_shown << labels; }
    void setStepInPeriods(const QString &) override {}
    void rebuild() override {}
    void selectVariableScale() override {}
    bool fixedScale() const override { return false; }
    void setAnglesToZero() override {}
    void setViewControlsEnabled(bool) override {}
    void setDepthOrdered(bool on) override
    {
        if (onDepthOrdered)
            onDepthOrdered(on);
    }
    PictureTarget &picture(Picture p) override
    {
        if (p == Picture::Dimetric)
            return m_dimetric;
        return m_orthogonal;
    }
    bool needsPicture(Picture p) const override
    {
        return p == Picture::Dimetric ? needsDimetric : needsOrthogonal;
    }
    void clearDimetric() override { m_dimetric.attach(nullptr); }
    void frameDrawn(int n) override
    {
        if (onFrame)
            onFrame(n, m_dimetric, m_orthogonal);
    }

private:
    // The text of the field, const or not as the host is.
    template<class Host>
    static auto textOf(Host &host, SweepField field) -> decltype((host.frameCount))
    {
        if (field.kind == SweepField::Kind::FrameCount)
            return host.frameCount;
        auto &row = host.rows.at(static_cast<size_t>(field.row));
        return field.kind == SweepField::Kind::Start ? row.start : row.end;
    }

    OffscreenTarget m_dimetric;
    OffscreenTarget m_orthogonal;
    bool m_running = false;
    QList<SweepLabels> m_shown;
};

} // namespace vortella
