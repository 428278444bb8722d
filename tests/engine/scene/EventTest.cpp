/*
 * Pins down what an event does when a handler changes its list, or destroys an owner, in the
 * middle of a raise.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

TEST(Event, HandlersRunInOrderOverASnapshotAndNeverForAnOwnerThatIsGone) {
    Event<char> event;
    Entity first;
    Entity second;
    std::optional<Entity> doomed(std::in_place);
    std::string heard;
    event.Add(&first, [&](char what) {
        heard += {'1', what};
        // The second handler still hears 'a' from the snapshot, the destroyed owner's does not,
        // and the one added here first hears 'b'.
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&first, [&](char later) { heard += {'4', later}; });
        doomed.reset();
    });
    event.Add(&second, [&](char what) { heard += {'2', what}; });
    event.Add(&*doomed, [&](char what) { heard += {'3', what}; });

    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "1a2a4b");
}
