#pragma once

namespace vortella {

// What an opening asks of the running program: a lesson is shown only once nothing of the
// old one runs on (a build, a sweep, the sound), and then built once.
class LessonStage
{
public:
    virtual ~LessonStage() = default;
    // Asks everything under way to end: a build and a sweep at their next check, the sound
    // with its fade.
    virtual void stopRunning() = 0;
    // Whether a build or a sweep is still under way (the opening then waits for its end).
    virtual bool running() const = 0;
    // The build after an opening, as the build button does. A lesson that states both view
    // angles has answered the oscilloscope's angle question itself.
    virtual void buildLesson(bool anglesStated) = 0;
};

} // namespace vortella
