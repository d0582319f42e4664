/*
 * The window that sets up, starts and stops the sound of the model's oscillations. Start reads the
 * fields into settings and hands them to the player with the last accepted build; from then on a
 * timer drives tick(), which passes a newer build to the player, shows the time played and emits
 * the stretch sounded since the last look. However a sound ends, the player's finished signal
 * leads to soundEnded(), which puts the controls back and clears the marks. The field values can
 * also be saved to a lesson and set from one.
 */
#include "sound/soundwindow.h"

#include "lesson/core/lesson.h"
#include "model/modelstate.h"
#include "base/sharedmessages.h"
#include "hosts/dialogs.h"
#include "base/handlerguard.h"
#include "base/inputerror.h"
#include "base/numberformat.h"
#include "hosts/widgets/applicationsetup.h"
#include "sound/core/soundchecks.h"
#include "sound/soundplayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace vortella {

namespace {

constexpr int kDefaultVolume = 80;  // percent

// A field's number, or its message with the focus and the text selected in the field.
double readField(QLineEdit *field, double (*read)(const QString &))
{
    // The exception is thrown on after the field is marked, so startClicked() is left before the
    // player is touched and a sound is not started with half-read settings.
    try {
        return read(field->text());
    } catch (const InputError &) {
        field->setFocus();
        field->selectAll();
        throw;
    }
}

// Seconds as the program shows numbers, to a hundredth.
QString secondsText(double seconds)
{
    // For example 1.23456 becomes 123.456, is rounded to 123 and shown as 1.23.
    return formatNumber(std::round(seconds * 100) / 100);
}

} // namespace

SoundWindow::SoundWindow(const ModelState &model, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(model), m_dialogs(dialogs)
{
    setWindowTitle(tr("Vortella - Звук"));
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The windows' font and size, as the other windows have it.
    QFont font = windowFont();
    font.setPointSize(8);
    setFont(font);
    m_player = new SoundPlayer(this);
    m_tick = new QTimer(this);
    m_tick->setInterval(kTickMs);

    auto *what = new QGroupBox(tr("Что звучит"), this);
    auto *whatLayout = new QVBoxLayout(what);
    // The order of the buttons is shared: channels() and the lesson's kChannelNames use the same
    // indexes, so a choice added or moved here must be moved there too.
    const QString texts[4] = {tr("a1(t) слева, a2(t) справа"), QStringLiteral("a1(t) + a2(t)"),
                              tr("только a1(t)"), tr("только a2(t)")};
    for (int i = 0; i < 4; ++i) {
        m_channels[size_t(i)] = new QRadioButton(texts[i], what);
        m_channels[size_t(i)]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        whatLayout->addWidget(m_channels[size_t(i)]);
    }
    m_channels[0]->setChecked(true);

    auto *fields = new QGridLayout;
    m_pitch = new QLineEdit(QStringLiteral("440"), this);
    m_pitch->setObjectName(QStringLiteral("Edit1"));
    m_pitch->setToolTip(tr("Старшая из двух частот звучит с этой частотой, "
                           "младшая сохраняет отношение частот"));
    fields->addWidget(new QLabel(tr("Высота звука, Гц (20 - 4000):"), this), 0, 0);
    fields->addWidget(m_pitch, 0, 1);
    m_duration = new QLineEdit(QStringLiteral("5"), this);
    m_duration->setObjectName(QStringLiteral("Edit2"));
    fields->addWidget(new QLabel(tr("Длительность, с (0,1 - 600):"), this), 1, 0);
    fields->addWidget(m_duration, 1, 1);
    m_untilStop = new QCheckBox(tr("звучать до нажатия «Стоп»"), this);
    m_untilStop->setObjectName(QStringLiteral("CheckBox1"));
    fields->addWidget(m_untilStop, 2, 0, 1, 2);
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("TrackBar1"));
    m_volume->setRange(0, 100);
    m_volume->setValue(kDefaultVolume);
    m_volumeText = new QLabel(this);
    auto *volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volume);
    volumeRow->addWidget(m_volumeText);
    fields->addWidget(new QLabel(tr("Громкость:"), this), 3, 0);
    fields->addLayout(volumeRow, 3, 1);

    m_start = new QPushButton(tr("Старт"), this);
    m_start->setObjectName(QStringLiteral("Button1"));
    m_stop = new QPushButton(tr("Стоп"), this);
    m_stop->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    m_played = new QLabel(this);
    m_played->setObjectName(QStringLiteral("Label1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_played);

    auto showVolume = [this](int percent) { m_volumeText->setText(QStringLiteral("%1 %").arg(percent)); };
    // Called by hand because the slider got its value before the connection below existed, so no
    // signal has filled in the label.
    showVolume(kDefaultVolume);
    connect(m_volume, &QSlider::valueChanged, this, showVolume);
    // The volume is the one field the sound follows while it plays.
    connect(m_volume, &QSlider::valueChanged, this,
            [this](int percent) { m_player->setVolume(percent / 100.0); });
    connect(m_start, &QPushButton::clicked, this, &SoundWindow::startClicked);
    connect(m_stop, &QPushButton::clicked, this, &SoundWindow::stopClicked);
    // clicked comes only from the user, not from setChecked(), so code that sets the box has to
    // call untilStopToggled() itself.
    connect(m_untilStop, &QCheckBox::clicked, this, &SoundWindow::untilStopToggled);
    connect(m_tick, &QTimer::timeout, this, &SoundWindow::tick);
    connect(m_player, &SoundPlayer::finished, this, &SoundWindow::soundEnded);
    showPlaying(false);
}

SoundWindow::~SoundWindow()
{
    // The player ends its output first, which may run the event loop: the window is still
    // whole then, and its marker timer no longer fires.
    m_tick->stop();
    // From here on, a sound that ends while the player is deleted no longer calls soundEnded().
    m_player->disconnect(this);
    // Left to the parent, the player would be deleted only in the base class's destructor, after
    // this class's own members are gone.
    delete std::exchange(m_player, nullptr);
}

// The buttons share one parent, so Qt keeps at most one of them checked. Stereo is the answer
// should none be.
SoundChannels SoundWindow::channels() const
{
    const SoundChannels order[4] = {SoundChannels::Stereo, SoundChannels::Sum, SoundChannels::A1,
                                    SoundChannels::A2};
    for (int i = 0; i < 4; ++i)
        if (m_channels[size_t(i)]->isChecked())
            return order[i];
    return SoundChannels::Stereo;
}

// The pitch and duration go in as typed, without a range check; they are checked only when a sound
// is started.
void SoundWindow::capture(Lesson &lesson) const
{
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i]->isChecked())
            lesson.set(LessonKey::SoundChannels, QString::fromLatin1(Lesson::kChannelNames[i]));
    }
    lesson.setFieldText(LessonKey::SoundPitch, m_pitch->text());
    lesson.setFieldText(LessonKey::SoundDuration, m_duration->text());
    lesson.setFlag(LessonKey::SoundUntilStopped, m_untilStop->isChecked());
    lesson.set(LessonKey::SoundVolume, QString::number(m_volume->value()));
}

// A key the lesson lacks leaves its control as it is, and so does a channel name that matches none
// of the known ones.
void SoundWindow::apply(const Lesson &lesson)
{
    if (const auto channels = lesson.value(LessonKey::SoundChannels)) {
        for (size_t i = 0; i < m_channels.size(); ++i) {
            if (*channels == QLatin1String(Lesson::kChannelNames[i]))
                m_channels[i]->setChecked(true);
        }
    }
    if (const auto pitch = lesson.fieldText(LessonKey::SoundPitch))
        m_pitch->setText(*pitch);
    if (const auto duration = lesson.fieldText(LessonKey::SoundDuration))
        m_duration->setText(*duration);
    if (const auto until = lesson.flag(LessonKey::SoundUntilStopped)) {
        m_untilStop->setChecked(*until);
        untilStopToggled();
    }
    // The slider takes whole percents.
    if (const auto volume = lesson.value(LessonKey::SoundVolume))
        m_volume->setValue(int(std::lround(volume->toDouble())));
}

// The fields are read before the player is called, and the window's playing state is set only
// after start() has returned. An exception on the way therefore leaves the controls ready for
// another try.
void SoundWindow::startClicked()
{
    runGuarded(m_dialogs, [this] {
        // The pictures show the last build that accepted its inputs, whatever refused values
        // the main window's fields have stored since.
        if (!m_model.built) {
            m_dialogs.message(noDataMessage());
            return;
        }
        ToneSettings settings;
        settings.channels = channels();
        settings.pitchHz = readField(m_pitch, soundchecks::readPitch);
        // With the box checked the duration is not read at all, so a wrong text in that disabled
        // field cannot prevent the start.
        if (m_untilStop->isChecked())
            settings.seconds.reset();
        else
            settings.seconds = readField(m_duration, soundchecks::readSeconds);
        settings.volume = m_volume->value() / 100.0;
        m_seconds = settings.seconds;
        // start() first ends a sound still playing, which runs soundEnded() within this call: that
        // stops the timer and enables the fields. The lines that set the playing state must
        // therefore come after it.
        m_player->start(*m_model.built, settings);
        m_playing = *m_model.built;
        m_lastMoment.reset();
        showPlaying(true);
        m_tick->start();
        // The first look is taken at once, so the time and the marks need not wait for the timer's
        // first interval.
        tick();
    });
}

// This only asks for the fade. The controls stay in their playing state until the output has
// played it, or the player's stop guard has ended it, and soundEnded() runs.
void SoundWindow::stopClicked()
{
    m_player->stop();
}

void SoundWindow::untilStopToggled()
{
    m_duration->setEnabled(!m_untilStop->isChecked());
}

void SoundWindow::tick()
{
    // soundEnded() has normally stopped the timer already; this also clears the marks if a tick
    // still comes with nothing playing.
    if (!m_player->playing()) {
        m_tick->stop();
        emit soundStretch(std::nullopt);
        return;
    }
    // A build accepted while the sound plays is taken over here, at the next tick. m_playing is
    // updated with it, so that one change causes one switch and not a new fade at each tick.
    if (m_model.built && *m_model.built != m_playing) {
        m_player->switchTo(*m_model.built);
        m_playing = *m_model.built;
    }
    const double played = m_player->positionSeconds();
    m_played->setText(
        m_seconds ? tr("Звучит: %1 с из %2 с").arg(secondsText(played), secondsText(*m_seconds))
                  : tr("Звучит: %1 с").arg(secondsText(played)));
    const std::optional<ToneGenerator::Moment> now = m_player->moment();
    // Nothing is emitted and m_lastMoment is kept, so the next stretch can still begin where the
    // last one ended.
    if (!now)
        return;
    // Starts as a single point and is widened only when the last moment lies on the same
    // oscillations and not later. After 2.0 a moment at 2.4 gives 2.0 to 2.4; if the model time
    // has gone back to 0.1, the stretch is just 0.1, without a trail across the jump.
    soundmarker::Stretch stretch{now->oscillations, now->modelTime, now->modelTime};
    if (m_lastMoment && m_lastMoment->oscillations == now->oscillations
        && m_lastMoment->modelTime <= now->modelTime)
        stretch.from = m_lastMoment->modelTime;
    // Stored only after the comparison above, which needs the previous moment.
    m_lastMoment = now;
    emit soundStretch(stretch);
}

// Returns once the sound is over, at once if nothing plays. Events are processed during the wait,
// so the timer is stopped first to keep tick() from running in it.
void SoundWindow::fadeOutForEnd()
{
    m_tick->stop();
    m_player->stopAndWait();
}

// Reached for each end that the player reports: played out, stopped or failed, where only a
// failure brings a text. The last moment is dropped so that the next sound's trail does not begin
// where this one ended.
void SoundWindow::soundEnded(const QString &failure)
{
    m_tick->stop();
    m_lastMoment.reset();
    showPlaying(false);
    emit soundStretch(std::nullopt);
    // Shown after the output's signal has returned: the box runs its own message loop.
    if (!failure.isEmpty())
        QTimer::singleShot(0, this, [this, failure] { m_dialogs.message(failure); });
}

// The one place that switches the controls between playing and silent. The volume slider is left
// out, since it works during the sound.
void SoundWindow::showPlaying(bool playing)
{
    m_start->setEnabled(!playing);
    m_stop->setEnabled(playing);
    // Fixed while the sound plays, so a field never shows what is not heard.
    for (QRadioButton *choice : m_channels)
        choice->setEnabled(!playing);
    m_pitch->setEnabled(!playing);
    m_untilStop->setEnabled(!playing);
    // Two conditions meet here: after an endless sound the duration stays disabled, because the
    // box is still checked.
    m_duration->setEnabled(!playing && !m_untilStop->isChecked());
    if (!playing)
        m_played->clear();
}

void SoundWindow::closeEvent(QCloseEvent *event)
{
    // Closing hides the window; the sound fades out rather than playing on unseen.
    m_player->stop();
    // The tick timer is left running, so the marks follow the fade until soundEnded() clears them.
    QWidget::closeEvent(event);
}

} // namespace vortella
