// Temporary folders, whole-file reads and writes, and the fixtures that
// data/make_pack_fixtures.py builds with its own MPQ hash and pack layout.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace packfixtures {

// Owns a fresh folder for one test and removes it with all its contents at scope end. Declare it
// before objects that keep files open in it, so that they are destroyed first.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, so this must be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/kesra-qar-XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made == nullptr ? std::string() : made;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, and trunc drops any earlier contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline uint64_t fileSize(const std::string& path) {
    return std::filesystem::file_size(path);
}

inline std::string unhex(const std::string& hex) {
    std::string out;
    // A whitespace-separated table can't hold an empty field, so "-" marks empty text.
    if (hex == "-") return out;
    // Takes two digits at a time: "6162" gives "ab", and an odd last digit is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Runs the fixture script into `dir`; true when it succeeded.
inline bool makeFixtures(const std::string& dir) {
    std::string command = "python3 '" KESRA_TEST_DATA_DIR "/make_pack_fixtures.py' '" + dir + "'";
    return std::system(command.c_str()) == 0;
}

// The whitespace-separated fields of each line of a text file.
inline std::vector<std::vector<std::string>> readTable(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        // Extraction skips runs of whitespace, so no empty field arises; a blank line gives no
        // fields and is dropped below.
        for (std::string field; fields >> field;) row.push_back(field);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

}  // namespace packfixtures
