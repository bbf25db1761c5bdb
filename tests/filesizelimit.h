#pragma once

#include <QByteArray>

#include <csignal>
#include <exception>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// What an action run in a child process answered.
struct ChildAnswer {
    // The child ran the action to its end (also when the action threw).
    bool finished = false;
    // The action's answer, or "exception: " and the message of what it threw.
    QByteArray text;
};

// Runs the action in a child process (fork) in which no file may grow beyond maxBytes: a write beyond it
// fails with EFBIG, as on a full disk, and SIGXFSZ is ignored so the child goes on. The limit never touches
// the test process. The child must not use test assertions (they would be lost with it): the action
// answers with a text that the test checks afterwards. Works for root too.
inline ChildAnswer RunWithFileSizeLimit(rlim_t maxBytes, const std::function<QByteArray()> &action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {};
    }
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = maxBytes;
        int status = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : 3;
        QByteArray text;
        if (status == 0) {
            try {
                text = action();
            } catch (const std::exception &error) {
                text = QByteArray("exception: ") + error.what();
            } catch (...) {
                text = "exception: unknown";
            }
        }
        // A pipe is no file: the limit does not apply to it.
        for (qsizetype done = 0; done < text.size();) {
            const ssize_t n = ::write(channel[1], text.constData() + done, size_t(text.size() - done));
            if (n <= 0) {
                status = 4;
                break;
            }
            done += n;
        }
        ::close(channel[1]);
        // No exit handlers or leak checks of the copied test process.
        ::_exit(status);
    }
    ::close(channel[1]);
    ChildAnswer answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0)
            answer.text.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    answer.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return answer;
}
