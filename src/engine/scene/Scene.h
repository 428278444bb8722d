#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <unordered_map>

namespace engine {

/// Owns a tree of objects and steps it. It is built first, with no callback running, and then begun.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A new object at the top of the scene.
    SceneObject& AddObject(std::string name, Vec3 position = Vec3(0), Vec3 euler = Vec3(0));

    /// Builds a template under `parent` (or at the top for none) and activates it, without injection.
    template <class T>
    T& Instantiate(const Template<T>& make, SceneObject* parent = nullptr) {
        T* made = nullptr;
        Instantiate([&](SceneObject& root) { made = &make(root); }, parent);
        return *made;
    }
    SceneObject& Instantiate(const ObjectTemplate& make, SceneObject* parent = nullptr);

    /// The first object of that name, or none. Like the two searches below it includes what is inactive.
    SceneObject* FindObject(std::string_view name) const { return _root->FindChild(name); }
    template <class T>
    std::vector<T*> FindAll() const {
        return _root->FindAllBelow<T>();
    }
    template <class T>
    T* Find() const {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::size_t ObjectCount() const { return _objects.size(); }

    Injector& GetInjector() { return _injector; }

    /// The scene's one system of that type, made on first use from `(Scene&)` or from nothing.
    template <class T>
    T& GetSystem() {
        if (System* system = FindSystem(TypeTag<T>())) {
            return static_cast<T&>(*system);
        }
        if constexpr (std::is_constructible_v<T, Scene&>) {
            return static_cast<T&>(AddSystem(TypeTag<T>(), std::make_unique<T>(*this)));
        } else {
            return static_cast<T&>(AddSystem(TypeTag<T>(), std::make_unique<T>()));
        }
    }

    /// Has the components of this type created and started ahead of the others, in the order of these calls.
    template <class T>
    void RunEarly() {
        for (T* component : FindAll<T>()) {
            _early.push_back(component);
        }
    }

    /// Runs the installers, injects every component, and then creates and enables what is active.
    void Begin();
    /// One frame; the clock has been advanced.
    void Step();
    /// A frame of a paused application, in which only the UI answers.
    void StepPaused();
    void DeliverPause(bool paused);

private:
    friend class Component;
    friend class Injector;
    friend class SceneObject;

    SceneObject& CreateObject(SceneObject& parent, std::string name, bool active);
    /// Builds a template on a new inactive object.
    SceneObject& Build(const ObjectTemplate& make, SceneObject* parent);
    System* FindSystem(const void* type) const;
    System& AddSystem(const void* type, std::unique_ptr<System> system);

    void OnComponentEnabled(Component& component);
    void ListForUpdates(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void StepSystems(Phase phase);
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::pair<const void*, std::unique_ptr<System>>> _systems;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::unique_ptr<SceneObject> _root; ///< inactive until the scene begins
    Injector _injector{*this};
    std::vector<Component*> _early;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _updated;
    std::vector<Ref<SceneObject>> _doomed;
};

} // namespace engine
