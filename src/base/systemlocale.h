#pragma once

#include "base/language.h"

#include <QString>

namespace vortella {

// The program's locale follows its language: Russian (the identifier 1049 of the original
// platform) or US English. Numbers are still read and shown by our own routines, so this
// affects the toolkit's own texts only.
void setThreadLocale(Language language);

// Keyboard layouts requested at start-up. On Windows the layouts are loaded and the one asked
// for is made active; a Linux desktop has no per-application layout switch, so there the
// request is recorded and nothing on the desktop is changed.
class KeyboardLayouts
{
public:
    // Records a layout by its identifier ("00000419" Russian, "00000409" US English).
    QString load(const QString &identifier);
    void activate(const QString &identifier);
    const QString &active() const { return m_active; }

private:
    QString m_active;
};

} // namespace vortella
