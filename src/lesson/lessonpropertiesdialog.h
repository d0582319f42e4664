#pragma once

#include "lesson/core/lessonpropertieseditor.h"

#include <QCoreApplication>

class QWidget;

namespace vortella {

// The dialog «Свойства урока»: for each language a title (one line) and a note (lines of
// their own), the Russian above the English.
class LessonPropertiesDialog : public LessonPropertiesEditor
{
    Q_DECLARE_TR_FUNCTIONS(LessonPropertiesDialog)

public:
    explicit LessonPropertiesDialog(QWidget *parent) : m_parent(parent) {}
    std::optional<LessonDocument::Texts> edit(const LessonDocument::Texts &texts) override;

private:
    QWidget *m_parent;
};

} // namespace vortella
