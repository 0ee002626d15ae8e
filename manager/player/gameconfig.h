// Loads the four configuration records ("corps.xml", "globalset.xml", "remindstring.xml",
// "signactivity.xml") from the folder "dataconfig/" of the app's files each time it is
// created, and plugs the reminder texts into the process's clock (GameTime::getFormatedTime).
// Game thread only; construction reads the files.
#pragma once

#include <string>

#include "qar/base/singleton.h"
#include "qar/base/xmlparser.h"

class gameconfig : public Qar::Singleton<gameconfig> {
public:
    gameconfig();
    ~gameconfig() override = default;

    // The root element of "dataconfig/" + name parsed into `parser`; null when the file is
    // missing or does not parse.
    static const xmlNode* load_xml(Qar::XMLParser& parser, const std::string& name);
};
