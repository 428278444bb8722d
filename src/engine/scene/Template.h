#pragma once

#include <functional>

namespace engine {

class SceneObject;

/// Builds a tree on the inactive object it is given, and returns the component that stands for it.
/// `Scene::Instantiate` makes a plain copy, `Injector::Instantiate` an injected one.
template <class T>
using Template = std::function<T&(SceneObject& root)>;

/// A template that is only something to look at.
using ObjectTemplate = std::function<void(SceneObject& root)>;

} // namespace engine
