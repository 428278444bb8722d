#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// A list of handlers, called in the order they were added. A handler belongs to an owner: it is removed by naming
/// that owner, and is never called once the owner is gone.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Entity* owner, Handler handler) {
        std::erase_if(_listeners, [](const Listener& listener) { return !*listener.alive; });
        _listeners.push_back({owner->AliveFlag(), std::move(handler)});
    }

    /// Adds a method of the owner. One without parameters may listen to any event.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
        } else {
            Add(owner, [owner, method](Args...) { (owner->*method)(); });
        }
    }

    /// Removes every handler of that owner.
    void Remove(const Entity* owner) {
        std::erase_if(_listeners,
                      [flag = owner->AliveFlag()](const Listener& listener) { return listener.alive == flag; });
    }

    void Clear() { _listeners.clear(); }

    /// Works over a snapshot, so a handler may change the list.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) {
            if (*listener.alive) {
                listener.handler(args...);
            }
        }
    }

private:
    struct Listener {
        std::shared_ptr<const bool> alive;
        Handler handler;
    };

    std::vector<Listener> _listeners;
};

} // namespace engine
