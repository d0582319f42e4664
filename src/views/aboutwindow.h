#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace vortella {

// The About window: a small Lissajous picture and the seven credit lines, deciphered from
// their stored form while the window is created. Fixed size, closed (hidden) by its title
// bar's close button; the owner keeps it for the whole run. Every control keeps the object
// name outside tools find it by.
class AboutWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // The menu item "About": titled, shown and brought to the front.
    void showAbout();

    // Where line 1..7 stands in the client area (pixels).
    static QPoint creditPosition(int line);

private:
    void createCredits();
    void setObjectNames();

    QLabel *m_picture = nullptr;
    std::array<QLabel *, 7> m_creditLines{};
};

} // namespace vortella
