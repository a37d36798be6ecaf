#pragma once

namespace engine {

// Run-time state of a component that a copy must not inherit: instantiating a template (or a running
// object) copies the settings, while trail points or live particles start out empty in the copy.
template <typename T>
class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
