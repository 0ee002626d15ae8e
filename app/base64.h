// Base64 with the standard alphabet and "=" padding. Any thread.
#pragma once

#include <cstddef>
#include <string>

std::string base64_encode(const unsigned char* bytes, std::size_t length);
// Decodes until the first "=" or the first character outside the alphabet; a trailing group
// of one character carries no whole byte and is dropped.
std::string base64_decode(const std::string& text);
