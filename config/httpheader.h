// Readers of the raw header text of an HTTP response (every header line as received, status
// line first), for the handlers that look at redirects and the announced body size.
// Any thread.
#pragma once

#include <string>

// The address of the first header line that contains "Location": the text after that line's
// first ':', with every space and carriage return removed; empty when no line contains it.
// Logs the status line and the address found without its query and fragment (a server may
// put a token there), never the other header lines.
std::string getHttpHeaderLocation(const std::string& headerText);

// `address` up to its first '?' or '#': the form an address is logged or reported in.
std::string addressWithoutQuery(const std::string& address);

// The value of the first header line that contains "Content-Length": with spaces and carriage
// returns removed, the line split at ':' must give exactly two pieces, the second read as a
// decimal integer as atoi does (saturating instead of overflowing). 0 when no line contains
// it or the split gives another count.
int getHttpHeaderContentSize(const std::string& headerText);
