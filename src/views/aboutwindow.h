#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace vortella {

// The About window: a small Lissajous picture and the seven credit lines, deciphered from
// their stored form while the window is created. Fixed size, closed (hidden) by its title
// bar's close button; the owner keeps it for the whole run.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // The menu item "About": titled, shown and brought to the front.
    void showAbout();

    QLabel *image1() const { return m_image1; }
    // Line 1..7 of the credits.
    QLabel *creditLabel(int line) const { return m_labels.at(size_t(line - 1)); }

    // Where line 1..7 stands in the client area (pixels).
    static QPoint creditPosition(int line);

private:
    void FormCreate();

    QLabel *m_image1 = nullptr;
    std::array<QLabel *, 7> m_labels{};
};

} // namespace vortella
