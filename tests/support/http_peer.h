// Starts tests/peer/httpd.py on 127.0.0.1 for the lifetime of the object, serving files
// from a fresh temporary folder. See that script for the routes it answers.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace testsupport {

class HttpPeer {
public:
    HttpPeer() {
        char tmpl[] = "/tmp/kesra-httpd-XXXXXX";
        root_ = mkdtemp(tmpl);
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::string script = std::string(KESRA_SOURCE_DIR) + "/tests/peer/httpd.py";
            execlp("python3", "python3", script.c_str(), "--root", root_.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[64] = {0};
        if (in && fgets(line, sizeof line, in)) sscanf(line, "PORT %d", &port_);
        if (in) fclose(in);
    }
    ~HttpPeer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::string cmd = "rm -rf '" + root_ + "'";
        if (system(cmd.c_str()) != 0) perror("rm");
    }
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    const std::string& root() const { return root_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Writes a file that GET /files/<name> then serves.
    void put(const std::string& name, const std::string& bytes) const {
        std::string path = root_ + "/" + name;
        std::string::size_type slash = path.rfind('/');
        std::string cmd = "mkdir -p '" + path.substr(0, slash) + "'";
        if (system(cmd.c_str()) != 0) perror("mkdir");
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The request lines received so far ("GET /files/a", one per line).
    std::string requests() const {
        std::ifstream in(root_ + "/requests.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string root_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
