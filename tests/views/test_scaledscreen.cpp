// A screen scaled to 200 % (CTest runs this with QT_SCALE_FACTOR=2): the pictures of the main
// window and of the enlarged view are drawn in device pixels, twice their client size each way;
// a picture kept from the enlarged view (saved or copied) has its client size and is what a
// screen at 100 % would show.

#include "shell/formfixture.h"
#include "hosts/widgets/imagecontrol.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/dimetricrenderer.h"
#include "views/enlargedview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (qApp->devicePixelRatio() != 2.0)
            QSKIP("runs on a screen scaled to 200 % (QT_SCALE_FACTOR=2)");
    }

    void picturesInDevicePixels_data()
    {
        QTest::addColumn<bool>("orthogonal");
        QTest::newRow("dimetric") << false;
        QTest::newRow("orthogonal") << true;
    }
    void picturesInDevicePixels()
    {
        QFETCH(bool, orthogonal);
        FormFixture f;
        f.form->buildClicked();
        QVERIFY(f.model().dataReady);
        for (ImageControl *p : {f.form->dimetricPicture(), f.form->orthogonalPicture()})
            QCOMPARE(p->shownImage()->size(), p->size() * 2);

        EnlargedView *view = f.owner.enlargedView();
        ImageControl *picture = orthogonal ? f.form->orthogonalPicture() : f.form->dimetricPicture();
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        view->resize(640, 480);
        view->redrawTimerFired();
        const QSize client = view->picture()->size();
        QCOMPARE(view->picture()->shownImage()->size(), client * 2);

        // Kept at the client size: the same picture a screen at 100 % draws.
        const auto kept = view->pictureToKeep();
        QVERIFY(kept);
        QCOMPARE(kept->size(), client);
        OffscreenTarget plain(client);
        const bool fixed = f.form->fixedScale();
        f.model().fitScaleValid = false;
        f.model().stopRequested = false;
        if (orthogonal)
            drawOrthogonal(plain, f.owner.drawContext(), f.model().alfa, f.model().beta, fixed);
        else
            drawDimetric(plain, f.owner.drawContext());
        QCOMPARE(*kept, *plain.image());

        // A click copies the picture; with Shift, as the screen shows it.
        QTest::mouseClick(view->picture(), Qt::LeftButton, {}, view->picture()->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), client);
        QTest::mouseClick(view->picture(), Qt::LeftButton, Qt::ShiftModifier,
                          view->picture()->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), client * 2);
    }

    // An overlay's type comes out at the size it has on a screen at 100 %: twice the device
    // pixels.
    void overlayTextScaled()
    {
        FormFixture f;
        f.form->buildClicked();
        ImageControl *picture = f.form->orthogonalPicture();
        const QRgb ink = qRgb(255, 0, 255);
        const QString text = QStringLiteral("Hg");
        QFont font = picture->font();
        font.setPointSize(10);
        picture->setOverlay(99, [&](QPainter &p) {
            p.setFont(font);
            p.setPen(QColor(ink));
            p.drawText(QPointF(20, 60), text);
        });
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == ink) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QImage plain(100, 100, QImage::Format_RGB32);
        plain.fill(Qt::white);
        const int atOne = QFontMetrics(font, &plain).tightBoundingRect(text).height();
        QVERIFY2(bottom - top + 1 >= 2 * atOne - 3,
                 qPrintable(QStringLiteral("%1 device pixels, %2 at ratio 1").arg(bottom - top + 1).arg(atOne)));
        picture->setOverlay(99, {});
    }
};

QTEST_MAIN(TestScaledScreen)
#include "test_scaledscreen.moc"
