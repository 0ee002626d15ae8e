// The one process-wide background thread "QarThread" that runs named jobs, one per turn, the
// job with the smallest name first. A job returns true when done; a job that returns false is
// posted again under its name and retried on a later turn.
//
// exec() may be called from any thread, jobs included, and blocks only for the map update.
// Destroying the worker lets the running job finish, joins the thread and drops the jobs still
// pending; it must not happen inside a job.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "qar/base/singleton.h"
#include "qar/base/thread.h"

namespace Qar {

class WorkerThread : public Thread, public Singleton<WorkerThread> {
public:
    using Job = std::function<bool()>;

    // Becomes the instance (when there is none yet) and starts the thread at once.
    WorkerThread();
    ~WorkerThread() override;

    // Stores `job` under `name` unless a job of that name is already pending, in which case
    // the new one is dropped. An empty job is refused with a log line.
    void exec(const std::string& name, Job job);

    // One turn: takes the pending job with the smallest name and runs it outside the lock.
    void run() override;

private:
    std::mutex jobsMutex;
    std::map<std::string, Job> jobs;  // guarded by jobsMutex
};

}  // namespace Qar
