// The battle's A* path finder (AStarPathFinder) on fields of 9 rows of 5 cells (the battle's
// own size), 32 x 32 and 64 x 64 cells against a textbook A* written here: a binary heap of open
// nodes with an arrival counter, so that among equal f the node pushed (or improved) last comes
// first, the tie order of the battle's finder; flat arrays for g, parents and the closed set.
// Both ask the same block handler. Before timing, every query of every field is run through
// both and the paths must be identical cell for cell.
//
// Each field holds 25% closed cells; the queries join random open cells, some of which
// cannot reach each other. BM_AStarAgainstBaseline reports "ratio", the battle finder's time
// over the textbook one's for the same queries (goal: within 2 at every size).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "battle/map/astarpathfinder.h"
#include "engine/base/ref.h"

namespace {

// A field of open and closed cells answering the finders' block questions; cells outside
// the field count as closed.
class Field : public engine::Ref {
public:
    Field(int columns_, int rows_) : columns(columns_), rows(rows_), closed(columns_ * rows_) {}
    bool blocks(int column, int row) {
        if (column < 0 || row < 0 || column >= columns || row >= rows) return true;
        return closed[column + row * columns] != 0;
    }
    int columns;
    int rows;
    std::vector<char> closed;
};

SEL_GridBlockHandler fieldHandler() {
    return static_cast<SEL_GridBlockHandler>(&Field::blocks);
}

struct Query {
    ASPoint start;
    ASPoint dest;
};

struct Case {
    std::vector<Field*> fields;
    std::vector<std::vector<Query>> queries;  // per field
};

constexpr int kFields = 8;
constexpr int kQueriesPerField = 16;

const Case& caseOf(int columns, int rows) {
    static std::vector<std::pair<std::pair<int, int>, Case>> cases;
    for (auto& [size, c] : cases)
        if (size == std::make_pair(columns, rows)) return c;
    Case c;
    std::mt19937 random(static_cast<uint32_t>(20261227 + columns * 131 + rows));
    std::bernoulli_distribution closedCell(0.25);
    std::uniform_int_distribution<int> column(0, columns - 1);
    std::uniform_int_distribution<int> row(0, rows - 1);
    for (int f = 0; f < kFields; ++f) {
        auto* field = new Field(columns, rows);
        for (char& cell : field->closed) cell = closedCell(random);
        std::vector<Query> queries;
        while (static_cast<int>(queries.size()) < kQueriesPerField) {
            const ASPoint start(column(random), row(random));
            const ASPoint dest(column(random), row(random));
            if (start == dest || field->blocks(start.x, start.y) || field->blocks(dest.x, dest.y))
                continue;
            queries.push_back({start, dest});
        }
        c.fields.push_back(field);
        c.queries.push_back(std::move(queries));
    }
    cases.emplace_back(std::make_pair(columns, rows), std::move(c));
    return cases.back().second;
}

// The textbook A*: 4 neighbours (up, right, down, left as the battle's finder takes them),
// unit steps, Manhattan estimate, a binary heap with lazy deletion of improved entries.
class HeapAStar {
public:
    HeapAStar(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          g_(columns * rows),
          parent_(columns * rows),
          state_(columns * rows),
          arrival_(columns * rows) {}

    bool find(Field* field, ASPoint start, ASPoint dest, std::vector<ASPoint>& path) {
        path.clear();
        if (start == dest || !inside(dest.x, dest.y) || field->blocks(dest.x, dest.y)) return false;
        std::fill(state_.begin(), state_.end(), kNew);
        heap_ = Heap();
        counter_ = 0;
        dest_ = dest;
        const int first = index(start.x, start.y);
        g_[first] = 0;
        parent_[first] = -1;
        push(first);
        while (!heap_.empty()) {
            const Entry top = heap_.top();
            heap_.pop();
            if (state_[top.cell] != kOpen || arrival_[top.cell] != top.arrival) continue;
            state_[top.cell] = kClosed;
            const int x = top.cell % columns_;
            const int y = top.cell / columns_;
            if (x == dest.x && y == dest.y) {
                for (int at = top.cell; at >= 0; at = parent_[at])
                    path.push_back(ASPoint(at % columns_, at / columns_));
                std::reverse(path.begin(), path.end());
                return true;
            }
            check(field, x, y - 1, top.cell);
            check(field, x + 1, y, top.cell);
            check(field, x, y + 1, top.cell);
            check(field, x - 1, y, top.cell);
        }
        return false;
    }

private:
    enum : char { kNew, kOpen, kClosed };
    struct Entry {
        int f;
        uint64_t arrival;
        int cell;
        // The heap's top is the smallest f, and among equal f the latest arrival.
        bool operator<(const Entry& other) const {
            if (f != other.f) return f > other.f;
            return arrival < other.arrival;
        }
    };
    using Heap = std::priority_queue<Entry>;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
    int index(int x, int y) const { return x + y * columns_; }
    int estimate(int cell) const {
        return std::abs(cell % columns_ - dest_.x) + std::abs(cell / columns_ - dest_.y);
    }
    void push(int cell) {
        state_[cell] = kOpen;
        arrival_[cell] = ++counter_;
        heap_.push({g_[cell] + estimate(cell), counter_, cell});
    }
    void check(Field* field, int x, int y, int from) {
        if (!inside(x, y) || field->blocks(x, y)) return;
        const int cell = index(x, y);
        const int g = g_[from] + 1;
        if (state_[cell] == kClosed) return;
        if (state_[cell] == kOpen && g >= g_[cell]) return;
        g_[cell] = g;
        parent_[cell] = from;
        push(cell);
    }

    int columns_;
    int rows_;
    ASPoint dest_;
    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<char> state_;
    std::vector<uint64_t> arrival_;
    uint64_t counter_ = 0;
    Heap heap_;
};

bool battleFind(Field* field, const Query& query, std::vector<ASPoint>& path) {
    AStarPathFinder finder;
    finder.setGridSize(field->columns, field->rows);
    finder.setBlockHandler(field, fieldHandler());
    const bool found = finder.FindPath(query.start, query.dest);
    finder.getPathList(path);
    return found;
}

// Runs every query through both finders; false when any path differs.
bool samePaths(const Case& c, int columns, int rows) {
    HeapAStar heap(columns, rows);
    std::vector<ASPoint> battlePath, heapPath;
    for (size_t f = 0; f < c.fields.size(); ++f) {
        for (const Query& query : c.queries[f]) {
            const bool battleFound = battleFind(c.fields[f], query, battlePath);
            const bool heapFound = heap.find(c.fields[f], query.start, query.dest, heapPath);
            if (battleFound != heapFound || battlePath != heapPath) return false;
        }
    }
    return true;
}

size_t runBattle(const Case& c) {
    size_t cells = 0;
    std::vector<ASPoint> path;
    for (size_t f = 0; f < c.fields.size(); ++f)
        for (const Query& query : c.queries[f]) {
            battleFind(c.fields[f], query, path);
            cells += path.size();
        }
    return cells;
}

// One finder per search, as the battle uses its own.
size_t runHeap(const Case& c, int columns, int rows) {
    size_t cells = 0;
    std::vector<ASPoint> path;
    for (size_t f = 0; f < c.fields.size(); ++f)
        for (const Query& query : c.queries[f]) {
            HeapAStar heap(columns, rows);
            heap.find(c.fields[f], query.start, query.dest, path);
            cells += path.size();
        }
    return cells;
}

void BM_BattleAStar(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    const Case& c = caseOf(columns, rows);
    for (auto _ : state) benchmark::DoNotOptimize(runBattle(c));
    state.counters["searches"] = kFields * kQueriesPerField;
}

void BM_TextbookHeapAStar(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    const Case& c = caseOf(columns, rows);
    for (auto _ : state) benchmark::DoNotOptimize(runHeap(c, columns, rows));
    state.counters["searches"] = kFields * kQueriesPerField;
}

void BM_AStarAgainstBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    const Case& c = caseOf(columns, rows);
    if (!samePaths(c, columns, rows)) {
        state.SkipWithError("the two finders gave different paths");
        return;
    }
    Clock::duration battleTime{}, heapTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(runHeap(c, columns, rows));
        heapTime += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(runBattle(c));
        battleTime += Clock::now() - start;
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(battleTime) / std::chrono::duration<double>(heapTime);
}

// Columns and rows: the battle's own field (5 columns of 9 rows), then two large ones.
void sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({5, 9})->Args({32, 32})->Args({64, 64})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BattleAStar)->Apply(sizes);
BENCHMARK(BM_TextbookHeapAStar)->Apply(sizes);
BENCHMARK(BM_AStarAgainstBaseline)->Apply(sizes);

}  // namespace
