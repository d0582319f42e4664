// The main window's side of the lesson files: the menu «Файл», and the window's values as a
// lesson holds them.

#include "shell/mainwindow.h"

#include "forms/radiogroup.h"
#include "lesson/core/lesson.h"
#include "lesson/core/lessonmenu.h"
#include "shell/core/viewfields.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace vortella {

namespace {

// A path in the menu: the middle left out where it is long, an ampersand shown as one.
QString menuPath(const QString &path, const QFontMetrics &metrics)
{
    constexpr int kWidthPx = 420;
    QString shown = metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, kWidthPx);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

} // namespace

void MainWindow::createFileMenu()
{
    m_fileMenu = menuBar()->addMenu(tr("Файл"));
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("FileItem"));
    auto item = [this](const QString &text, const char *name, void (LessonMenu::*request)()) {
        QAction *action = m_fileMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, request] { (m_lessons.*request)(); });
        return action;
    };
    item(tr("Открыть…"), "OpenItem", &LessonMenu::openLesson)->setShortcut(QKeySequence::Open);
    item(tr("Сохранить"), "SaveItem", &LessonMenu::saveLesson)->setShortcut(QKeySequence::Save);
    item(tr("Сохранить как…"), "SaveAsItem", &LessonMenu::saveLessonAs);
    item(tr("Свойства урока…"), "PropertiesItem", &LessonMenu::editLessonProperties);
    m_fileMenu->addSeparator();
    const auto own = [this](const QString &text, const char *name, void (MainWindow::*handler)()) {
        QAction *action = m_fileMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    own(tr("Рабочий лист…"), "WorksheetItem", &MainWindow::saveWorksheet);
    own(tr("Предварительный просмотр…"), "PreviewItem", &MainWindow::previewWorksheet)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    own(tr("Печать…"), "PrintItem", &MainWindow::printWorksheet)->setShortcut(QKeySequence::Print);
    m_fileMenu->addSeparator();
    for (size_t i = 0; i < m_recentItems.size(); ++i) {
        QAction *recent = m_fileMenu->addAction(QString());
        recent->setObjectName(QStringLiteral("RecentItem%1").arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this,
                [this, recent] { m_lessons.openLessonFile(recent->data().toString()); });
        m_recentItems[i] = recent;
    }
    m_recentEnd = m_fileMenu->addSeparator();
    m_recentEnd->setVisible(false);
    m_examplesMenu = m_fileMenu->addMenu(tr("Примеры"));
    m_examplesMenu->setObjectName(QStringLiteral("ExamplesMenu"));
    m_fileMenu->addSeparator();
    QAction *exit = m_fileMenu->addAction(tr("Выход"));
    exit->setObjectName(QStringLiteral("ExitItem"));
    // As the window's close button: the program ends with its main window.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(m_fileMenu, &QMenu::aboutToShow, this, &MainWindow::fileMenuOpening);
}

void MainWindow::fileMenuOpening()
{
    // Numbered as desktop programs number them, 1 to 8, each with its key.
    const QStringList recent = m_lessons.recentLessons();
    const QFontMetrics metrics(m_fileMenu->font());
    for (size_t i = 0; i < m_recentItems.size(); ++i) {
        QAction *item = m_recentItems[i];
        const bool shown = qsizetype(i) < recent.size();
        item->setVisible(shown);
        if (!shown)
            continue;
        const QString &path = recent[qsizetype(i)];
        item->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), menuPath(path, metrics)));
        item->setData(path);
        item->setStatusTip(QDir::toNativeSeparators(path));
    }
    m_recentEnd->setVisible(!recent.isEmpty());

    m_examplesMenu->clear();
    for (const LessonExample &example : m_lessons.lessonExamples()) {
        QString text = example.title;
        QAction *item = m_examplesMenu->addAction(text.replace(QLatin1Char('&'), QLatin1String("&&")));
        const QString path = example.path;
        connect(item, &QAction::triggered, this, [this, path] { m_lessons.openLessonFile(path); });
    }
    m_examplesMenu->setEnabled(!m_examplesMenu->isEmpty());
}

// ---- The window's values in a lesson --------------------------------------------------------

namespace {

using K = LessonKey;

// A value's key and the field that holds it in each of its two units.
struct UnitValue
{
    K key;
    Field first;   // the unit the switch chooses when ticked
    Field second;
};

constexpr UnitValue kFrequencies[] = {{K::W1, Field::W1, Field::F1}, {K::W2, Field::W2, Field::F2}};
constexpr UnitValue kPhases[] = {{K::Fi1, Field::Fi1Radians, Field::Fi1Degrees},
                                 {K::Fi2, Field::Fi2Radians, Field::Fi2Degrees}};
constexpr UnitValue kTimes[] = {{K::Tmin, Field::TminPeriods, Field::TminSeconds},
                                {K::Tmax, Field::TmaxPeriods, Field::TmaxSeconds},
                                {K::Step, Field::StepPeriods, Field::StepSeconds}};
constexpr std::pair<K, ViewControl> kViews[] = {
    {K::Alfa, ViewControl::Alfa}, {K::Beta, ViewControl::Beta}, {K::R, ViewControl::Scale}};

} // namespace

void MainWindow::capture(Lesson &lesson) const
{
    auto text = [&](K key, Field which) { lesson.setFieldText(key, field(which)->text()); };
    text(K::A1, Field::A1);
    text(K::A2, Field::A2);
    auto unit = [&](K switchKey, const QCheckBox *box, const auto &values) {
        lesson.setFlag(switchKey, box->isChecked());
        for (const UnitValue &v : values)
            text(v.key, box->isChecked() ? v.first : v.second);
    };
    unit(K::Circular, m_circularBox, kFrequencies);
    unit(K::Radians, m_radiansBox, kPhases);
    unit(K::Periods, m_periodsBox, kTimes);
    lesson.setFlag(K::ShowA1, m_showA1Box->isChecked());
    lesson.setFlag(K::ShowA2, m_showA2Box->isChecked());
    lesson.setFlag(K::ShowSum, m_showSumBox->isChecked());
    lesson.setFlag(K::FixedScale, fixedScale());
    for (const auto &[key, control] : kViews)
        text(key, ViewFields::fieldOf(control));
}

void MainWindow::apply(const Lesson &lesson)
{
    // As the user would: the unit switches first (their handlers open the fields of the unit
    // chosen), then the values typed into those fields (each field's handler shows it in the
    // other unit), the curve switches and the scale mode clicked, and the view fields typed
    // last (their handlers move the scroll bars and mark the values as the user's).
    auto tick = [&](K key, QCheckBox *box) {
        if (const auto on = lesson.flag(key))
            box->setChecked(*on);
    };
    auto type = [&](K key, Field which) {
        if (const auto text = lesson.fieldText(key))
            field(which)->setText(*text);
    };
    tick(K::Circular, m_circularBox);
    tick(K::Radians, m_radiansBox);
    tick(K::Periods, m_periodsBox);
    type(K::A1, Field::A1);
    type(K::A2, Field::A2);
    auto typeUnit = [&](const QCheckBox *box, const auto &values) {
        for (const UnitValue &v : values)
            type(v.key, box->isChecked() ? v.first : v.second);
    };
    typeUnit(m_circularBox, kFrequencies);
    typeUnit(m_radiansBox, kPhases);
    typeUnit(m_periodsBox, kTimes);
    tick(K::ShowA1, m_showA1Box);
    tick(K::ShowA2, m_showA2Box);
    tick(K::ShowSum, m_showSumBox);
    if (const auto fixed = lesson.flag(K::FixedScale))
        m_scaleGroup->setItemIndex(*fixed ? 0 : 1);
    // The old figure is not drawn again for the new values: the opening builds once.
    m_viewFields->holdDrawing(true);
    for (const auto &[key, control] : kViews)
        type(key, ViewFields::fieldOf(control));
    m_viewFields->holdDrawing(false);
}

} // namespace vortella
