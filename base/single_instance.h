// Process-wide objects are created on first use: the pointer is tested, the creation mutex
// taken, the pointer tested again. They are never destroyed (they live until process exit).
#pragma once

#include <atomic>
#include <mutex>

namespace SetUp {

template <typename T>
class SingleInstance {
public:
    template <typename Create>
    T& get(Create&& create) {
        T* object = pointer_.load(std::memory_order_acquire);
        if (object) return *object;
        std::lock_guard<std::mutex> lock(mutex_);
        object = pointer_.load(std::memory_order_relaxed);
        if (!object) {
            object = create();
            pointer_.store(object, std::memory_order_release);
        }
        return *object;
    }

private:
    std::mutex mutex_;
    std::atomic<T*> pointer_{nullptr};
};

}  // namespace SetUp
