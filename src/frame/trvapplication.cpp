/*
 * Sets up the application object and guards its event dispatch. The constructor installs the icon,
 * the title, the crash reporter, the UI class and the form and language translators. Notify
 * catches any exception a handler throws, writes a crash report and shows one error box at a time.
 * The title lives in a function-static string, so it can be set before the application object
 * exists; the constructor keeps such a title.
 */
#include "frame/trvapplication.h"

#include "frame/svgicon.h"

#include "config/bsconfig.h"
#include "config/crashreporter.h"
#include "config/versioninfo.h"
#include "controls/translation.h"
#include "frame/bsuivisual.h"
#include "frame/messagebox.h"

#include <QEvent>
#include <QMetaEnum>

namespace {

QString &titleStorage()
{
    static QString title;
    return title;
}

// Set while the event-error box runs, so an exception inside that box's own loop is reported
// without opening a second box.
bool g_showingErrorDialog = false;

QString eventTypeName(int type)
{
    // A named QEvent type gives e.g. "MouseButtonPress (2)"; an unnamed number is shown alone.
    const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name ? QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name)).arg(type) : QString::number(type);
}

} // namespace

TTrvApplication::TTrvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setWindowIcon(ProgramIcon());
    const TBSVersionInfo &version = TBSVersionInfo::Build();
    // A title set before construction, e.g. by TBSUIVisualAbstract or TTrvSystemX, is kept.
    if (titleStorage().isEmpty())
        SetTitle(version.ProductTitle());
    TBSCrashReporter::Install(version.ProductTitle() + QLatin1Char(' ') + version.BuildText());
    // A UI class registered before the application object is created takes precedence over the
    // default TBSUIVisual.
    if (RegisteredUIClassName().isEmpty())
        RegisterUIClass<TBSUIVisual>();
    InstallFormTranslator();
    InstallUserLanguageReader();
}

TTrvApplication::~TTrvApplication() = default;

bool TTrvApplication::notify(QObject *receiver, QEvent *event)
{
    // What is needed for a report is taken before the handler runs: the handler may delete the receiver.
    const char *receiverClass = receiver ? receiver->metaObject()->className() : "";
    const QString receiverName = receiver ? receiver->objectName() : QString();
    const int eventType = event ? int(event->type()) : 0;
    QPair<QString, QString> exception;
    try {
        return QApplication::notify(receiver, event);
    } catch (const EBSProgramEnd &end) {
        // The user ended the program from within a handler: the event loop ends, and main returns.
        exit(end.ExitCode());
        // Exit only asks the event loop to stop, so notify still returns; false reports the event
        // as unhandled.
        return false;
    } catch (...) {
        // The description is taken here, while the exception is still the current one.
        exception = TBSCrashReporter::DescribeCurrentException();
    }
    // Reported outside the catch block: the dialog runs an event loop of its own.
    reportEventException(exception.first, exception.second, receiverClass, receiverName, eventType);
    return false;
}

void TTrvApplication::reportEventException(const QString &type, const QString &message, const char *receiverClass,
                                           const QString &receiverName, int eventType)
{
    TBSCrashReporter::Details details;
    // e.g. type "std::runtime_error" and message "bad index" give "std::runtime_error: bad index";
    // an empty message leaves the type alone.
    details << qMakePair(QStringLiteral("exception"), message.isEmpty() ? type : type + QStringLiteral(": ") + message);
    QString receiverText = QString::fromLatin1(receiverClass);
    if (!receiverName.isEmpty())
        receiverText += QStringLiteral(" \"%1\"").arg(receiverName);
    details << qMakePair(QStringLiteral("receiver"), receiverText);
    details << qMakePair(QStringLiteral("event"), eventTypeName(eventType));
    const TBSCrashReporter::Result result =
        TBSCrashReporter::Report(QStringLiteral("an exception escaped an event handler"), details);

    const QString shown = message.isEmpty() ? type : message;
    // Listeners get this signal for every exception, even when the box below is not shown.
    emit eventExceptionReported(shown, result.file);

    // An error inside the dialog's own event loop is reported, but does not open a second dialog.
    if (g_showingErrorDialog)
        return;
    g_showingErrorDialog = true;
    QString text = tr("An unexpected error stopped the last action:\n\n%1\n\nThe program goes on.").arg(shown);
    // An empty file name from the reporter means the report went to standard error instead.
    if (result.file.isEmpty())
        text += tr(" No error file could be written; the report went to the standard error output.");
    else
        text += tr(" A report of the error was added to the file\n%1").arg(result.file);
    ExecMessageBox(QMessageBox::Critical, text, QMessageBox::Ok, QStringLiteral("EventErrorDialog"));
    g_showingErrorDialog = false;
}

QIcon TTrvApplication::ProgramIcon()
{
    return IconFromSvg(QStringLiteral(":/frame/mirevo-icon.svg"), {16, 22, 24, 32, 48, 64, 128, 256});
}

QString TTrvApplication::Title()
{
    return titleStorage();
}

void TTrvApplication::SetTitle(const QString &title)
{
    titleStorage() = title;
}
