#pragma once

#include "engine/scene/Log.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace engine {

/// Something a `Ref` can point at: a scene object or a component.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *_alive = false; }

    /// A flag that outlives the entity.
    std::shared_ptr<const bool> AliveFlag() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A reference that reads as none once its target is destroyed. It converts to a plain pointer, so it is tested and
/// compared like one. `T` may be only declared, and may be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (!target) {
            return;
        }
        if constexpr (std::is_base_of_v<Entity, U>) {
            _alive = target->AliveFlag();
        } else {
            _alive = dynamic_cast<const Entity&>(*target).AliveFlag();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            Log::Fatal(__PRETTY_FUNCTION__);
        }
        return *_target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
