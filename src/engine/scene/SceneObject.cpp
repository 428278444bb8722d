/*
 * Keeps two derived things in line with the tree: which objects are active, and where they are in
 * the world. Activity is pushed down at once, and the components it affects are refreshed only
 * after the flags are set. The pose is lazy: setters mark the subtree stale, and WorldMatrix
 * rebuilds it from the parents when it is next read. The setters for world position and rotation
 * convert through the parent, so they must not be called on the scene's root, which has none.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// `dividend / divisor` by axis, and `fallback` on an axis that is scaled to nothing.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-8f) {
            fallback[axis] = dividend[axis] / divisor[axis];
        }
    }
    return fallback;
}

} // namespace

// A new object has no components or children yet, so its activity can be set here without
// spreading it. Without a parent it begins inactive, whatever `active` says.
SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active)
    : _scene(scene), _parent(parent), _name(std::move(name)), _layer(parent ? parent->_layer : DEFAULT_LAYER),
      _activeSelf(active), _active(active && parent && parent->_active) {}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    _scene._doomed.emplace_back(this);
}

SceneObject* SceneObject::Parent() const {
    return _parent == _scene._root.get() ? nullptr : _parent;
}

// `parent` must not be this object or one below it, or the recursive walks of the tree would never
// end.
void SceneObject::SetParent(SceneObject* parent) {
    // The world pose is read while the old parent still applies; the setters below express it
    // under the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    std::erase(_parent->_children, this);
    _parent = parent ? parent : _scene._root.get();
    _parent->_children.push_back(this);

    SetPose(position, rotation);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's scale
    // is 0, the local scale is kept.
    SetLocalScale(DivideOr(scale, _parent->Scale(), _localScale));
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Vec3 localEuler) {
    SceneObject& child = _scene.CreateObject(*this, std::move(name), true);
    child.SetLocalPosition(localPosition);
    child.SetLocalEuler(localEuler);
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->_name == name ? child : child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidatePose();
}

void SceneObject::SetLocalOrigin(Vec3 origin) {
    _localOrigin = origin;
    InvalidatePose();
}

Quat SceneObject::Rotation() const {
    // Called for its side effect of bringing _worldRotation up to date.
    WorldMatrix();
    return _worldRotation;
}

Vec3 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    // With the point at 10 in the parent's space and the origin at 4, the local position is 6.
    SetLocalPosition(_parent->ToLocal(position) - _localOrigin);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only because that is of unit length; normalizing
    // keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the steps of WorldMatrix in reverse: offset, rotation, scale. Unrotated, at position
    // 2 with scale 4, a point at 10 in the parent becomes 2.
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localOrigin - _localPosition), _localScale, Vec3(0));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (_poseStale) {
        const glm::mat3 axes = glm::mat3_cast(_localRotation);
        // Scale applies first, then rotation, then the offset: unrotated, with scale 2 and
        // position 3, a local 1 lands on 5.
        const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                         Vec4(axes[2] * _localScale.z, 0), Vec4(_localOrigin + _localPosition, 1));
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        // The parent's rotation can be read directly, since the call to its WorldMatrix above has
        // just refreshed it.
        _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
        _poseStale = false;
        ++_poseVersion;
    }
    return _worldMatrix;
}

unsigned SceneObject::PoseVersion() const {
    // The counter moves only when a stale pose is rebuilt, so several changes between two reads
    // count as one.
    WorldMatrix();
    return _poseVersion;
}

// Stopping at a stale object relies on WorldMatrix rebuilding the parents before the child.
void SceneObject::InvalidatePose() {
    // Everything below a stale object is stale already.
    if (!std::exchange(_poseStale, true)) {
        for (SceneObject* child : _children) {
            child->InvalidatePose();
        }
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Injector::Injection injection) {
    // Both fields are set first because Refresh is called at once, before Add returns.
    component->_object = this;
    component->_inject = injection;
    _components.emplace_back(std::move(component))->Refresh();
}

std::vector<Component*> SceneObject::Components(bool andBelow) const {
    std::vector<Component*> components;
    CollectComponents(components, andBelow);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components, bool andBelow) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    if (andBelow) {
        for (const SceneObject* child : _children) {
            child->CollectComponents(components, true);
        }
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // An object that is switched off itself does not change with its parent, so the walk leaves
    // out everything below it.
    if (active == _active) {
        return;
    }
    _active = active;
    // An object without components owns no routines, so it gives no cause to create the runner.
    if (!active && !_components.empty()) {
        _scene.GetSystem<RoutineRunner>().StopAll(*this);
    }
    CollectComponents(affected, false);
    for (SceneObject* child : _children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    // The flags of the whole subtree are settled before the first Refresh, so no component sees it
    // half switched.
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

} // namespace engine
