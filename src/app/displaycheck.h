#pragma once

#include <QString>
#include <QStringList>

// Whether the calculator window has somewhere to appear. Qt finds its display through DISPLAY (X11) or
// WAYLAND_DISPLAY, or is told its platform by QT_QPA_PLATFORM or the "-platform" option; without any of
// them the application object aborts the process. Answers the message the program gives instead, or an
// empty text when the window can be started. args are the program's arguments without its name.
QString WindowDisplayProblem(const QStringList &args);
