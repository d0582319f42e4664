/*
 * Builds a small window of fixed size once, in the constructor: flags and geometry first, then the
 * font, the picture, the credit labels and the object names. The labels must exist before the
 * names are given, since naming goes through the stored label pointers. Showing the window later
 * changes only its title and its place in front; the credit text stays in the language that was in
 * force at construction.
 */
#include "views/aboutwindow.h"

#include "forms/formsetup.h"
#include "hosts/widgets/applicationsetup.h"
#include "base/language.h"
#include "views/core/credits.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include <utility>

namespace vortella {

namespace {

// Design-time geometry (pixels).
constexpr int kClientWidth = 291;
constexpr int kClientHeight = 155;
constexpr int kDesignLeft = 371;
constexpr int kDesignTop = 259;
// Wider than the client area, so the window's edge cuts the labels: one at x = 10 has 281 visible
// pixels, one at x = 90 has 201.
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

    // Set on the window so that the picture and credit labels, its children, inherit it; the size
    // is in pixels, like the geometry.
    QFont font = windowFont();
    font.setPixelSize(11);
    setFont(font);

    m_picture = new QLabel(this);
    m_picture->setGeometry(8, 8, 65, 51);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/views/about.bmp")));

    createCredits();
    setObjectNames();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showAbout()
{
    setWindowTitle(QStringLiteral("About Vortella"));
    show();
    raise();
    activateWindow();
}

// The line counts from 1; anything outside 1..7 makes at() throw std::out_of_range, as 0 wraps to
// a huge index.
QPoint AboutWindow::creditPosition(int line)
{
    return kCreditPositions.at(size_t(line - 1));
}

void AboutWindow::createCredits()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);

    const QStringList lines = creditLines(programLanguage());
    for (int line = 1; line <= 7; ++line) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(QRect(creditPosition(line), QSize(kLabelWidth, kLabelHeight)));
        // value() gives an empty string past the end of the list, so a short list leaves blank
        // labels.
        label->setText(lines.value(line - 1));
        label->setVisible(true);
        label->setEnabled(true);
        m_creditLines[size_t(line - 1)] = label;
    }
}

// The names outside tools and tests find the controls by.
void AboutWindow::setObjectNames()
{
    const std::pair<QObject *, const char *> names[] = {
        {m_picture, "Image1"},
        {m_creditLines[0], "Label1"},
        {m_creditLines[1], "Label2"},
        {m_creditLines[2], "Label3"},
        {m_creditLines[3], "Label4"},
        {m_creditLines[4], "Label5"},
        {m_creditLines[5], "Label6"},
        {m_creditLines[6], "Label7"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
}

} // namespace vortella
