// A fresh folder made the engine's writable path for the lifetime of the object; the previous
// writable path comes back afterwards.
#pragma once

#include <string>

#include "engine/io/fileutils.h"
#include "support/temp_folder.h"

namespace testsupport {

class WritableFolder : public TempFolder {
public:
    WritableFolder() : saved_(engine::FileUtils::getInstance()->getWritablePath()) {
        engine::FileUtils::getInstance()->setWritablePath(path());
    }
    ~WritableFolder() { engine::FileUtils::getInstance()->setWritablePath(saved_); }

private:
    std::string saved_;
};

}  // namespace testsupport
