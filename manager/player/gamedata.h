// The local save record of the chosen zone: one `Proto::Serialize`, read from "zone_%d.dat"
// in the writable folder whenever a login starts from the idle connection phase. Game thread
// only; init and flush block on the file system.
#pragma once

#include <string>

#include "proto/serialize.pb.h"
#include "qar/base/singleton.h"

class gamedata : public Qar::Singleton<gamedata> {
public:
    // The folder is the engine's writable path at construction.
    gamedata();
    ~gamedata() override = default;

    void setpath(const std::string& path) { path_ = path; }
    const std::string& getpath() const { return path_; }
    void setfilename(const std::string& name) { fileName_ = name; }
    const std::string& getfilename() const { return fileName_; }

    // "zone_%d.dat" with the stored setting "zone" (0 when absent).
    void initSaveFileName();
    // Reads the zone's file into the record: true when it exists and is a complete record.
    // A missing file leaves the record as it was; a broken one leaves it empty (logged).
    bool init();
    // Writes the record to the file; false (logged) when it cannot be written.
    bool flush();
    bool save() { return true; }

    bool has_maindata() const { return record_.has_maindata(); }
    bool has_battleinfo() const { return record_.has_battleinfo(); }
    Proto::Serialize& record() { return record_; }

private:
    std::string fullPath() const;

    std::string path_;
    std::string fileName_ = "gamedata.dat";
    Proto::Serialize record_;
};
