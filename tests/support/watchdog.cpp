// The watchdog of every test program: when the program still runs KESRA_TEST_WATCHDOG seconds
// after its start (CTest sets it some seconds below the test's time limit), it writes the
// stacks of all its threads (gdb, attached in batch mode) to the standard error, so that a test
// that hangs says where before CTest's time limit kills it. Without the variable (a program run
// by hand, CTest's listing of the tests) nothing starts.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

void writeStacks(int seconds) {
    const std::string pid = std::to_string(getpid());
    std::fprintf(stderr, "watchdog: still running after %d s; the stacks of its threads:\n",
                 seconds);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt",
               static_cast<char*>(nullptr));
        std::fprintf(stderr, "watchdog: gdb cannot run\n");
        _exit(127);
    }
    if (child > 0) waitpid(child, nullptr, 0);
}

struct Watchdog {
    Watchdog() {
        const char* text = std::getenv("KESRA_TEST_WATCHDOG");
        const int seconds = text ? std::atoi(text) : 0;
        if (seconds <= 0) return;
        // gdb runs as this program's child, which may trace its parent only when the parent
        // allows it (Yama's ptrace scope).
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        std::thread([seconds] {
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            writeStacks(seconds);
        }).detach();
    }
};

const Watchdog watchdog;

}  // namespace
