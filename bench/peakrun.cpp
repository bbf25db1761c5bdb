// Runs a program and tells the most memory it held: "peak_kB N" on standard error once it ended; exits
// with its exit status. A benchmark runs a program through it because the rusage of a fork counts what
// the fork copied of its parent: this runner is small, so its copy hardly counts.
// Usage: peakrun PROGRAM [ARGUMENT]...
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: peakrun PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return 2;
    std::fprintf(stderr, "peak_kB %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
