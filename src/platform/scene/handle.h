#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qh {

/// Something that handles can refer to and that can own subscriptions.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool alive() const { return life_ != nullptr; }
    /// Expires when this is destroyed.
    std::weak_ptr<const void> life() const { return life_; }

    /// Wraps a callback so that it does nothing once this is gone.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [life = life(), callback = std::move(callback)](auto&&... args) mutable {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    Tracked() = default;
    ~Tracked() = default;
    void endLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A weak reference that reads as empty once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), life_(target ? target->life() : std::weak_ptr<const void>{}) {}
    Handle(T& target) : Handle(&target) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw std::logic_error("an empty handle was followed");
        return *target_;
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace qh
