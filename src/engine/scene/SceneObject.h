#pragma once

#include "engine/injection/Injector.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {

/// A node of the scene tree: a name, a transform, a layer, its components and its children.
class SceneObject final : public Entity {
public:
    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so is every object above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Destroys the object with everything below it at the end of the frame.
    void Destroy();

    // The tree.

    /// None at the top of the scene.
    SceneObject* Parent() const;
    /// Makes the object the last child of `parent`, or of the scene for none. Its world pose stays.
    void SetParent(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// A new last child on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0), Vec3 localEuler = Vec3(0));
    /// The first object of that name below this one, depth first, or none.
    SceneObject* FindChild(std::string_view name) const;

    // Components. `T` may be a base class or an interface; the searches include what is inactive.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Injector::InjectionOf<T>());
        return added;
    }

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The component that the object must have.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) {
            Log::Fatal(__PRETTY_FUNCTION__);
        }
        return *component;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* FindAbove() const {
        T* own = Find<T>();
        return own || !_parent ? own : _parent->FindAbove<T>();
    }

    /// On this object alone.
    template <class T>
    std::vector<T*> FindAll() const {
        return OfType<T>(Components(false));
    }

    /// On this object and all below it, in tree order.
    template <class T>
    std::vector<T*> FindAllBelow() const {
        return OfType<T>(Components(true));
    }

    // The transform, relative to the parent.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// The point of the parent's space that the local position is measured from. The UI puts it on a rectangle's
    /// anchor, which makes the local position the anchored position; everywhere else it is zero.
    void SetLocalOrigin(Vec3 origin);

    // The transform in the world.

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from here to the top; exact while no child of a stretched parent is turned.
    Vec3 Scale() const;
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing reads as zero.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const;
    /// Changes whenever the world pose may have, so that a copy of it can be told to be stale.
    unsigned PoseVersion() const;

private:
    friend class Scene;

    SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active);

    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    void Attach(std::unique_ptr<Component> component, Injector::Injection injection);
    std::vector<Component*> Components(bool andBelow) const;
    void CollectComponents(std::vector<Component*>& components, bool andBelow) const;
    /// Brings the active flags from here down in line, and lists the components of the objects that changed.
    void SpreadActivity(std::vector<Component*>& affected);
    void RefreshActivity();
    void InvalidatePose();

    Scene& _scene;
    SceneObject* _parent;
    std::vector<SceneObject*> _children; ///< owned by the scene
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    int _layer = DEFAULT_LAYER;
    bool _activeSelf;
    bool _active;

    Vec3 _localOrigin{0};
    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NO_ROTATION;
    mutable unsigned _poseVersion = 0;
    mutable bool _poseStale = true;
};

} // namespace engine
