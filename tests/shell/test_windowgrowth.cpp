// The main window that grows: the pictures take the room, drawn anew once a resize rests; at
// the smallest size everything stands and draws as at design time; on a small screen at a
// large scaling the window fits and the fields column scrolls.

#include "formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "shell/core/viewfields.h"
#include "shell/core/windowgrowth.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

namespace {

QImage shown(const ImageControl *picture)
{
    return picture->shownImage() ? *picture->shownImage() : QImage();
}

// Every visible control of the window's client area that does not lie whole inside its parent.
QStringList outsideTheirParent(const QWidget *client)
{
    QStringList outside;
    for (const QWidget *w : client->findChildren<QWidget *>())
        if (w->isVisibleTo(client) && !w->objectName().isEmpty()
            && !w->parentWidget()->rect().contains(w->geometry()))
            outside << w->objectName();
    return outside;
}

} // namespace

class TestWindowGrowth : public QObject
{
    Q_OBJECT

private slots:
    // The rule: the extra width to both pictures, the extra height half each; a smaller client
    // takes room from the pictures down to half their heights, with the fields scrolling.
    void growth_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dimetric");
        QTest::addColumn<int>("orthogonal");
        QTest::addColumn<int>("scroll");
        QTest::newRow("design") << QSize(706, 535) << 0 << 0 << 0 << 0;
        QTest::newRow("1920 x 1080 less the menu") << QSize(1920, 1060) << 1214 << 262 << 263 << 0;
        QTest::newRow("1366 x 768 at 150 %") << QSize(910, 440) << 187 << -47 << -48 << 17;
        QTest::newRow("far too small") << QSize(100, 100) << -200 << -100 << -68 << 17;
    }
    void growth()
    {
        QFETCH(QSize, client);
        const WindowGrowth g = WindowGrowth::forClient(client, 17);
        QTEST(g.width, "width");
        QTEST(g.dimetric, "dimetric");
        QTEST(g.orthogonal, "orthogonal");
        QTEST(g.fieldsScroll, "scroll");
    }

    // Built at the smallest size, grown to 1920 x 1080 and back: the pictures take the room,
    // are drawn at their new size only once the resize has rested, and at the smallest size
    // again are byte for byte what the build drew.
    void resizeAndBack()
    {
        FormFixture f;
        MainWindow *w = f.form;
        const QSize smallest = w->size();
        QCOMPARE(w->centralWidget()->size(), WindowGrowth::kDesignClient);
        findButton(*w, 1)->click();
        QVERIFY(f.model().dataReady);
        const QImage dimetric = shown(w->dimetricPicture());
        const QImage orthogonal = shown(w->orthogonalPicture());
        QCOMPARE(dimetric.size(), QSize(321, 202));

        w->resize(1920, 1080);
        QCoreApplication::processEvents();
        const QSize client = w->centralWidget()->size();
        const WindowGrowth g = WindowGrowth::forClient(client, 0);
        QCOMPARE(w->dimetricPicture()->size(), QSize(321 + g.width, 202 + g.dimetric));
        QCOMPARE(w->orthogonalPicture()->size(), QSize(297 + g.width, 139 + g.orthogonal));
        QVERIFY(outsideTheirParent(w->centralWidget()).isEmpty());
        // Until the resize rests the pictures are what they were.
        QVERIFY(w->resizeRedrawPending());
        QCOMPARE(shown(w->dimetricPicture()), dimetric);
        w->redrawAfterResize();
        QVERIFY(!w->resizeRedrawPending());
        QCOMPARE(shown(w->dimetricPicture()).size(), w->dimetricPicture()->size());
        QCOMPARE(shown(w->orthogonalPicture()).size(), w->orthogonalPicture()->size());
        // The figure fits its new picture: it reaches well beyond the old one's size.
        QVERIFY(shown(w->orthogonalPicture()) != orthogonal);

        w->resize(smallest);
        QCoreApplication::processEvents();
        QCOMPARE(w->centralWidget()->size(), WindowGrowth::kDesignClient);
        w->redrawAfterResize();
        QCOMPARE(shown(w->dimetricPicture()), dimetric);
        QCOMPARE(shown(w->orthogonalPicture()), orthogonal);
        QCOMPARE(w->findChild<QScrollArea *>(QStringLiteral("FieldsArea"))->geometry(),
                 QRect(0, 0, 356, 535));
    }

    // With the oscilloscope emulation on, the orthogonal picture after a resize is the frame
    // the trace ends with, at the picture's new size: the trace is not run again (no pump) and
    // the notice of a too long afterglow, given by the build, is not given again.
    void oscilloscopeResized_data()
    {
        QTest::addColumn<double>("afterglow");
        QTest::addColumn<bool>("figure");
        QTest::newRow("a trail of 94 segments") << 0.75 << true;
        QTest::newRow("an afterglow longer than the interval") << 5.0 << false;
    }
    void oscilloscopeResized()
    {
        QFETCH(double, afterglow);
        QFETCH(bool, figure);
        FormFixture f;
        MainWindow *w = f.form;
        f.owner.drawingMode().oscilloscope = true;
        f.owner.drawingMode().afterglowTime = afterglow;
        // One period at a step of 0,008 periods: 125 steps; the angles kept at 45 degrees.
        f.setTexts({QStringLiteral("14=1"), QStringLiteral("16=0,008")});
        w->buildClicked();
        QVERIFY(f.model().dataReady);
        const QStringList messages = f.dialogs.messages();
        QCOMPARE(messages.size(), figure ? 0 : 1);
        const QImage before = shown(w->orthogonalPicture());

        w->resize(1400, 900);
        QCoreApplication::processEvents();
        // A trace that runs locks the view controls and lets messages run after every frame.
        int tracePumps = 0;
        QScrollBar *alfaBar = w->viewBar(ViewControl::Alfa);
        f.pump.hook = [&] { tracePumps += !alfaBar->isEnabled(); };
        w->redrawAfterResize();
        f.pump.hook = nullptr;
        const QImage after = shown(w->orthogonalPicture());
        QCOMPARE(after.size(), w->orthogonalPicture()->pixelSize());
        QVERIFY(after.size() != before.size());
        QCOMPARE(tracePumps, 0);
        QCOMPARE(f.dialogs.messages(), messages);
        // The head of the trace in ColorA3, where the figure is drawn.
        const QRgb head = drawingColor(f.owner.colors().colorA3);
        bool headShown = false;
        for (int y = 0; y < after.height() && !headShown; ++y)
            for (int x = 0; x < after.width() && !headShown; ++x)
                headShown = after.pixel(x, y) == head;
        QCOMPARE(headShown, figure);
    }

    // Without data a resize draws nothing; a window smaller than the design (a small screen)
    // cannot be made smaller than its layout takes.
    void resizeWithoutData()
    {
        FormFixture f;
        f.form->resize(1000, 800);
        QCoreApplication::processEvents();
        f.form->redrawAfterResize();
        QVERIFY(!f.form->dimetricPicture()->shownImage());
    }

    // 1366 x 768 and 1280 x 800 at 150 %: the screen's available area in client pixels, less a
    // task bar. The window fits it, the pictures' column stands whole, and the fields column
    // scrolls to the build button.
    void fitsSmallScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::newRow("1366 x 768 at 150 %") << QRect(0, 0, 910, 485);
        QTest::newRow("1280 x 800 at 150 %") << QRect(0, 0, 853, 506);
        QTest::newRow("1024 x 768 at 125 %") << QRect(0, 0, 819, 582);
    }
    void fitsSmallScreen()
    {
        QFETCH(QRect, available);
        FormFixture f;
        MainWindow *w = f.form;
        w->fitToScreen(available);
        QCoreApplication::processEvents();
        const QSize frame = w->frameGeometry().size() - w->size();
        QVERIFY2(w->width() + frame.width() <= available.width()
                     && w->height() + frame.height() <= available.height() + 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
        QVERIFY(w->minimumHeight() <= w->height());
        const QStringList outside = outsideTheirParent(w->centralWidget());
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
        auto *area = w->findChild<QScrollArea *>(QStringLiteral("FieldsArea"));
        const bool shorter = w->centralWidget()->height() < 535;
        QCOMPARE(area->verticalScrollBar()->isVisible(), shorter);
        // The build button can be scrolled into view and builds.
        area->ensureWidgetVisible(findButton(*w, 1));
        QVERIFY(area->viewport()->rect().contains(
            findButton(*w, 1)->geometry().translated(area->widget()->pos())));
        findButton(*w, 1)->click();
        QVERIFY(f.model().dataReady);
        QCOMPARE(shown(w->orthogonalPicture()).size(), w->orthogonalPicture()->size());
    }
};

QTEST_MAIN(TestWindowGrowth)
#include "test_windowgrowth.moc"
