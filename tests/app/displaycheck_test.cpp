// Whether the window may be started: a display, or a platform named by the environment or the arguments.
#include "app/displaycheck.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or clears an environment variable for the lifetime of the object, then puts back what was there.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const char *value) : m_name(name)
    {
        // The old value is saved only when the variable is set, so the destructor can tell unset
        // apart from set-to-empty, as the case with empty strings needs.
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        // A null value unsets the variable; an empty string sets it to empty.
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    // Copying is deleted so two objects never both restore the same variable.
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

} // namespace

TEST(WindowDisplay, NeedsADisplayOrANamedPlatform)
{
    struct Case {
        const char *display;
        const char *wayland;
        const char *platform;
        QStringList args;
        bool startable;
    };
    // Empty values count as no display. A "-platform" or "--platform" followed by a name counts
    // wherever it stands among the arguments.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {}, false},
        {"", "", "", {}, false},
        {nullptr, nullptr, nullptr, {QStringLiteral("-CONFIG"), QStringLiteral("club.ini")}, false},
        // "-platform" without its name names nothing.
        {nullptr, nullptr, nullptr, {QStringLiteral("-platform")}, false},
        {":0", nullptr, nullptr, {}, true},
        {nullptr, "wayland-0", nullptr, {}, true},
        {nullptr, nullptr, "offscreen", {}, true},
        {nullptr, nullptr, nullptr, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, true},
        {nullptr, nullptr, nullptr, {QStringLiteral("-CONFIG"), QStringLiteral("a.ini"), QStringLiteral("--platform"), QStringLiteral("vnc")}, true},
    };
    for (const Case &c : cases) {
        // The three values are set fresh for each case and restored at the end of the iteration,
        // in reverse order of declaration.
        const EnvironmentValue display("DISPLAY", c.display);
        const EnvironmentValue wayland("WAYLAND_DISPLAY", c.wayland);
        const EnvironmentValue platform("QT_QPA_PLATFORM", c.platform);
        const QString problem = WindowDisplayProblem(c.args);
        // The case is described with "-" for unset variables, so a failure names its inputs.
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString() + " DISPLAY=" + (c.display ? c.display : "-")
                                 + " WAYLAND_DISPLAY=" + (c.wayland ? c.wayland : "-") + " QT_QPA_PLATFORM="
                                 + (c.platform ? c.platform : "-");
        EXPECT_EQ(problem.isEmpty(), c.startable) << what;
        // A window that cannot start must also report why, beginning with "no display".
        if (!c.startable)
            EXPECT_TRUE(problem.startsWith(QStringLiteral("no display"))) << problem.toStdString();
    }
}
