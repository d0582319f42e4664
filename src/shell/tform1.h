#pragma once

#include <QMainWindow>

namespace vortella {

class AppOwner;

// The main window: the model's inputs, the two pictures and the view controls.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(AppOwner &owner, QWidget *parent = nullptr);

private:
    void FormCreate();

    AppOwner &m_owner;
};

} // namespace vortella
