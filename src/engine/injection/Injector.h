#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace engine {

/// An address that stands for a type, which may be only declared.
template <class T>
const void* TypeTag() {
    static const char tag = 0;
    return &tag;
}

/// The injection container. It calls a component's public `Construct` method with the bound instance of each
/// parameter's type: a reference must be bound, a pointer is none when it is not, and `Injector&` is the container
/// itself. Instances are handed out before they are injected themselves, so collaborators may form circles.
class Injector {
public:
    using Injection = void (*)(Component&, Injector&);

    explicit Injector(Scene& scene) : _scene(scene) {}

    /// Binds the scene's one component of that type, shown or hidden, to the type and to the named interfaces.
    template <class T, class... Interfaces>
    void BindFromScene() {
        for (Component* component : SceneComponents()) {
            if (T* instance = dynamic_cast<T*>(component)) {
                Bind<T, Interfaces...>(*instance);
                return;
            }
        }
        Log::Error("The scene has nothing for {}", __PRETTY_FUNCTION__);
    }

    template <class T, class... Interfaces>
    void Bind(T& instance) {
        _bindings.push_back({TypeTag<T>(), &instance, &instance});
        (_bindings.push_back({TypeTag<Interfaces>(), static_cast<Interfaces*>(&instance), nullptr}), ...);
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(FindInstance(TypeTag<T>()));
    }

    /// Throws `std::invalid_argument` when the type is not bound.
    template <class T>
    T& Get() {
        if constexpr (std::is_same_v<T, Injector>) {
            return *this;
        } else {
            return *static_cast<T*>(RequireInstance(TypeTag<T>(), __PRETTY_FUNCTION__));
        }
    }

    /// Builds a template under `parent` (or at the top of the scene for none), injects it and activates it.
    template <class T>
    T& Instantiate(const Template<T>& make, SceneObject* parent = nullptr) {
        T* made = nullptr;
        BuildInjected([&](SceneObject& root) { made = &make(root); }, parent);
        return *made;
    }

    /// The function that injects a `T`, or none when it has no `Construct`.
    template <class T>
    static Injection InjectionOf() {
        if constexpr (requires { Injector::IsInjectable(&T::Construct); }) {
            return [](Component& component, Injector& injector) {
                injector.Call(static_cast<T&>(component), &T::Construct);
            };
        } else {
            return nullptr;
        }
    }

private:
    friend class Scene;

    struct Binding {
        const void* type;
        void* instance;
        Component* component; ///< none for an interface
    };

    template <class Base, class... Parameters>
    static void IsInjectable(void (Base::*)(Parameters...));

    template <class T, class Base, class... Parameters>
    void Call(T& component, void (Base::*construct)(Parameters...)) {
        (component.*construct)(Argument<Parameters>()...);
    }

    template <class Parameter>
    Parameter Argument() {
        if constexpr (std::is_pointer_v<Parameter>) {
            return Find<std::remove_pointer_t<Parameter>>();
        } else {
            return Get<std::remove_reference_t<Parameter>>();
        }
    }

    void InstallAndInject();
    void InitializeBound();
    void Inject(const std::vector<Component*>& components);
    void BuildInjected(const ObjectTemplate& make, SceneObject* parent);
    std::vector<Component*> SceneComponents() const;
    void* FindInstance(const void* type) const;
    void* RequireInstance(const void* type, const char* description) const;

    Scene& _scene;
    std::vector<Binding> _bindings;
    bool _installed = false;
};

} // namespace engine
