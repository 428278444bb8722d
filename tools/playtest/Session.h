#pragma once

#include "engine/Application.h"
#include "engine/scene/Event.h"
#include "playtest/Club.h"
#include "playtest/Options.h"

namespace engine {
class OffscreenView;
}

namespace playtest {

/// One launch of the real game, stepped as fast as the machine goes. Events are the only way in.
class Session {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Session(const Options& options);
    ~Session();

    /// After every frame in which game time ran.
    engine::Event<> OnFrame;
    /// Before an advertisement is closed.
    engine::Event<> OnAdvertisement;

    const Options& GetOptions() const { return _options; }
    const Club& GetClub() const { return *_club; }
    engine::OffscreenView& View();
    int Errors() const { return _errors.count; }

    /// Reaches the game in the next frame.
    void Send(engine::InputEvent event) { _events.push_back(event); }
    /// Plays a frame, and closes the advertisement if one came up in it.
    void Step();
    /// For that many seconds of frames, whatever the game's speed.
    void Wait(float seconds);
    /// For that many seconds of game time.
    void Pass(float seconds);
    /// False if `condition` does not come true within that many seconds of frames.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// As sending the game to the background and bringing it back do.
    void SetPaused(bool paused);
    /// The countdown to an advertisement is on the screen.
    bool IsAdvertisementDue() const { return _countdown && _countdown->IsActive(); }

    /// Saves what is on the screen as NAME.png, numbered, if pictures were asked for.
    void Shot(std::string_view name);
    int ShotCount() const { return _shotCount; }

private:
    struct ErrorCounter : engine::Entity {
        ErrorCounter();
        int count = 0;
    };

    void StepApplication();
    void CloseAdvertisement();

    Options _options;
    ErrorCounter _errors; ///< before the application, which reads the preferences as it is made
    engine::Application _application;
    std::optional<Club> _club;
    std::unique_ptr<engine::OffscreenView> _view;
    std::vector<engine::InputEvent> _events;
    engine::Ref<engine::SceneObject> _countdown;
    bool _inBackground = false;
    int _shotCount = 0;
};

} // namespace playtest
