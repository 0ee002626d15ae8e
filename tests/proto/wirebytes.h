// Helpers of the protocol tests: hex texts of wire bytes, and protoc's schema-free decoder.
#pragma once

#include <google/protobuf/message.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace wirebytes {

// "08 AC 02" -> the three bytes; blanks are ignored.
inline std::string fromHex(const std::string& hex) {
    std::string out, digits;
    for (char c : hex)
        if (c != ' ') digits.push_back(c);
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

inline std::string serialized(const google::protobuf::Message& message) {
    std::string bytes;
    message.SerializeToString(&bytes);
    return bytes;
}

// What protoc prints when it reads `bytes` on its standard input with `arguments`, or
// "exit <n>" when it fails.
inline std::string runProtoc(const std::string& bytes, const std::string& arguments) {
    char path[] = "/tmp/kesra_decode_raw_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return "no temporary file";
    std::FILE* file = fdopen(fd, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    std::string command = std::string(KESRA_PROTOC) + " " + arguments + " < " + path + " 2>&1";
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        int status = pclose(pipe);
        if (status != 0) out = "exit " + std::to_string(status);
    }
    std::remove(path);
    return out;
}

// What `protoc --decode_raw` prints for `bytes`, or "exit <n>" when it fails.
inline std::string decodeRaw(const std::string& bytes) {
    return runProtoc(bytes, "--decode_raw");
}

// protoc's text form of `bytes` read as the message type (full name) of one of the schema
// files in proto/ (KESRA_SOURCE_DIR), or "exit <n>" when it fails.
inline std::string decodeAs(const std::string& bytes, const std::string& type,
                            const std::string& schemaFile) {
    return runProtoc(bytes, "-I " + std::string(KESRA_SOURCE_DIR) + "/proto --decode=" + type +
                                " " + schemaFile);
}

}  // namespace wirebytes
