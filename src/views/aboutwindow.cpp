#include "views/aboutwindow.h"

#include "forms/formsetup.h"
#include "platform/widgets/applicationsetup.h"
#include "views/core/credits.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace vortella {

namespace {

// Design-time geometry (pixels).
constexpr int kClientWidth = 291;
constexpr int kClientHeight = 155;
constexpr int kDesignLeft = 371;
constexpr int kDesignTop = 259;
constexpr int kLabelWidth = 300;
constexpr int kLabelHeight = 21;

// Lines 1-3 right of the picture, 4-7 below it, 21 pixels apart.
constexpr std::array<QPoint, 7> kCreditPositions = {
    QPoint(90, 7), QPoint(90, 28), QPoint(90, 49), QPoint(10, 70),
    QPoint(10, 91), QPoint(10, 112), QPoint(10, 133)};

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setUpForm(*this, QStringLiteral("Form3"), kSecondaryWindow);
    setWindowTitle(QStringLiteral("Form3"));
    // Only the close button: no minimise or maximise box, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    move(kDesignLeft, kDesignTop);

    QFont font = windowFont();
    font.setPixelSize(11);
    setFont(font);

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(8, 8, 65, 51);
    m_image1->setPixmap(QPixmap(QStringLiteral(":/views/about.bmp")));

    FormCreate();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showAbout()
{
    setWindowTitle(QStringLiteral("About Vortella"));
    show();
    raise();
    activateWindow();
}

QPoint AboutWindow::creditPosition(int line)
{
    return kCreditPositions.at(size_t(line - 1));
}

void AboutWindow::FormCreate()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);

    const QStringList lines = creditLines();
    for (int line = 1; line <= 7; ++line) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(line));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(QRect(creditPosition(line), QSize(kLabelWidth, kLabelHeight)));
        label->setText(lines.value(line - 1));
        label->setVisible(true);
        label->setEnabled(true);
        m_labels[size_t(line - 1)] = label;
    }
}

} // namespace vortella
