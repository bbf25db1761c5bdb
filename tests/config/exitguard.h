#pragma once

#include <cstdio>
#include <cstdlib>

// While it lives, a call of exit() fails the test program (exit status 1) instead of ending it quietly
// with the code given, which the test runner would take for success.
class ExitGuard
{
public:
    ExitGuard()
    {
        static const bool registered = std::atexit(onExit) == 0;
        (void)registered;
        active() = true;
    }
    ~ExitGuard() { active() = false; }
    ExitGuard(const ExitGuard &) = delete;
    ExitGuard &operator=(const ExitGuard &) = delete;

private:
    static bool &active()
    {
        static bool value = false;
        return value;
    }
    static void onExit()
    {
        if (!active())
            return;
        std::fputs("FAILED: the program was ended with exit() during the test\n", stderr);
        std::_Exit(1);
    }
};
