#include "qar/base/workerthread.h"

#include "qar/base/trace.h"

namespace Qar {

WorkerThread::WorkerThread() : Thread("QarThread", true) {
    if (!start(nullptr, nullptr)) TRACE("[WorkerThread::WorkerThread] worker thread not running");
}

WorkerThread::~WorkerThread() {
    // The loop calls run() on this object: it must end before the members and the derived
    // part go, which the base destructor would be too late for.
    stop();
    join();
    std::lock_guard<std::mutex> lock(jobsMutex);
    if (!jobs.empty()) {
        TRACE("[WorkerThread::~WorkerThread] %zu pending jobs dropped, first \"%s\"", jobs.size(),
              jobs.begin()->first.c_str());
    }
}

void WorkerThread::exec(const std::string& name, Job job) {
    if (!job) {
        TRACE("[WorkerThread::exec] empty job \"%s\" refused", name.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(jobsMutex);
    jobs.emplace(name, std::move(job));
}

void WorkerThread::run() {
    std::string name;
    Job job;
    {
        std::lock_guard<std::mutex> lock(jobsMutex);
        if (jobs.empty()) return;
        auto first = jobs.begin();
        name = first->first;
        job = std::move(first->second);
        jobs.erase(first);
    }
    // A job of the same name posted while this one ran is kept by exec(), so it wins over
    // the retry.
    if (!job()) exec(name, std::move(job));
}

}  // namespace Qar
