// Projector mode: the whole screen for both pictures, large, with the parameters in one line;
// white background, dark axes, lines three pixels wide; everything by keyboard.

#include "formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "render/colortable.h"
#include "render/linewidths.h"
#include "shell/core/projectorlayout.h"
#include "shell/projectorview.h"

#include <QAction>
#include <QLabel>
#include <QtTest>


using namespace vortella;
using namespace vortella::testing;
using vortella::test::commonLineWidth;

namespace {

bool holdsColor(const QImage &image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

} // namespace

class TestProjector : public QObject
{
    Q_OBJECT

private slots:
    // Side by side where that makes both figures larger (a wide screen), stacked where not
    // (4:3); the type at least 20 pixels; nothing outside the screen or overlapping.
    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false << 20;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true << 28;
        QTest::newRow("1920 x 1200") << QSize(1920, 1200) << true << 31;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true << 21;
        QTest::newRow("800 x 600") << QSize(800, 600) << false << 20;
    }
    void layout()
    {
        QFETCH(QSize, screen);
        const ProjectorLayout l = ProjectorLayout::forScreen(screen);
        QTEST(l.sideBySide, "sideBySide");
        QTEST(l.fontPixels, "fontPixels");
        const QRect whole(QPoint(0, 0), screen);
        for (const QRect &r : {l.line, l.dimetric, l.orthogonal})
            QVERIFY(whole.contains(r));
        QVERIFY(!l.dimetric.intersects(l.orthogonal));
        QVERIFY(!l.line.intersects(l.dimetric) && !l.line.intersects(l.orthogonal));
    }

    // Neither figure comes near the screen's edges or the line of parameters: each keeps the
    // screen's margin of 8 pixels and 1.25 % of its picture's size more (the orthogonal fit
    // leaves 2.5 %, less its lines' width). The dimetric drawing fills its picture in the
    // direction that limits it: side by side it stood on the screen's left margin, stacked
    // right under the line.
    void figuresKeepMargin_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1920 x 1200") << QSize(1920, 1200);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }
    void figuresKeepMargin()
    {
        QFETCH(QSize, screen);
        FormFixture f;
        MainWindow *w = f.form;
        w->buildClicked();
        w->enterProjector();
        ProjectorView *p = w->projector();
        p->setGeometry(QRect(QPoint(0, 0), screen));
        QCoreApplication::processEvents();
        QCOMPARE(p->size(), screen);
        p->redraw();
        for (ImageControl *picture : {p->dimetricPicture(), p->orthogonalPicture()}) {
            const QImage image = *picture->shownImage();
            const qreal toClient = qreal(picture->width()) / picture->pixelSize().width();
            QRect figure;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        figure |= QRect(x, y, 1, 1);
            const QRectF onScreen(picture->x() + figure.x() * toClient,
                                  picture->y() + figure.y() * toClient,
                                  figure.width() * toClient, figure.height() * toClient);
            const qreal dx = picture->width() / 80.0, dy = picture->height() / 80.0;
            const QRectF room = QRectF(QPointF(0, p->parameterLabel()->geometry().bottom() + 1),
                                       QPointF(screen.width(), screen.height()))
                                    .adjusted(8 + dx, dy, -8 - dx, -8 - dy);
            QVERIFY2(room.contains(onScreen),
                     qPrintable(QStringLiteral("%1: the figure at %2, %3 to %4, %5")
                                    .arg(picture->objectName())
                                    .arg(onScreen.left()).arg(onScreen.top())
                                    .arg(onScreen.right()).arg(onScreen.bottom())));
        }
        p->leave();
    }

    // By keyboard alone: F11 (the menu item) enters, Enter builds, the arrows turn, + scales,
    // C takes the colours told apart with any colour vision, Esc leaves. The pictures are on a
    // white background with black axes whatever the user's colours, their lines three pixels
    // wide.
    void keyboardOnly()
    {
        FormFixture f;
        MainWindow *w = f.form;
        f.owner.colors().colorArea = {10, 20, 30};
        f.owner.colors().colorAxes1 = {200, 200, 200};
        QAction *item = w->findChild<QAction *>(QStringLiteral("ProjectorItem"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F11));
        item->trigger();
        ProjectorView *p = w->projector();
        QVERIFY(p->isVisible());
        QVERIFY(p->isFullScreen());
        QCoreApplication::processEvents();

        ImageControl *orthogonal = p->orthogonalPicture();
        QTest::keyClick(orthogonal, Qt::Key_Return);
        QVERIFY(f.model().dataReady);
        for (ImageControl *picture : {p->dimetricPicture(), orthogonal}) {
            const QImage image = *picture->shownImage();
            QVERIFY(image.width() >= picture->width() && image.width() <= picture->width() + 2);
            QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
            QVERIFY(commonLineWidth(image, qRgb(0, 0, 0)) >= 3);
            QVERIFY(commonLineWidth(image, qRgb(0, 0, 255)) >= 3);
        }
        QVERIFY(p->parameterLabel()->font().pixelSize() >= 20);
        QVERIFY(p->parameterLabel()->text().startsWith(QStringLiteral("a1 = 1·sin(10,1t + 0°)")));

        const double alfa = f.model().alfa, r = f.model().R;
        QTest::keyClick(orthogonal, Qt::Key_Right);
        QVERIFY(f.model().alfa != alfa);
        QTest::keyClick(orthogonal, Qt::Key_Plus);
        QVERIFY(f.model().R > r);
        // The main window's view fields follow.
        QCOMPARE(w->field(Field::Scale)->text(), QString::number(f.model().R).replace('.', ','));

        QTest::keyClick(orthogonal, Qt::Key_C);
        QVERIFY(p->distinguishableColors());
        QVERIFY(holdsColor(*orthogonal->shownImage(),
                           drawingColor(ColorTable::distinguishable().colorA3)));
        // The user's own colours are untouched.
        QCOMPARE(f.owner.colors().colorArea, (ColorSlot{10, 20, 30}));

        QTest::keyClick(orthogonal, Qt::Key_Escape);
        QVERIFY(!p->isVisible());
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestProjector)
#include "test_projector.moc"
