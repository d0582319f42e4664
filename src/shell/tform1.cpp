#include "shell/tform1.h"

#include "shell/appowner.h"

#include <QApplication>
#include <QScreen>

namespace vortella {

TForm1::TForm1(AppOwner &owner, QWidget *parent) : QMainWindow(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vortella - Сложение гармонических колебаний в пространстве"));
    auto *client = new QWidget(this);
    client->setFixedSize(706, 535);
    setCentralWidget(client);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    FormCreate();
}

void TForm1::FormCreate()
{
    // The help file is named here; the menu opens it through the desktop.
    m_owner.setHelpFile(QStringLiteral("Vortella.chm"));
    KeyboardLayouts &kb = m_owner.keyboard();
    m_owner.model().RussianLayout = kb.load(QStringLiteral("00000419"));
    m_owner.model().EnglishLayout = kb.load(QStringLiteral("00000409"));
    kb.activate(m_owner.model().RussianLayout);
    setThreadLocaleRussian();
}

} // namespace vortella
