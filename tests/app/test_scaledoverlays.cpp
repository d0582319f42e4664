// What is painted over the pictures on a screen scaled to 200 % (CTest runs this with
// QT_SCALE_FACTOR=2): the measurement marks and the sound's marker are as thick as at 100 %,
// two device pixels for each of their pixels there, like the drawings' own lines.

#include "shell/formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "measure/core/figuremarks.h"
#include "measure/core/markspainter.h"
#include "measure/measuremarksoverlay.h"
#include "measure/measurewindow.h"
#include "render/linewidths.h"
#include "sound/soundmarkeroverlay.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace vortella;
using namespace vortella::testing;

namespace {

// How much of a pixel the overlay covers in the colour `ink`: the shown picture against the
// drawing beneath, in the channel where the two differ most.
double coverage(QRgb shown, QRgb drawn, QRgb ink)
{
    const int channels[3][3] = {{qRed(shown), qRed(drawn), qRed(ink)},
                                {qGreen(shown), qGreen(drawn), qGreen(ink)},
                                {qBlue(shown), qBlue(drawn), qBlue(ink)}};
    double best = 0;
    int span = 0;
    for (const auto &c : channels)
        if (std::abs(c[2] - c[1]) > span) {
            span = std::abs(c[2] - c[1]);
            best = std::clamp(double(c[0] - c[1]) / (c[2] - c[1]), 0.0, 1.0);
        }
    return span < 40 ? 0 : best;
}

// The picture as the screen shows it, in device pixels.
QImage onScreen(ImageControl &picture)
{
    return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestScaledOverlays : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (qApp->devicePixelRatio() != 2.0)
            QSKIP("runs on a screen scaled to 200 % (QT_SCALE_FACTOR=2)");
    }

    // The bounding box's dashed edge: one pixel at 100 %, so two device pixels of ink across it.
    void measurementMarks()
    {
        FormFixture f;
        // A figure of 1 : 2 at Alfa = Beta = 0, its marks shown.
        f.setTexts({"3=10", "5=20", "17=0", "18=0"});
        f.form->buildClicked();
        ImageControl &picture = *f.form->orthogonalPicture();
        MeasureWindow &w = *f.owner.measureWindow();
        w.show();
        w.marksBox()->setChecked(true);
        QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::None);
        const QImage drawn = picture.shownImage()->convertToFormat(QImage::Format_RGB32);
        const QImage shown = onScreen(picture);
        QCOMPARE(shown.size(), drawn.size());

        const ModelState &m = f.model();
        const QPointF corner = measure::orthogonalPixel({std::fabs(m.A1), std::fabs(m.A2)},
                                                        m.ortScale, drawn.size())
                               + QPointF(0.5, 0.5);
        const int top = int(std::lround(corner.y()));
        const int from = int(corner.x()), to = int(drawn.width() - corner.x());
        QVERIFY(top > 4 && from < to);
        const QRgb markColor = measure::MarksPainter().color.rgb();
        // Across the edge column by column, where a dash crosses it; the rings at the touching
        // points are a few columns only.
        std::vector<double> across;
        for (int x = from; x < to; ++x) {
            double ink = 0;
            for (int y = top - 4; y <= top + 4; ++y)
                ink += coverage(shown.pixel(x, y), drawn.pixel(x, y), markColor);
            if (ink > 0.5)
                across.push_back(ink);
        }
        QVERIFY(across.size() > 50);
        std::nth_element(across.begin(), across.begin() + across.size() / 2, across.end());
        const double thickness = across[across.size() / 2];
        QVERIFY2(thickness > 1.6 && thickness < 2.6,
                 qPrintable(QStringLiteral("%1 device pixels").arg(thickness)));
    }

    // The sound's trail: one pixel at 100 % (and one device pixel across at a slant), two or
    // three here.
    void soundMarker()
    {
        FormFixture f;
        f.form->buildClicked();
        const Oscillations built = *f.model().built;
        SoundMarkerOverlay &marker = *f.owner.soundMarker();
        marker.setStretch(soundmarker::Stretch{built, built.tmin + 1, built.tmin + 3});
        QVERIFY(marker.orthogonalMark() && marker.dimetricAxisMark());
        const QRgb ink = qRgb(255, 0, 160);  // the marker's colour
        for (ImageControl *picture : {f.form->dimetricPicture(), f.form->orthogonalPicture()}) {
            // A line drawn at a slant counts wider than its pen (its runs across are longer).
            const int width = vortella::test::commonLineWidth(onScreen(*picture), ink);
            QVERIFY2(width >= 2 && width <= 3, qPrintable(QString::number(width)));
        }
        marker.setStretch(std::nullopt);
    }
};

QTEST_MAIN(TestScaledOverlays)
#include "test_scaledoverlays.moc"
