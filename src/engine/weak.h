#pragma once

#include <memory>

namespace engine {

/// A handle to a node that reads as null once the node is destroyed. A callback that can outlive a node holds one:
///
///     fetch([scene = engine::Weak(this)](Reply reply) { if (scene) scene->show(reply); });
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : node_(node) {
        if (node) lifetime_ = node->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace engine
