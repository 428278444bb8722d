#pragma once

#include "playtest/Session.h"

namespace playtest {

/// A key that is down from the next frame until it goes out of scope.
class HeldKey {
public:
    HeldKey(Session& session, engine::Key key) : _session(session), _key(key) {
        session.Send(engine::KeyEvent{key, true});
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() { _session.Send(engine::KeyEvent{_key, false}); }

private:
    Session& _session;
    engine::Key _key;
};

} // namespace playtest
