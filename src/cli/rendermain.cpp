// vortella-render's drawing part, a module the command's front loads once the options are read:
// draws one of the program's pictures from parameters into a BMP or PNG file, through the main
// window's own rules and build, without a display; or the animation window's sweep into an
// animated GIF or numbered picture files.

#include "animation/core/sweeprun.h"
#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/fpuprecision.h"
#include "base/inputerror.h"
#include "base/language.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "platform/systemhooks.h"
#include "render/canvas.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "settings/core/colorfile.h"
#include "render/colortable.h"
#include "settings/core/drawingchecks.h"
#include "render/drawingmode.h"
#include "files/picturefile.h"
#include "cli/lessonoptions.h"
#include "lesson/core/lessonreader.h"
#include "cli/renderform.h"
#include "cli/renderoptions.h"
#include "cli/rendercommand.h"
#include "cli/rendersweep.h"
#include "print/core/vectorfile.h"
#include "print/core/vectormemory.h"
#include "print/core/worksheet.h"
#include "render/vectorscene.h"
#include "measure/core/fitreport.h"
#include "measure/core/readoutjson.h"
#include "measure/core/stereofit.h"
#include "measure/core/readouttable.h"
#include "sound/core/soundchecks.h"
#include "sound/core/tonegenerator.h"
#include "sound/core/wavfile.h"
#include "sound/core/wavreader.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <new>

using namespace vortella;

namespace {

constexpr int kWritten = kCommandWritten;
constexpr int kNotWritten = kCommandNotWritten;
constexpr int kRefused = kCommandRefused;

// Why the named colours file cannot be read as settings; empty when it can. The program reads a
// missing file as all defaults, but a named file that is not there is more likely a typing
// error, and one it cannot read would silently give the defaults.
QString colorsFileRefusal(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no colours file %1").arg(path);
    if (!info.isFile())
        return QStringLiteral("cannot read colours file %1: not a regular file")
            .arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read colours file %1: %2")
            .arg(path, file.errorString());
    // A colour file is a few hundred bytes; a large one would only be read whole for nothing.
    if (file.size() > ColorFile::kMaxFileBytes)
        return QStringLiteral("colours file %1 is larger than %2 bytes: not a settings file")
            .arg(path)
            .arg(ColorFile::kMaxFileBytes);
    return QString();
}

// Answers as --yes says, except the sweep's question whether to leave the dimetric picture
// undrawn: the answer is whether it is the picture asked for.
class CommandDialogs : public ScriptedDialogs
{
public:
    CommandDialogs(bool yes, bool dimetricWanted)
        : ScriptedDialogs(yes), m_dimetricWanted(dimetricWanted)
    {
    }

    bool ask(const QString &text) override
    {
        const bool answer = ScriptedDialogs::ask(text);
        return text == SweepRun::leftPictureQuestion() ? !m_dimetricWanted : answer;
    }

private:
    bool m_dimetricWanted;
};

// The settings window's number fields, holding the options or the window's start texts.
class OptionDrawingFields : public DrawingFields
{
public:
    explicit OptionDrawingFields(const RenderOptions &o)
    {
        auto put = [this](int field, const std::optional<QString> &given) {
            m_texts[field] = given ? *given : DrawingChecks::startText(field);
        };
        put(DrawingChecks::LineWidthField, o.lineWidth);
        put(DrawingChecks::DimTimeCoefField, o.dimCoef);
        put(DrawingChecks::OrtTimeCoefField, o.ortCoef);
        put(DrawingChecks::StepDelayField, std::nullopt);
        put(DrawingChecks::AfterglowTimeField, o.afterglow);
        put(DrawingChecks::DotDiameterField, o.dot);
    }
    QString text(int field) const override { return m_texts.at(field); }
    void focus(int) override {}

private:
    std::map<int, QString> m_texts;
};

// The settings window's check boxes, then its close sequence.
void applyDrawingSettings(const RenderOptions &o, DrawingMode &mode)
{
    mode.depthOrdered = o.depth;
    mode.doubleWidth = o.doubleWidth;
    mode.tripleWidth = o.tripleWidth;
    mode.oscilloscope = o.oscilloscope;
    mode.showGrid = o.grid;
    OptionDrawingFields fields(o);
    DrawingChecks(fields, mode).validateAll();
}

// A refusal of a value a lesson gave names the file, the line and the key, as the lesson's
// own refusals do.
QString lessonRefusal(const RenderOptions &o, const RenderForm &form, const QString &message)
{
    const auto field = form.refusedField();
    if (!field)
        return message;
    const char *option = nullptr;
    switch (*field) {
    case Field::A1: option = "a1"; break;
    case Field::A2: option = "a2"; break;
    case Field::W1: case Field::F1: option = "w1"; break;
    case Field::W2: case Field::F2: option = "w2"; break;
    case Field::Fi1Degrees: case Field::Fi1Radians: option = "fi1"; break;
    case Field::Fi2Degrees: case Field::Fi2Radians: option = "fi2"; break;
    case Field::TminSeconds: case Field::TminPeriods: option = "tmin"; break;
    case Field::TmaxSeconds: case Field::TmaxPeriods: option = "tmax"; break;
    case Field::StepSeconds: case Field::StepPeriods: option = "step"; break;
    default: return message;
    }
    const QString name = QString::fromLatin1(option);
    const auto origin = o.inputOrigins.find(name);
    if (origin == o.inputOrigins.end())
        return message;
    return LessonReader::refusedValue(origin->second.path, origin->second.line, origin->second.key,
                                      o.inputs.at(name), message);
}

// The main window's fields as a user fills them: unit switches, the inputs in the chosen
// units, the scale switch, then the view fields. A view field that cannot read its text beeps
// and empties itself in the window; here that refuses the command line.
void fillForm(const RenderOptions &o, RenderForm &form)
{
    form.setUnits(!o.hertz, o.radians, !o.seconds);
    const std::pair<const char *, Field> inputs[] = {
        {"a1", Field::A1},
        {"a2", Field::A2},
        {"w1", o.hertz ? Field::F1 : Field::W1},
        {"w2", o.hertz ? Field::F2 : Field::W2},
        {"fi1", o.radians ? Field::Fi1Radians : Field::Fi1Degrees},
        {"fi2", o.radians ? Field::Fi2Radians : Field::Fi2Degrees},
        {"tmin", o.seconds ? Field::TminSeconds : Field::TminPeriods},
        {"tmax", o.seconds ? Field::TmaxSeconds : Field::TmaxPeriods},
        {"step", o.seconds ? Field::StepSeconds : Field::StepPeriods},
    };
    for (const auto &[name, field] : inputs) {
        const auto given = o.inputs.find(QString::fromLatin1(name));
        if (given != o.inputs.end())
            form.setText(field, given->second);
    }
    form.setFixedScale(!o.variableScale);

    const std::tuple<const char *, ViewControl, const std::optional<QString> &> views[] = {
        {"alfa", ViewControl::Alfa, o.alfa},
        {"beta", ViewControl::Beta, o.beta},
        {"r", ViewControl::Scale, o.r},
    };
    for (const auto &[name, control, given] : views) {
        if (!given)
            continue;
        const Field field = ViewFields::fieldOf(control);
        form.setText(field, *given);
        if (form.text(field).isEmpty())
            throw UsageError(QStringLiteral("--%1 takes a number with a decimal %2, not \"%3\"")
                                 .arg(QLatin1String(name),
                                      o.decimalSeparator() == QLatin1Char('.')
                                          ? QStringLiteral("point")
                                          : QStringLiteral("comma"),
                                      *given));
    }
}

// The sound of the validated inputs into the WAV file; the sound window's checks on its numbers.
int writeAudio(const RenderOptions &o, const ModelState &model)
{
    ToneSettings settings;
    try {
        settings.pitchHz = soundchecks::readPitch(o.pitch);
        settings.seconds = soundchecks::readSeconds(o.duration);
        settings.volume = soundchecks::readVolumePercent(o.volume);
    } catch (const InputError &e) {
        printError(e.message());
        return kRefused;
    }
    const std::map<QString, SoundChannels> channels = {
        {QStringLiteral("stereo"), SoundChannels::Stereo},
        {QStringLiteral("sum"), SoundChannels::Sum},
        {QStringLiteral("a1"), SoundChannels::A1},
        {QStringLiteral("a2"), SoundChannels::A2},
    };
    settings.channels = channels.at(o.channels);
    ToneGenerator generator(Oscillations::fromModel(model), settings);
    if (const QString failure = writeWavFile(generator, o.output); !failure.isEmpty()) {
        printError(QStringLiteral("vortella-render: cannot write %1: %2").arg(o.output, failure));
        return kNotWritten;
    }
    return kWritten;
}

// The readouts of the validated inputs on the standard output; false when it cannot take them.
bool printReadouts(const RenderOptions &o, const ModelState &model)
{
    const measure::Readouts readouts = measure::readoutsOf(Oscillations::fromModel(model));
    const QByteArray text =
        o.measure == RenderOptions::Measure::Json
            ? measure::readoutsJsonText(readouts)
            : measure::ReadoutTable::text(readouts, {!o.hertz, o.radians, !o.seconds, model.period})
                  .toUtf8();
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout)
                         == size_t(text.size());
    return std::fflush(stdout) == 0 && written;
}

// The fitted readouts of the recording --fit names on the standard output.
int printFit(const RenderOptions &o)
{
    QString failure;
    const StereoRecording recording =
        WavReader::read(o.fitFile, measure::kAnalysisSeconds, failure);
    if (!failure.isEmpty()) {
        printError(QStringLiteral("vortella-render: %1: %2").arg(o.fitFile, failure));
        return kRefused;
    }
    const measure::StereoFit fit =
        measure::fitStereo(recording.left, recording.right, recording.sampleRate);
    const QByteArray text = o.fit == RenderOptions::Measure::Json
                                ? measure::FitReport::jsonText(fit)
                                : measure::FitReport::text(fit, {!o.hertz, o.radians, false, 0})
                                      .toUtf8();
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout)
                         == size_t(text.size());
    if (std::fflush(stdout) != 0 || !written) {
        printError(QStringLiteral("vortella-render: cannot write the readouts to the standard "
                                  "output"));
        return kNotWritten;
    }
    return kWritten;
}

// Ends the process once the file is written: freeing the point arrays and taking Qt down
// piece by piece cost a few milliseconds of a command that takes some tens, for memory the
// system takes back at once anyway. Under AddressSanitizer the leak check at the end is wanted.
// No exit handler runs: this module's own would wait for the second core's thread, which a
// Windows process ending has already stopped.
int endProcess(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    return status;
#else
    std::fflush(nullptr);
    systemhooks::exitAtOnce(status);
#endif
}

// The points the validated inputs give, as the refusals of memory count them.
long double pointsOf(const ModelState &model)
{
    const auto count = stepCountFor(model.tmin, model.tmax, model.step);
    return count ? *count + 1.0L : 0;
}

// The worksheet of the build: both pictures fitted to its boxes, the values in the units the
// options chose, the readouts (or empty cells).
int writeWorksheet(const RenderOptions &o, const ModelState &model, const DrawingMode &mode,
                   const ColorTable &colors, const CurveSwitches &curves, const RenderForm &form)
{
    const int language = o.textLanguage == Language::English ? 1 : 0;
    const QString title =
        o.lessonTitles[language].isEmpty()
            ? WorksheetText::programCaption()
            : o.lessonTitles[language];
    const WorksheetInput input{model,
                               mode,
                               colors,
                               curves,
                               {form.circular(), form.radians(), form.periods(), model.period},
                               !o.variableScale,
                               title,
                               o.lessonNotes[language]};
    QString failure;
    try {
        const Worksheet sheet = composeWorksheet(input);
        const QPageSize paper = o.letterPaper ? QPageSize(*o.letterPaper ? QPageSize::Letter
                                                                          : QPageSize::A4)
                                              : systemPaper();
        failure = writeWholeFile(worksheetPdf(sheet, {!o.noAnswers, o.monochrome}, paper), o.output);
    } catch (const PictureMemoryError &) {
        throw;
    } catch (const std::bad_alloc &) {
        throw PictureMemoryError(notEnoughMemoryMessage(pointsOf(model)));
    } catch (const InputError &e) {
        printError(e.message());
        return kRefused;
    }
    if (!failure.isEmpty()) {
        printError(QStringLiteral("vortella-render: cannot write %1: %2").arg(o.output, failure));
        return kNotWritten;
    }
    return kWritten;
}

int draw(const RenderOptions &o);

// A picture (or a frame) whose memory cannot be had writes nothing: the file is not written.
int run(const RenderOptions &o)
{
    if (o.fit != RenderOptions::Measure::None)
        return printFit(o);
    try {
        return draw(o);
    } catch (const PictureMemoryError &e) {
        printError(e.message());
        return kNotWritten;
    }
}

int draw(const RenderOptions &o)
{
    ModelState model;
    // One picture a sampling (a sweep draws each frame from its own): no work arrays, and
    // depth buffers no larger than the picture.
    model.keepWorkArrays = false;
    DrawingMode mode;
    ColorTable colors;
    CurveSwitches curves;
    DepthBuffers depth(DepthBuffers::Sizing::ToPicture);
    NullPump pump;  // nothing to show between frames
    CommandDialogs dialogs(o.yes, o.view == RenderOptions::View::Dimetric);
    DrawContext ctx{model, mode, colors, curves, depth, pump, &dialogs};
    // The file holds the last picture only.
    ctx.finalFramesOnly = true;

    if (o.colors) {
        if (const QString refusal = colorsFileRefusal(*o.colors); !refusal.isEmpty()) {
            printError(QStringLiteral("vortella-render: ") + refusal);
            return kRefused;
        }
        colors = ColorFile(*o.colors).load();
    }
    curves.showA1 = !o.hideA1;
    curves.showA2 = !o.hideA2;
    curves.showA3 = !o.hideSum;

    const BuildHost::Picture shown = o.view == RenderOptions::View::Dimetric
                                         ? BuildHost::Picture::Dimetric
                                         : BuildHost::Picture::Orthogonal;
    RenderForm form(ctx, dialogs, shown, o.pictureSize());
    for (const QString &notice : o.lessonNotices)
        printError(notice);
    // A vector picture: the drawing of the picture asked for also leaves its lines.
    VectorScene scene;
    if (o.vectorFormat())
        form.target(shown).setVectorScene(&scene);
    try {
        applyDrawingSettings(o, mode);
        fillForm(o, form);
        if (o.measure != RenderOptions::Measure::None) {
            form.validateInputs();
            if (!printReadouts(o, model)) {
                printError(QStringLiteral("vortella-render: cannot write the readouts to the "
                                          "standard output"));
                return kNotWritten;
            }
            if (o.output.isEmpty())
                return kWritten;
        }
        // The sound needs the inputs only, checked as the build checks them.
        if (o.audio) {
            form.validateInputs();
            return writeAudio(o, model);
        }
        // A picture written once (and each frame of a sweep) is drawn as it is sampled, a block
        // at a time: its memory stays the same at any step count. A worksheet draws from arrays.
        model.streamCurves = !o.worksheet;
        // Streamed, the curves take layers of the picture's size instead: up to five pixels of
        // 4 bytes against 36 bytes a point, so a large picture streams only more points.
        const QSize size = o.pictureSize();
        model.streamFromPoints = std::max<std::int64_t>(
            model.streamFromPoints, std::int64_t(size.width()) * size.height() * 20 / 36);
        if ((o.vectorFormat() || o.worksheet) && !mode.depthOrdered) {
            // The lines and their document, before the drawing keeps any of them (a worksheet's
            // before its build's arrays too).
            form.validateInputs();
            checkVectorMemory(o.worksheet ? VectorDocument::Worksheet
                              : o.format == RenderOptions::Format::Svg ? VectorDocument::Svg
                                                                       : VectorDocument::Pdf,
                              pointsOf(model), curves);
        }
        form.build();
    } catch (const PictureMemoryError &) {
        throw;
    } catch (const std::bad_alloc &) {
        if (!o.vectorFormat())
            throw;
        throw PictureMemoryError(notEnoughMemoryMessage(pointsOf(model)));
    } catch (const InputError &e) {
        printError(lessonRefusal(o, form, e.message()));
        return kRefused;
    }
    if (o.sweeping()) {
        const SweepOutcome outcome = writeSweep(o, ctx, mode, form, dialogs);
        if (outcome.status == SweepOutcome::Status::Refused) {
            printError(outcome.text);
            return kRefused;
        }
        for (const QString &message : dialogs.messages())
            printError(message);
        if (outcome.status == SweepOutcome::Status::NotWritten) {
            printError(QStringLiteral("vortella-render: ") + outcome.text);
            return kNotWritten;
        }
        return kWritten;
    }
    // Notices the build showed on the way (a drawing's own message box).
    for (const QString &message : dialogs.messages())
        printError(message);

    if (o.worksheet)
        return writeWorksheet(o, model, mode, colors, curves, form);

    const auto &image = form.target(shown).image();
    const char *format = o.format == RenderOptions::Format::Bmp ? "BMP" : "PNG";
    QString failure;
    if (!image) {
        failure = QStringLiteral("no picture was drawn");
    } else if (o.format == RenderOptions::Format::Svg && !svgAvailable()) {
        failure = QStringLiteral("this build writes no SVG (it has no Qt SVG); write a .pdf");
    } else if (o.vectorFormat()) {
        const VectorSize size = o.paperSize ? VectorSize::paper(*o.paperSize)
                                            : VectorSize::pixels(o.pictureSize());
        const VectorStyle style{o.monochrome};
        const QString title = QStringLiteral("Vortella");
        QByteArray document;
        try {
            document = o.format == RenderOptions::Format::Svg
                           ? svgDocument(scene, size, style, title)
                           : pdfDocument(scene, size, style, title);
        } catch (const std::bad_alloc &) {
            throw PictureMemoryError(notEnoughMemoryMessage(pointsOf(model)));
        }
        failure = writeWholeFile(document, o.output);
    } else {
        failure = writePictureFile(*image, o.output, format);
    }
    if (!failure.isEmpty()) {
        printError(QStringLiteral("vortella-render: cannot write %1: %2").arg(o.output, failure));
        return kNotWritten;
    }
    // Ended here, before the picture, the curves and the rest of this frame are freed.
    return endProcess(kWritten);
}

// The command once its options are read, to its exit status.
int drawCommand(const RenderOptions &o)
{
    try {
        return endProcess(run(o));
    } catch (const UsageError &e) {
        printError(QStringLiteral("vortella-render: %1").arg(QString::fromStdString(e.what())));
        return endProcess(kRefused);
    }
}

// A worksheet sets text, which needs the system's fonts: a GUI application on the platform
// without a screen.
std::unique_ptr<QCoreApplication> makeGuiApplication(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", systemhooks::screenlessPlatform());
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

// The entries the front looks up.
extern "C" Q_DECL_EXPORT int vortellaRenderLayout()
{
    return renderHandOverLayout();
}

// The options the front read: this module's copy of the shared code takes over what the
// front's start set.
extern "C" Q_DECL_EXPORT int vortellaRenderDraw(const RenderHandOver *handOver)
{
    // The precision is the thread's; loading the libraries may have reset it.
    ensureExtendedPrecision();
    setDecimalSeparator(handOver->decimalSeparator);
    if (handOver->standardOutputClosed)
        systemhooks::markStandardOutputClosed();
    return drawCommand(*handOver->options);
}

// A worksheet's command from its start, with a GUI application.
extern "C" Q_DECL_EXPORT int vortellaRenderWorksheet(int argc, char **argv)
{
    return runRenderCommand(argc, argv, {makeGuiApplication, drawCommand});
}
