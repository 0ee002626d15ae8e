// Runs a Python script of the source tree (tests/peer/...) as a child process for the lifetime
// of the object, and reads the first lines it prints (the peers print their ports there). The
// child is ended with SIGTERM and waited for; it also gets SIGTERM when the test program ends
// any other way (a crash, a sanitizer's abort, the time limit's kill), so no peer outlives its
// test.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

class ScriptProcess {
public:
    // `script` is relative to the source tree; `lines` lines of its output are read.
    ScriptProcess(const std::string& script, const std::vector<std::string>& arguments, int lines) {
        int out[2];
        if (pipe(out) != 0) return;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Kept across exec; the check covers a parent that ended before the call.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string path = std::string(KESRA_SOURCE_DIR) + "/" + script;
            std::vector<char*> argv{const_cast<char*>(KESRA_PYTHON),
                                    const_cast<char*>(path.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execvp(KESRA_PYTHON, argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[256];
        for (int i = 0; in && i < lines && fgets(line, sizeof line, in); ++i)
            firstLines_.push_back(line);
        if (in) fclose(in);
    }
    // Asks the script to end; one that has not ended 10 s later (a peer stuck in its own
    // shutdown on a loaded machine) is killed, so that a test never waits on it forever.
    ~ScriptProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int waited = 0; waited < 1000; ++waited) {
            if (waitpid(pid_, nullptr, WNOHANG) != 0) return;
            usleep(10000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    ScriptProcess(const ScriptProcess&) = delete;
    ScriptProcess& operator=(const ScriptProcess&) = delete;

    // The lines read, each with its line end; fewer than asked when the script ended early.
    const std::vector<std::string>& firstLines() const { return firstLines_; }

private:
    pid_t pid_ = -1;
    std::vector<std::string> firstLines_;
};

}  // namespace testsupport
