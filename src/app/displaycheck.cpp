/*
 * Returns an empty text as soon as one display variable is set or a platform option is given, else
 * the message.
 */
#include "app/displaycheck.h"

#include <QtGlobal>

QString WindowDisplayProblem(const QStringList &args)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    // Qt reads "-platform NAME" and "--platform NAME" among the window's arguments.
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args.at(i) == QLatin1String("-platform") || args.at(i) == QLatin1String("--platform"))
            return {};
    return QStringLiteral("no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                          "the commands work without one, see mirevo --help");
}
