#pragma once

namespace engine {

// A component's handle on its physics-world record. A copy (a template instance) starts
// without one: it joins the world on its own when enabled.
template <typename Entry>
class WorldLink {
public:
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }

    Entry* get() const { return entry_; }
    void Set(Entry* entry) { entry_ = entry; }
    explicit operator bool() const { return entry_ != nullptr; }

    // Between the component's OnEnable and OnDisable, even while it has nothing to put in the world.
    bool wanted() const { return wanted_; }
    void SetWanted(bool wanted) { wanted_ = wanted; }

private:
    Entry* entry_ = nullptr;
    bool wanted_ = false;
};

}  // namespace engine
