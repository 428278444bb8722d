#pragma once

#include "tests/support/EngineTest.h"

#include <filesystem>
#include <functional>

namespace game {
class CustomerNPC;
class Table;
} // namespace game

namespace support {

/// The real club, headless. For tests of the game and content floors.
class ClubTest : public EngineTest {
protected:
    enum class Tutorial { Completed, AsStored };

    /// Launches the game afresh on the test's data folder, as a new process would, and plays its first frame. Nothing
    /// is saved first, so a restart is `Save(); Launch();`.
    void Launch(Tutorial tutorial = Tutorial::Completed, const char* locale = "en_US.UTF-8");
    /// Has every launch that follows read the translations from a copy of the game's file that `edit` changes.
    void Mistranslate(const std::function<void(std::string& xml)>& edit);
    /// Pauses and resumes, which is the save signal.
    void Save();

    /// The scene's first component of that type, shown or hidden.
    template <class T>
    T& The() {
        return *engine::Ref<T>(Scene().Find<T>());
    }

    /// Makes the table's PC work, which brings customers in, and waits for the first who can be served. None if nobody
    /// comes within a minute.
    game::CustomerNPC* AwaitCustomer(game::Table& table);

    /// The point under the crosshair, that far from the eyes.
    engine::Vec3 Ahead(float metres);

    /// A finger goes down on the middle of a UI object, and up again. Whatever lies on top there gets it.
    void Tap(const engine::SceneObject& control, float heldSeconds = 0);
    /// The same for the control of that name, which must be reachable.
    void Tap(std::string_view name, float heldSeconds = 0);
    bool CanTap(std::string_view name);
    /// Whether a text on the screen holds `part`.
    bool Shows(std::string_view part);

private:
    /// Read at a launch in place of the game's file, if any.
    std::filesystem::path _translations;
};

} // namespace support
