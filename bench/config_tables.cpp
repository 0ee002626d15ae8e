// Loading a base-data pack of all 61 tables with 200,000 rows in all: the time to a ready
// Table_Manager against the baseline of inflating the same bytes and splitting them into
// entries, lines and cells with no further work, and the peak heap of the load against the
// size of the unpacked text.
//
// BM_LoadAgainstBaseline reports the figures as counters: time_ratio (load time over baseline
// time; goal within 2), peak_ratio (peak heap during the load over the unpacked text; goal
// within 2) and kept_ratio (the heap the loaded tables keep over the text, the peak's floor).
// BM_LookUpEveryRow reports ns_per_lookup, the time of one lookup by key in the loaded tables.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_manager.h"
#include "config/tableinfo.h"
#include "qar/base/systemutil.h"

// ---- Heap accounting ---------------------------------------------------------------------

// The heap in use is malloc's own count (blocks in use with their headers, and mapped
// blocks), sampled at every 64th operator new and at every large one while a load is watched.
namespace {
bool gWatching = false;
unsigned gAllocations = 0;
size_t gPeakHeap = 0;

size_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void sampleHeap() {
    size_t now = heapInUse();
    if (now > gPeakHeap) gPeakHeap = now;
}

void* counted(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    if (gWatching && (++gAllocations % 64 == 0 || size >= (1u << 20))) sampleHeap();
    return block;
}

// The peak heap above the heap in use before, while `work` runs.
template <class Work>
size_t peakOf(Work&& work) {
    size_t before = heapInUse();
    gPeakHeap = before;
    gWatching = true;
    work();
    sampleHeap();
    gWatching = false;
    return gPeakHeap - before;
}
}  // namespace

void* operator new(size_t size) {
    return counted(size);
}
void* operator new[](size_t size) {
    return counted(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}

// ---- The generated pack -------------------------------------------------------------------

namespace {

constexpr int kTotalRows = 200000;

// Rows per table in proportion to a real game's data: many waves, monsters, names and items,
// a few hundred rows for most other tables.
const std::map<std::string, int> kBigTables = {
    {"bornMonsterWaveInfo", 40000},
    {"tollgateWaveInfo", 20000},
    {"monsterInfo", 20000},
    {"playername", 20000},
    {"item", 10000},
    {"skillData", 10000},
    {"questMapConfig", 8000},
    {"pkmonsterInfo", 8000},
    {"pvpRobot", 5000},
    {"quests", 5000},
    {"heroInfo", 4000},
    {"dialog", 3000},
    {"soulupData", 3000},
    {"taskInfo", 3000},
    {"equipmix", 3000},
    {"newPlayerGuide", 2000},
    {"sound", 2000},
    {"treasureBox", 2000},
    {"materialInfo", 2000},
    {"questSectionConfig", 1000},
    {"upgrateExp", 200},
};

const char* const kWords[] = {"关羽", "张飞", "赵云", "黄巾", "铁剑", "金币", "钻石", "宝箱",
                              "战场", "火焰", "冰霜", "雷电", "守护", "神兵", "勇士", "魔王"};

class PackWriter {
public:
    std::string text;

    void table(const TableInfo& info, int rows) {
        if (!text.empty()) text += "<txtDateSeparator>";
        text += info.fileName;
        text += "<txtNameSeparator>";
        text += "字段\t说明\r\nname\ttype\r\nint\ttext\r\n";
        const size_t columns = std::strlen(info.columns);
        for (int row = 0; row < rows; ++row) {
            for (size_t at = 0; at < columns; ++at) {
                const int column = static_cast<int>(at) + 1;
                if (at > 0) text += '\t';
                if (column == info.keyColumns[0])
                    text += std::to_string(info.keyColumns[1] ? row / 2 + 1 : row + 1);
                else if (column == info.keyColumns[1])
                    text += std::to_string(row % 2);
                else if (info.columns[at] == 'i')
                    number();
                else
                    words();
            }
            text += "\r\n";
        }
    }

private:
    std::mt19937 random_{20240601};

    void number() {
        switch (random_() % 4) {
            case 0:
                text += '0';
                break;
            case 1:
                text += std::to_string(random_() % 10);
                break;
            case 2:
                text += std::to_string(random_() % 1000);
                break;
            default:
                text += std::to_string(random_() % 100000);
        }
    }

    void words() {
        switch (random_() % 5) {
            case 0:  // empty
                break;
            case 1:  // a name
                text += kWords[random_() % 16];
                text += kWords[random_() % 16];
                break;
            case 2:  // a reward list
                for (int entry = 0, count = 1 + random_() % 3; entry < count; ++entry) {
                    if (entry > 0) text += ':';
                    text += std::to_string(1 + random_() % 4) + "_" +
                            std::to_string(1000 + random_() % 9000) + "_" +
                            std::to_string(1 + random_() % 20);
                }
                break;
            case 3:  // ids joined by "_"
                for (int id = 0, count = 1 + random_() % 5; id < count; ++id) {
                    if (id > 0) text += '_';
                    text += std::to_string(100 + random_() % 900);
                }
                break;
            default:  // a description
                for (int word = 0, count = 10 + random_() % 30; word < count; ++word)
                    text += kWords[random_() % 16];
        }
    }
};

struct Pack {
    std::vector<uint8_t> bytes;
    uint32_t textSize = 0;
};

const Pack& pack() {
    static const Pack made = [] {
        int named = 0;
        for (const auto& entry : kBigTables) named += entry.second;
        const int others = kTableCount - static_cast<int>(kBigTables.size());
        const int share = (kTotalRows - named) / others;
        int spare = kTotalRows - named - share * others;
        PackWriter writer;
        for (const TableInfo& info : TableInfo::kTables) {
            auto big = kBigTables.find(info.name);
            int rows = big != kBigTables.end() ? big->second : share + (spare-- > 0 ? 1 : 0);
            writer.table(info, rows);
        }
        Pack out;
        out.textSize = static_cast<uint32_t>(writer.text.size());
        std::vector<uint8_t> stream;
        Qar::SystemUtil::zlibCompress(writer.text.data(), out.textSize, stream);
        out.bytes = {uint8_t(out.textSize), uint8_t(out.textSize >> 8), uint8_t(out.textSize >> 16),
                     uint8_t(out.textSize >> 24)};
        out.bytes.insert(out.bytes.end(), stream.begin(), stream.end());
        return out;
    }();
    return made;
}

// The upgrateExp table echoes its rows to the log; the figures are taken without the console.
class QuietLog {
public:
    QuietLog() : saved_(dup(2)) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietLog() {
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_;
};

// Inflates the pack and walks its entries, lines and cells without keeping anything; returns
// the number of cells.
size_t baseline(const Pack& p) {
    std::unique_ptr<char[]> text(new char[p.textSize + 1]);
    uint32_t produced = p.textSize;
    Qar::SystemUtil::zlibUncompress(p.bytes.data() + 4, uint32_t(p.bytes.size() - 4), text.get(),
                                    produced);
    std::string_view whole(text.get(), produced);
    size_t cells = 0;
    size_t start = 0;
    for (;;) {
        size_t marker = whole.find("<txtDateSeparator>", start);
        std::string_view entry = whole.substr(start, marker - start);
        std::string_view content = entry.substr(entry.find("<txtNameSeparator>") + 18);
        for (size_t line = 0; line < content.size();) {
            size_t end = content.find('\n', line);
            if (end == std::string_view::npos) end = content.size();
            std::string_view row = content.substr(line, end - line);
            for (size_t cell = 0;;) {
                size_t tab = row.find('\t', cell);
                benchmark::DoNotOptimize(row.substr(cell, tab - cell));
                ++cells;
                if (tab == std::string_view::npos) break;
                cell = tab + 1;
            }
            line = end + 1;
        }
        if (marker == std::string_view::npos) break;
        start = marker + 18;
    }
    return cells;
}

size_t rowsOf(const Table_Manager& tables) {
    size_t rows = 0;
    for (const TableInfo& info : TableInfo::kTables)
        if (const TemplateDataList* list = tables.getTemplateDataList(info.listKey))
            rows += list->getTableCount();
    return rows;
}

void BM_BaselineInflateAndSplit(benchmark::State& state) {
    const Pack& p = pack();
    for (auto _ : state) benchmark::DoNotOptimize(baseline(p));
    state.counters["text_MB"] = p.textSize / 1e6;
}
BENCHMARK(BM_BaselineInflateAndSplit)->Unit(benchmark::kMillisecond);

void BM_LoadTableManager(benchmark::State& state) {
    const Pack& p = pack();
    QuietLog quiet;
    for (auto _ : state) {
        auto* tables = new Table_Manager;
        benchmark::DoNotOptimize(tables->loadPakBytes(p.bytes.data(), p.bytes.size(), "bench"));
        state.PauseTiming();
        delete tables;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTableManager)->Unit(benchmark::kMillisecond);

void BM_LoadAgainstBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Pack& p = pack();
    QuietLog quiet;
    Clock::duration loadTime{}, baselineTime{};
    size_t loadPeak = 0, baselinePeak = 0, rows = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(baseline(p));
        baselineTime += Clock::now() - start;
        start = Clock::now();
        auto* tables = new Table_Manager;
        bool loaded = tables->loadPakBytes(p.bytes.data(), p.bytes.size(), "bench");
        loadTime += Clock::now() - start;
        if (!loaded) state.SkipWithError("the pack did not load");
        rows = rowsOf(*tables);
        delete tables;
    }
    // The heap is watched in runs of their own, as sampling it takes time.
    baselinePeak = peakOf([&] { benchmark::DoNotOptimize(baseline(p)); });
    Table_Manager* watched = nullptr;
    const size_t beforeLoad = heapInUse();
    loadPeak = peakOf([&] {
        watched = new Table_Manager;
        watched->loadPakBytes(p.bytes.data(), p.bytes.size(), "bench");
    });
    const size_t kept = heapInUse() - beforeLoad;
    delete watched;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["text_MB"] = p.textSize / 1e6;
    state.counters["pack_MB"] = p.bytes.size() / 1e6;
    state.counters["time_ratio"] =
        std::chrono::duration<double>(loadTime) / std::chrono::duration<double>(baselineTime);
    state.counters["load_peak_MB"] = loadPeak / 1e6;
    state.counters["baseline_peak_MB"] = baselinePeak / 1e6;
    state.counters["peak_ratio"] = static_cast<double>(loadPeak) / p.textSize;
    // What the loaded tables keep, against the text: the floor of the peak.
    state.counters["kept_ratio"] = static_cast<double>(kept) / p.textSize;
}
BENCHMARK(BM_LoadAgainstBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every row of three large tables and of the guide (two-part keys) looked up by its key, and
// as many keys that no row has; "ns_per_lookup" is the time of one lookup.
void BM_LookUpEveryRow(benchmark::State& state) {
    const Pack& p = pack();
    QuietLog quiet;
    Table_Manager tables;
    if (!tables.loadPakBytes(p.bytes.data(), p.bytes.size(), "bench")) {
        state.SkipWithError("the pack did not load");
        return;
    }
    const int waves = kBigTables.at("bornMonsterWaveInfo");
    const int monsters = kBigTables.at("monsterInfo");
    const int items = kBigTables.at("item");
    const int guides = kBigTables.at("newPlayerGuide");
    size_t lookups = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int id = 1; id <= waves; ++id) {
            benchmark::DoNotOptimize(tables.getTable_bornMonsterWaveInfo(id));
            benchmark::DoNotOptimize(tables.getTable_bornMonsterWaveInfo(-id));
        }
        for (int id = 1; id <= monsters; ++id) {
            benchmark::DoNotOptimize(tables.getTable_monsterInfo(id));
            benchmark::DoNotOptimize(tables.getTable_monsterInfo(monsters + id));
        }
        for (int id = 1; id <= items; ++id) {
            benchmark::DoNotOptimize(tables.getTable_item(id));
            benchmark::DoNotOptimize(tables.getTable_item(-id));
        }
        for (int row = 0; row < guides; ++row) {
            benchmark::DoNotOptimize(tables.getTable_newPlayerGuide(row / 2 + 1, row % 2));
            benchmark::DoNotOptimize(tables.getTable_newPlayerGuide(row / 2 + 1, 2));
        }
        lookups += 2 * size_t(waves + monsters + items + guides);
    }
    state.counters["ns_per_lookup"] =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(lookups);
}
BENCHMARK(BM_LookUpEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
