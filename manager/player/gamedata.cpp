/*
 * Reads and writes one save record; init picks the file name anew, while flush uses whichever name
 * was set last.
 */
#include "manager/player/gamedata.h"

#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "proto/saverecord.h"

gamedata::gamedata() : path_(engine::FileUtils::getInstance()->getWritablePath()) {}

void gamedata::initSaveFileName() {
    fileName_ = SaveRecord::fileName(engine::UserDefault::getInstance()->getInt("zone", 0));
}

bool gamedata::init() {
    initSaveFileName();
    return SaveRecord::read(fullPath(), record_);
}

bool gamedata::flush() {
    return SaveRecord::write(fullPath(), record_);
}

std::string gamedata::fullPath() const {
    // No separator is inserted, so the folder must end with one.
    return path_ + fileName_;
}
