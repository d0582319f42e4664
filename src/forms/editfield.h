#pragma once

#include <QLineEdit>

namespace vortella {

// A text field that reports a click into it, so a handler can select the whole text after
// the field has placed its cursor.
class EditField : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditField(QWidget *parent = nullptr) : QLineEdit(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace vortella
