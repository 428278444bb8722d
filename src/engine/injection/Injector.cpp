/*
 * Gathers bindings from the scene's installers, then calls `Construct` on the components with what
 * was bound. Installing comes first, because a required type that is not yet bound throws. A
 * template built later is injected before its root is activated.
 */
#include "engine/injection/Injector.h"

#include "engine/injection/Installer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Injector::InstallAndInject() {
    for (Installer* installer : _scene.FindAll<Installer>()) {
        installer->InstallBindings(*this);
    }
    // Set before injecting, so that a template built inside a `Construct`, which the list below
    // has missed, is injected at once.
    _installed = true;
    Inject(SceneComponents());
}

void Injector::InitializeBound() {
    for (const Binding& binding : _bindings) {
        // Interface bindings hold no component, so they are passed over. `Initialize` must not
        // bind anything, as that could reallocate the list under this loop.
        if (auto* initializable = dynamic_cast<Initializable*>(binding.component)) {
            initializable->Initialize();
        }
    }
}

void Injector::Inject(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Clearing the function as it is taken keeps a component from being injected twice.
        if (const Injection inject = std::exchange(component->_inject, nullptr)) {
            inject(*component, *this);
        }
    }
}

void Injector::BuildInjected(const ObjectTemplate& make, SceneObject* parent) {
    SceneObject& root = _scene.Build(make, parent);
    // While the scene is still being built there is nothing to hand out yet; it is injected with the rest.
    if (_installed) {
        Inject(root.FindAllBelow<Component>());
    }
    root.SetActive(true);
}

std::vector<Component*> Injector::SceneComponents() const {
    return _scene.FindAll<Component>();
}

void* Injector::FindInstance(const void* type) const {
    // The earliest binding of a type wins.
    const auto found = std::ranges::find(_bindings, type, &Binding::type);
    return found == _bindings.end() ? nullptr : found->instance;
}

void* Injector::RequireInstance(const void* type, const char* description) const {
    void* instance = FindInstance(type);
    if (!instance) {
        throw std::invalid_argument(fmt::format("Nothing is bound for {}", description));
    }
    return instance;
}

} // namespace engine
