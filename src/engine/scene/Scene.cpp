/*
 * Owns the objects below the root in one flat map, while raw child pointers give the tree its
 * shape. Begin injects and then activates the root; an enabled component waits in a list for its
 * OnStart, and from then on is listed for updates if it wants them. The lists hold Refs, so an
 * entry whose target has died reads as null. Destroy only queues an object, which stays in the
 * tree until the destruction step, after the late updates and before Layout.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() : _root(new SceneObject(*this, nullptr, "Scene", false)) {}

Scene::~Scene() {
    // Objects go while the systems still exist, because switching off an object with components
    // asks for the RoutineRunner. The root is not in the map, so its own pointer frees it
    // afterwards.
    DestroyNow(*_root);
    // A system may stand on one that it asked for while it was being made, which is then ahead of it in the list.
    while (!_systems.empty()) {
        const std::unique_ptr<System> last = std::move(_systems.back().second);
        _systems.pop_back();
    }
}

SceneObject& Scene::AddObject(std::string name, Vec3 position, Vec3 euler) {
    return _root->AddChild(std::move(name), position, euler);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& make, SceneObject* parent) {
    // The root is inactive while the template runs, so SetActive can refresh the components of the
    // finished tree in one pass.
    SceneObject& root = Build(make, parent);
    root.SetActive(true);
    return root;
}

void Scene::Begin() {
    _injector.InstallAndInject();

    std::vector<Component*> components = std::move(_early);
    // The flag is set directly, not through SetActive, so that SpreadActivity appends to a list
    // that already begins with the early components. Those on active objects come up again in it,
    // so Refresh must bear a second call.
    _root->_activeSelf = true;
    _root->SpreadActivity(components);
    for (Component* component : components) {
        component->Refresh();
    }
    _injector.InitializeBound();
}

void Scene::Step() {
    StepSystems(Phase::Input);
    RunStarts();
    RunUpdates();
    for (const Phase phase : {Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation, Phase::Physics}) {
        StepSystems(phase);
    }
    RunLateUpdates();
    DestroyDoomed();
    StepSystems(Phase::Layout);
}

void Scene::StepPaused() {
    StepSystems(Phase::Input);
    StepSystems(Phase::Layout);
}

void Scene::DeliverPause(bool paused) {
    // Pending starts run first, so that a component enabled just before the pause gets OnStart
    // ahead of OnPause.
    RunStarts();
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        _systems[i].second->OnPause(paused);
    }
    for (Component* component : _root->Components(true)) {
        if (component->_running) {
            component->OnPause(paused);
        }
    }
}

SceneObject& Scene::CreateObject(SceneObject& parent, std::string name, bool active) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, &parent, std::move(name), active));
    SceneObject& created = *object;
    parent._children.push_back(&created);
    // The map holds pointers, so the reference stays valid when the map grows.
    _objects.emplace(&created, std::move(object));
    return created;
}

SceneObject& Scene::Build(const ObjectTemplate& make, SceneObject* parent) {
    SceneObject& root = CreateObject(parent ? *parent : *_root, "Object", false);
    make(root);
    return root;
}

System* Scene::FindSystem(const void* type) const {
    const auto found = std::ranges::find(_systems, type, [](const auto& entry) { return entry.first; });
    return found == _systems.end() ? nullptr : found->second.get();
}

System& Scene::AddSystem(const void* type, std::unique_ptr<System> system) {
    return *_systems.emplace_back(type, std::move(system)).second;
}

void Scene::OnComponentEnabled(Component& component) {
    if (!component._started) {
        _pendingStarts.emplace_back(component);
    } else {
        ListForUpdates(component);
    }
}

void Scene::ListForUpdates(Component& component) {
    // A disabled component keeps its place until RunLateUpdates weeds the list. The flag stops it
    // from being added a second time if it is enabled again before that.
    if ((component._updates || component._lateUpdates) && !std::exchange(component._listed, true)) {
        _updated.emplace_back(component);
    }
}

// The lists below are walked by index, since a callback may add to them.

void Scene::RunStarts() {
    // Whatever an OnStart enables joins the end of this list and starts in the same pass.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i];
        // A component enabled twice before its start has two entries, and the exchange lets only
        // the first through.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            ListForUpdates(*component);
            component->OnStart();
        }
    }
    _pendingStarts.clear();
}

void Scene::RunUpdates() {
    for (std::size_t i = 0; i < _updated.size(); ++i) {
        Component* component = _updated[i];
        if (component && component->_running && component->_updates) {
            component->Update();
        }
    }
}

void Scene::RunLateUpdates() {
    for (std::size_t i = 0; i < _updated.size(); ++i) {
        Component* component = _updated[i];
        if (component && component->_running && component->_lateUpdates) {
            component->LateUpdate();
        }
    }
    std::erase_if(_updated, [](Component* component) {
        if (component) {
            component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        }
        return !component || !component->_listed;
    });
}

void Scene::StepSystems(Phase phase) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].second->StepPhase() == phase) {
            _systems[i].second->Step();
        }
    }
}

void Scene::DestroyDoomed() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // An object queued twice, or one below an object that is already destroyed, reads as null
        // here.
        if (SceneObject* object = _doomed[i]) {
            DestroyNow(*object);
        }
    }
    _doomed.clear();
}

void Scene::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    // The whole subtree gets OnDestroy before any of it is freed, so a callback can still reach
    // the objects around it.
    for (Component* component : object.Components(true)) {
        if (component->_created) {
            component->OnDestroy();
        }
    }
    if (object._parent) {
        std::erase(object._parent->_children, &object);
    }
    Free(object);
}

void Scene::Free(SceneObject& object) {
    // Children go first, since erasing the object also frees the list that names them.
    for (SceneObject* child : std::exchange(object._children, {})) {
        Free(*child);
    }
    _objects.erase(&object);
}

} // namespace engine
