#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// One short-lived worker thread, watched from the main thread once per frame. The work must touch
// nothing of the engine and only data that its starter hands over and leaves alone until the worker is
// seen to have ended: IsAlive turning false (an acquire of the worker's last write) is the hand-back.
// Destroying a running worker waits for it, so its data never goes away under it.
class WorkerThread {
public:
    explicit WorkerThread(std::function<void()> work);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    bool IsAlive() const { return !done_->load(std::memory_order_acquire); }
    // Waits for the end of the work (at once when it is seen to have ended).
    void Join();

private:
    std::shared_ptr<std::atomic<bool>> done_;
    std::thread thread_;
};
