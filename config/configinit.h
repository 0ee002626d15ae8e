// Loads the four configuration records (guild, global settings, reminder texts, sign-in)
// from their XML files through a provider that the game configuration supplies. Game thread.
#pragma once

#include <functional>
#include <string>

#include "config/configrecords.h"
#include "qar/base/xmlparser.h"

namespace config {

// Parses the named file ("corps.xml" ...) into `parser` and returns its root element, or null
// when the file is missing or does not parse.
using Provider = std::function<const xmlNode*(Qar::XMLParser& parser, const std::string& name)>;

// Loads "corps.xml", "globalset.xml", "remindstring.xml" and "signactivity.xml", in that
// order, each into its record before the next file replaces the parser's document. A file
// the provider cannot give leaves its record as it was (logged). Running it again refills
// the maps and lists and overwrites the values the new documents carry.
void init(const Provider& provider);

}  // namespace config
