#pragma once

#include <functional>

namespace vortella {

struct Lesson;

// One window's share of a lesson: the values it shows, taken for a save and given on opening.
// Each window implements it over its own controls; the assembler hands them to the document.
class LessonForm
{
public:
    virtual ~LessonForm() = default;
    // Puts the window's values into the lesson.
    virtual void capture(Lesson &lesson) const = 0;
    // Shows the lesson's values as if typed and clicked, without drawing; a key the lesson
    // lacks keeps its value.
    virtual void apply(const Lesson &lesson) = 0;

    // Called when values a capture takes may have changed without a control's own signal
    // (a window that takes its fields' values only when they are accepted).
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

protected:
    void lessonValuesChanged() const
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

} // namespace vortella
