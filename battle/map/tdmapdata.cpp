/*
 * Reads a map file's XML and turns its compact texts into the field's size, cell kinds, roads,
 * pictures and hero cells. MapDataManager collects the element texts and hands them to
 * TDMapData::parse, which fixes the field size first because the key checks depend on it. Faulty
 * entries are left out one by one, while an oversized field or unreadable XML refuses the whole
 * map. Start and end points are derived last, from the cell kinds. The cell list getters look
 * their keys up in GridManager's table at the time of the call.
 */
#include "battle/map/tdmapdata.h"

#include <tinyxml2.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "app/gameutil.h"
#include "battle/map/grid.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"

namespace {

// The pieces of `text` between the separators, empty pieces kept; an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        if (end == std::string::npos) {
            // The rest after the last separator is a piece even when empty: "a,,b" gives three
            // pieces and "a," gives two.
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// The number that the leading digits spell; 0 without any, INT_MAX when they spell more.
int leadingNumber(const std::string& text) {
    long long value = 0;
    for (const char c : text) {
        // A sign is not a digit, so "-5" gives 0 and the result is not negative; "12ab" gives 12.
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Leaving at the first value above INT_MAX also keeps a long row of digits from
        // overflowing `value`.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

// A leading decimal number with an optional "-" and fraction; 0 without digits.
float leadingDecimal(const std::string& text) {
    size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    double value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // A whole part above a billion makes the result 0 rather than the largest value, with or
        // without a sign.
        if (value > 1e9) return 0;  // no field is that large
    }
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        // Each digit weighs a tenth of the one before: "-12.5" becomes 12 + 5 x 0.1, then takes
        // its sign. ".5" is read as 0.5.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            value += (text[at] - '0') * scale;
            scale /= 10;
        }
    }
    return static_cast<float>(negative ? -value : value);
}

// A picture of the map is a file below "mapSource/": a name that climbs out of that folder or
// stands for an absolute path is refused.
bool isSafeImageName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    // Only a part that is exactly ".." is refused, wherever it stands: "a/../b" fails, "a..b"
    // passes.
    for (const std::string& part : split(name, '/')) {
        if (part == "..") return false;
    }
    return true;
}

std::vector<Grid*> cellsOf(const std::vector<std::string>& keys) {
    std::vector<Grid*> cells;
    for (const std::string& key : keys) {
        // Keys without a cell in the present table are skipped, so the result can be shorter than
        // `keys` but holds no null. The cells belong to GridManager and last until its next init.
        if (Grid* grid = GridManager::sharedDirector()->getGridByKey(key)) cells.push_back(grid);
    }
    return cells;
}

}  // namespace

void TDRoadPath::parse(const std::string& text, int columns, int rows) {
    list_.clear();
    const std::vector<std::string> keys = split(text, ',');
    // The text is walked from its end, so the last cell written becomes the first of list_.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const size_t separator = key->find('_');
        int column = 0;
        int row = 0;
        // The short-circuit order matters: both numbers must have been read before their ranges
        // are tested. A second "_" ends up in the row's text, where readStrictInt refuses it.
        if (separator == std::string::npos || !readStrictInt(key->substr(0, separator), column) ||
            !readStrictInt(key->substr(separator + 1), row) || column < 0 || column >= columns ||
            row < 0 || row >= rows) {
            engine::log(
                "[TDRoadPath.parse] road cell \"%s\" is not a cell of the %d x %d field, "
                "left out",
                key->c_str(), columns, rows);
            // Only this cell is dropped; the road keeps its other cells, with a gap where this one
            // was.
            continue;
        }
        // Rows are counted from the opposite side here: on a field of 9 rows, row 0 becomes 8 and
        // row 3 becomes 5.
        list_.push_back(ASPoint(column, rows - row - 1));
    }
}

bool TDMapData::convertKey(const std::string& element, std::string& key) const {
    const size_t separator = key.find('_');
    int column = 0;
    int row = 0;
    // colNum_ and rowNum_ must already hold this map's size, as the range test below uses them.
    // The ranges apply to the key as written in the file, before transformGridType gets it.
    if (separator == std::string::npos || !readStrictInt(key.substr(0, separator), column) ||
        !readStrictInt(key.substr(separator + 1), row)) {
        engine::log("[TDMapData.parse] %s: key \"%s\" is not column_row, left out", element.c_str(),
                    key.c_str());
        return false;
    }
    if (column < 0 || column >= colNum_ || row < 0 || row >= rowNum_) {
        engine::log("[TDMapData.parse] %s: key \"%s\" lies outside the %d x %d field, left out",
                    element.c_str(), key.c_str(), colNum_, rowNum_);
        return false;
    }
    return transformGridType(key, rowNum_);
}

void TDMapData::parseKindMap(const char* element, const std::string& text,
                             std::map<std::string, int>& out) {
    out.clear();
    // The text has the form "0_0=1:2_3=2": items parted by ":", each a cell key and a number.
    for (const std::string& item : split(text, ':')) {
        const std::vector<std::string> parts = split(item, '=');
        // Items lacking a key or a value are passed over without a log entry; pieces after a
        // second "=" are ignored.
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
        std::string key = parts[0];
        if (!convertKey(element, key)) continue;
        // When two items end in the same key, the later one wins. A value without leading digits
        // is stored as 0, the same answer getGridType gives for a cell that is not listed.
        out[key] = leadingNumber(parts[1]);
    }
}

void TDMapData::parseRoads(const std::string& text) {
    roadPaths_.clear();
    // An item such as "1=0_0,0_1" gives a road's name and its cells. The name is stored as
    // written, without passing through convertKey.
    for (const std::string& item : split(text, ':')) {
        const std::vector<std::string> parts = split(item, '=');
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
        auto road = std::make_unique<TDRoadPath>();
        road->parse(parts[1], colNum_, rowNum_);
        // A road whose cells were all dropped is still stored, with an empty list. A repeated name
        // replaces the earlier road.
        roadPaths_[parts[0]] = std::move(road);
    }
}

void TDMapData::parseImages(const std::string& text) {
    mapImages_.clear();
    for (const std::string& item : split(text, ':')) {
        const std::vector<std::string> parts = split(item, '=');
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
        // The value is "x,y,name", so "10,-20.5,a.png" places a.png at (10, -20.5). The name
        // cannot contain ",", ":" or "=", since the text is split at those before it gets here.
        const std::vector<std::string> place = split(parts[1], ',');
        // A coordinate of zero has to be written out; an empty one drops the picture.
        if (place.size() < 3 || place[0].empty() || place[1].empty() || place[2].empty()) continue;
        if (!isSafeImageName(place[2])) {
            engine::log("[TDMapData.parse] gridBlock: image \"%s\" is not a file name, left out",
                        place[2].c_str());
            continue;
        }
        mapImages_.emplace_back(engine::Point(leadingDecimal(place[0]), leadingDecimal(place[1])),
                                place[2]);
    }
}

void TDMapData::parseBackground(const std::string& text) {
    backgroundNames_.clear();
    for (const std::string& name : split(text, ',')) {
        // An empty name passes on purpose of this test and keeps its place: "a.png,,c.png" gives
        // three entries, with c.png at index 2.
        if (!name.empty() && !isSafeImageName(name)) {
            engine::log(
                "[TDMapData.parse] backgroundImg: image \"%s\" is not a file name, left "
                "out",
                name.c_str());
            continue;
        }
        backgroundNames_.push_back(name);
    }
}

void TDMapData::parseKeyList(const char* element, const std::string& text,
                             std::vector<std::string>& out) {
    out.clear();
    // `key` is a copy because convertKey takes it by non-const reference. Unlike the maps, this
    // list keeps the order of the text and repeated cells.
    for (std::string key : split(text, ':')) {
        if (key.empty() || !convertKey(element, key)) continue;
        out.push_back(key);
    }
}

void TDMapData::derivePoints() {
    endPoint_ = ASPoint();
    startPoints_.clear();
    bool endFound = false;
    // The map runs in text order of its keys, so "10_2" comes before "2_2". With several cells of
    // kind 3 the first in that order becomes the end point; each cell of kind 2 becomes a start
    // point, in the same order.
    for (const auto& entry : gridTypeMap_) {
        if (entry.second != 2 && entry.second != 3) continue;
        const size_t separator = entry.first.find('_');
        int column = 0;
        int row = 0;
        // The keys were checked when read.
        readStrictInt(entry.first.substr(0, separator), column);
        readStrictInt(entry.first.substr(separator + 1), row);
        if (entry.second == 3 && !endFound) {
            endPoint_ = ASPoint(column, row);
            endFound = true;
        } else if (entry.second == 2) {
            startPoints_.push_back(ASPoint(column, row));
        }
    }
}

bool TDMapData::parse(const std::string& gridType, const std::string& sceneObject,
                      const std::string& roadPath, const std::string& gridBlock,
                      const std::string& background, const std::string& gridSize,
                      const std::string& gridNum, const std::string& pkMyHero,
                      const std::string& pkEnemyHero) {
    // An empty text leaves its part of the map as it was, here and in the blocks below. The size
    // comes before the cell texts because convertKey and the roads measure against it.
    if (!gridNum.empty()) {
        const std::vector<std::string> parts = split(gridNum, ',');
        // The defaults stand for what the text does not give: "7,0" makes a 7 x 9 field, and a
        // text without exactly two parts makes 5 x 9.
        colNum_ = 5;
        rowNum_ = 9;
        if (parts.size() == 2) {
            const int columns = leadingNumber(parts[0]);
            const int rows = leadingNumber(parts[1]);
            // Only the upper limit needs a test, as leadingNumber does not return negative values.
            // The refusal comes before any cell text is read.
            if (columns > kMaxGridSide || rows > kMaxGridSide) {
                engine::log(
                    "[TDMapData.parse] gridNum \"%s\": a field of at most %d x %d cells "
                    "is allowed",
                    gridNum.c_str(), kMaxGridSide, kMaxGridSide);
                return false;
            }
            if (columns != 0) colNum_ = columns;
            if (rows != 0) rowNum_ = rows;
        }
    }
    if (!gridSize.empty()) {
        const std::vector<std::string> parts = split(gridSize, ',');
        // A text without exactly two parts leaves both at 0, the value that Grid's size setters
        // replace with the default side.
        gridWidth_ = 0;
        gridHeight_ = 0;
        if (parts.size() == 2) {
            gridWidth_ = leadingNumber(parts[0]);
            gridHeight_ = leadingNumber(parts[1]);
        }
    }
    if (!gridType.empty()) parseKindMap("GridType", gridType, gridTypeMap_);
    if (!sceneObject.empty()) parseKindMap("sceneObject", sceneObject, sceneObjectMap_);
    if (!roadPath.empty()) parseRoads(roadPath);
    if (!gridBlock.empty()) parseImages(gridBlock);
    if (!background.empty()) parseBackground(background);
    if (!pkMyHero.empty()) parseKeyList("pkMyHero", pkMyHero, pkMyHeroKeys_);
    if (!pkEnemyHero.empty()) parseKeyList("pkEnemyHero", pkEnemyHero, pkEnemyHeroKeys_);
    // This has to follow the reading of GridType, since it works from the finished gridTypeMap_.
    derivePoints();
    return true;
}

int TDMapData::getGridType(const std::string& key) const {
    const auto found = gridTypeMap_.find(key);
    return found == gridTypeMap_.end() ? 0 : found->second;
}

TDRoadPath* TDMapData::getRoadPath(const std::string& name) const {
    const auto found = roadPaths_.find(name);
    // The map keeps ownership of the road; the caller gets a plain pointer, or null for an unknown
    // name.
    return found == roadPaths_.end() ? nullptr : found->second.get();
}

void TDMapData::modifyRoadPath(const std::string& key, const std::vector<ASPoint>& list) {
    // The conversion works on a copy, so the caller's key stays as it is. A key that fails it, or
    // that names no road, changes nothing.
    std::string name = key;
    if (!transformGridType(name, rowNum_)) return;
    if (TDRoadPath* road = getRoadPath(name)) road->modifyRoadPath(list);
}

std::vector<Grid*> TDMapData::getWarriorGridList() const {
    std::vector<std::string> keys;
    // The kinds are ignored: each listed scene object contributes its cell, in text order of the
    // keys.
    for (const auto& entry : sceneObjectMap_) keys.push_back(entry.first);
    return cellsOf(keys);
}

std::vector<Grid*> TDMapData::getPKMyHeroGridList() const {
    return cellsOf(pkMyHeroKeys_);
}

std::vector<Grid*> TDMapData::getPKEnemyHeroGridList() const {
    return cellsOf(pkEnemyHeroKeys_);
}

MapDataManager* MapDataManager::sharedDirector() {
    static MapDataManager* instance = new MapDataManager;
    return instance;
}

const tinyxml2::XMLElement* MapDataManager::getXMLElementByName(const tinyxml2::XMLElement* parent,
                                                                const char* name) {
    if (!parent || !name) return nullptr;
    // Looks at direct children only and returns the first of that name, so a repeated element has
    // no effect.
    return parent->FirstChildElement(name);
}

bool MapDataManager::loadMapData(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!engine::FileUtils::getInstance()->getFileData(path, bytes)) {
        engine::log(
            "[MapDataManager.loadMapData] map file \"%s\" cannot be read; the current map stays",
            path.c_str());
        return false;
    }
    // The path goes along only as the name shown in log messages.
    return loadMapDataFromBuffer(reinterpret_cast<const char*>(bytes.data()), bytes.size(), path);
}

// The file is read into a map of its own: the current map is replaced only once the new one is
// whole, so a refused change in mid-battle leaves the battle on the map it has.
bool MapDataManager::loadMapDataFromBuffer(const char* data, size_t size, const std::string& name) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // The null test comes first so that Parse is not called without data; the message below
    // repeats it to choose its reason.
    if (!data || document.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        engine::log(
            "[MapDataManager.loadMapData] map file \"%s\" is not XML (%s); the current map stays",
            name.c_str(), data ? document.ErrorStr() : "no data");
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        engine::log(
            "[MapDataManager.loadMapData] map file \"%s\" has no root element; the current map "
            "stays",
            name.c_str());
        return false;
    }
    auto text = [root](const char* element) {
        // A missing element and one without text both become an empty string, which parse takes as
        // not given. Copying into a std::string also frees the value from the document's lifetime.
        const tinyxml2::XMLElement* found = getXMLElementByName(root, element);
        const char* value = found ? found->GetText() : nullptr;
        return std::string(value ? value : "");
    };
    const std::string gridType = text("GridType");
    const std::string sceneObject = text("sceneObject");
    const std::string roadPath = text("roadPath");
    const std::string gridBlock = text("gridBlock");
    const std::string background = text("backgroundImg");
    const std::string gridSize = text("gridSize");
    const std::string gridNum = text("gridNum");
    const std::string pkMyHero = text("pkMyHero");
    const std::string pkEnemyHero = text("pkEnemyHero");
    auto map = std::make_unique<TDMapData>();
    // On refusal `map` is destroyed on return, together with whatever was already read into it.
    if (!map->parse(gridType, sceneObject, roadPath, gridBlock, background, gridSize, gridNum,
                    pkMyHero, pkEnemyHero)) {
        engine::log("[MapDataManager.loadMapData] map file \"%s\" refused; the current map stays",
                    name.c_str());
        return false;
    }
    current_ = std::move(map);
    return true;
}
