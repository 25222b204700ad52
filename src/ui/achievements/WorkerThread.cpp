/*
 * Runs a callable on its own thread and raises a shared flag once the callable has returned.
 */
#include "ui/achievements/WorkerThread.h"

#include <utility>

WorkerThread::WorkerThread(std::function<void()> work) : done_(std::make_shared<std::atomic<bool>>(false)) {
    thread_ = std::thread([done = done_, work = std::move(work)] {
        work();
        done->store(true, std::memory_order_release);
    });
}

WorkerThread::~WorkerThread() {
    Join();
}

void WorkerThread::Join() {
    // The check lets the destructor call Join again after an explicit one.
    if (thread_.joinable()) thread_.join();
}
