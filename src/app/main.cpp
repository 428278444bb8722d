/*
 * Starts the game and keeps it running. `main` parses the options and hands them to `Play`, which
 * opens the window, renderer and application, loads the club and then stays in `RunFrames` until a
 * signal or a closed window ends the loop. Each turn of the loop waits for the next frame, gathers
 * input, steps the application and draws. A `std::exception` that reaches `main` becomes one line
 * on stderr and a failing exit code.
 */
#include "app/FramePacer.h"
#include "app/Options.h"
#include "content/world/ClubScene.h"
#include "engine/Application.h"
#include "engine/audio/Speakers.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Parallel.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace app {
namespace {

/// Frames a second while nobody is playing.
constexpr int BACKGROUND_FRAME_RATE = 10;

// Set from a signal handler, which may do little more than write to a flag of this type. The frame
// loop reads it once a turn.
volatile std::sig_atomic_t askedToQuit = 0;

std::uint64_t FreshSeed() {
    // The cast comes before the shift, so the first draw moves into the upper 32 bits of a 64-bit
    // number and the second fills the lower ones.
    std::random_device device;
    return std::uint64_t(device()) << 32 | device();
}

engine::Antialiasing AntialiasingFor(const engine::Window& window) {
    return window.IsMultisampled() ? engine::Antialiasing::None : engine::Antialiasing::EdgeFilter;
}

void RunFrames(engine::Application& application, engine::Window& window, engine::Renderer& renderer) {
    FramePacer pacer;
    bool inBackground = false;
    while (!askedToQuit && !window.WasClosed()) {
        const float seconds = pacer.Wait(inBackground ? BACKGROUND_FRAME_RATE : application.TargetFrameRate());
        const std::vector<engine::InputEvent> input = window.Poll();
        // Acts on a change only, so the application hears of each switch once and not on every
        // frame.
        if (inBackground != window.IsInBackground()) {
            inBackground = !inBackground;
            application.SetPaused(engine::PauseReason::Background, inBackground);
        }
        engine::Screen::Current().Resize(window.Size());
        application.Step(seconds, input);
        // A minimised window skips the drawing, but the step above has still run.
        if (!window.IsMinimised()) {
            renderer.Draw(application.GetScene(), AntialiasingFor(window));
            window.Present();
        }
    }
}

void Play(const Options& options) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { askedToQuit = 1; });
    }
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? engine::DataFolder::DefaultPath() : options.dataFolder;
    // Declared first and so destroyed last: the folder stays locked until the application is gone.
    const engine::DataFolderLock lock(dataFolder);
    engine::Window window({.title = "LAN Lounge", .size = options.size, .fullscreen = options.fullscreen});
    engine::Renderer renderer({.lightFile = engine::AssetPath(content::CLUB_LIGHT_FILE), .gizmos = options.gizmos});

    engine::Application application({.dataFolder = dataFolder, .seed = FreshSeed(), .screenSize = window.Size()});
    engine::Speakers::Current().Open();
    auto loaded = engine::Meanwhile([&] {
        application.Load(content::BuildClubScene);
        renderer.Prepare(application.GetScene());
    });
    renderer.Rehearse(AntialiasingFor(window));
    // The lambda works on `application` and `renderer` by reference, and the loop needs both, so
    // loading has to finish first.
    loaded.Wait();
    RunFrames(application, window, renderer);
    // The game saves when it is paused.
    application.SetPaused(engine::PauseReason::Background, true);
}

} // namespace
} // namespace app

int main(int count, char** arguments) {
    engine::ShareHeaps();
    try {
        if (const std::optional<app::Options> options = app::ParseOptions(count, arguments)) {
            app::Play(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lan-lounge: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
