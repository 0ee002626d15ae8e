// Starts tests/peer/httpd.py on 127.0.0.1 for the lifetime of the object, serving files
// from a fresh temporary folder. See that script for the routes it answers.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/script_process.h"

namespace testsupport {

class HttpPeer {
public:
    HttpPeer() {
        char tmpl[] = "/tmp/kesra-httpd-XXXXXX";
        root_ = mkdtemp(tmpl);
        process_ = std::make_unique<ScriptProcess>("tests/peer/httpd.py",
                                                   std::vector<std::string>{"--root", root_}, 1);
        if (!process_->firstLines().empty()) {
            sscanf(process_->firstLines()[0].c_str(), "PORT %d", &port_);
        }
    }
    ~HttpPeer() {
        process_.reset();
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

    // Addresses of the schemes that are never fetched: "file:" of `realFile` (a real file a
    // transfer must never read), and ftp and gopher at this server's port (which must never
    // see them).
    std::vector<std::string> otherSchemes(const std::string& realFile) const {
        const std::string at = "127.0.0.1:" + std::to_string(port_);
        return {"file://" + realFile, "FILE://" + realFile, "ftp://" + at + "/secret.txt",
                "gopher://" + at + "/secret.txt"};
    }
    // The transport's log line that refuses `url`.
    static std::string refusal(const std::string& url) {
        return "refused \"" + url + "\": only http and https";
    }
    // The line saying how much of a /big body the server sent before the client stopped
    // reading, waited for up to 5 s; empty when none came.
    std::string bigLine() const {
        for (int i = 0; i < 500; ++i) {
            std::string log = requests();
            std::string::size_type at = log.find("BIG ");
            if (at != std::string::npos) return log.substr(at, log.find('\n', at) - at);
            usleep(10000);
        }
        return "";
    }
    // The heads of the requests received so far: each request line and its header lines as
    // received, in their order, each ended by "\n", then an empty line.
    std::string heads() const {
        std::ifstream in(root_ + "/heads.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string root_;
    std::unique_ptr<ScriptProcess> process_;
    int port_ = 0;
};

}  // namespace testsupport
