// A named source of files of one kind (a pack file, a pack in memory ...), made by the
// factory of its kind and kept by Qar::ArchiveManager. open() fails with null; the streams it
// returns belong to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qar/base/noncopyable.h"

namespace Qar {

class Stream;

class Archive : private Noncopyable {
public:
    Archive(const std::string& name, const std::string& type);
    virtual ~Archive() = default;

    virtual bool isCaseSensitive() const = 0;
    virtual bool load() = 0;
    virtual void unload() = 0;
    virtual bool isReadOnly() const { return _readOnly; }
    // The whole file; the caller deletes the stream. Null when it cannot be read.
    virtual Stream* open(const std::string& name, bool raw) = 0;
    virtual Stream* open(const std::string& name, uint32_t start, uint32_t length);
    // Opens between the two may be served from a memory copy of the archive.
    virtual void beginOpen() {}
    virtual void endOpen() {}
    virtual uint32_t getSize(const std::string& name);
    virtual bool create(const std::string& name) = 0;
    virtual void remove(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;
    virtual void setPath(const std::string&) {}
    // Appends the name of every file of the archive.
    virtual void getAllfiles(std::vector<std::string>&) {}

    const std::string& getName() const { return _name; }
    const std::string& getType() const { return _type; }
    const std::string& getGroup() const { return _group; }
    void setGroup(const std::string& group) { _group = group; }

protected:
    std::string _name;
    std::string _type;
    bool _readOnly = true;
    std::string _group;
};

}  // namespace Qar
