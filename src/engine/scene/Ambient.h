#pragma once

#include "engine/scene/Log.h"

#include <utility>

namespace engine {

/// Base of the services that anything may call: the clock, the preferences, the speakers. The application owns them;
/// the one made last is the current one until it is destroyed, so a test puts a fake in by declaring it.
template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static Service& Current() {
        if (!_current) {
            Log::Fatal(__PRETTY_FUNCTION__);
        }
        return static_cast<Service&>(*_current);
    }

protected:
    Ambient() : _previous(std::exchange(_current, this)) {}
    ~Ambient() { _current = _previous; }

private:
    static inline Ambient* _current = nullptr;
    Ambient* _previous;
};

} // namespace engine
