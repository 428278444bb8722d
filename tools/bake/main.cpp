/*
 * Renders the game's sounds and videos from code and writes them below the asset folder given as
 * the only argument. The music and four clips are made on their own threads while the main thread
 * does the still and the effects. A failure anywhere ends up in main, which prints it and returns
 * 1.
 */
#include "content/catalogue/Sounds.h"
#include "content/catalogue/Videos.h"
#include "tools/bake/sound/Effects.h"
#include "tools/bake/sound/Music.h"
#include "tools/bake/sound/Wave.h"
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Film.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

namespace {

using namespace bake;
using namespace content;
namespace fs = std::filesystem;

void Write(const fs::path& folder, std::string_view name, std::string_view extension, const std::string& bytes) {
    fs::create_directories(folder);
    const fs::path path = folder / fmt::format("{}.{}", name, extension);
    // The flush comes before the test, so that a failure to write buffered bytes is noticed too.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

void Bake(const fs::path& assets) {
    std::vector<std::future<void>> jobs;
    const auto start = [&](auto job) { jobs.push_back(std::async(std::launch::async, job)); };

    start([&] { Write(assets / "sounds", sounds::MUSIC.name, "wav", EncodeWave(Music())); });
    for (const auto& [clip, draw] : {std::pair{videos::RACER, &DrawRacer},
                                     {videos::PLATFORMER, &DrawPlatformer},
                                     {videos::SPACE_SHOOTER, &DrawSpaceShooter},
                                     {videos::TANK_ARENA, &DrawTankArena}}) {
        // The clip and its drawing function are copied, because the list they come from is gone
        // once the loop ends, while the job may still run. The folder outlives the jobs and can be
        // captured by reference.
        start([&assets, clip = clip, draw = draw] { Write(assets / "videos", clip.name, "webp", EncodeFilm(draw)); });
    }
    Write(assets / "videos", videos::IDLE_SCREEN.name, "webp", EncodeStill(DrawDesktop));
    for (const Effect& effect : Effects()) {
        Write(assets / "sounds", effect.clip.name, "wav", EncodeWave({&effect.sound, 1}));
    }
    for (std::future<void>& job : jobs) {
        // Waits for the job and rethrows what it threw; without this a failed write would go
        // unnoticed.
        job.get();
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        if (argumentCount != 2) {
            throw std::runtime_error("Usage: bake ASSET_FOLDER");
        }
        Bake(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
