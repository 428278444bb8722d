/*
 * Turns the command line into an `Options` value. Fullscreen and the data folder are written
 * straight into the struct, while the size and the gizmos name pass through local strings that are
 * converted once parsing has succeeded.
 */
#include "app/Options.h"

#include "engine/device/ScreenSize.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<Options> ParseOptions(int count, char** arguments) {
    Options options;
    std::string size = "1280x720";
    std::string selected;
    CLI::App parser("LAN Lounge: run a computer club.", "lan-lounge");
    parser.set_version_flag("--version", "LAN Lounge " LOUNGE_VERSION);
    parser.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--data-dir", options.dataFolder, "Keep the club and the settings in this folder")
        ->type_name("DIR");
    const CLI::Option* gizmos =
        parser.add_option("--gizmos", selected, "Draw the designer's guide lines, with OBJECT as the selected one")
            ->expected(0, 1)
            ->type_name("OBJECT");
    // Help and version requests arrive as `CLI::Success`. Other parse errors are not caught here
    // and travel on to the caller.
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }

    options.size = engine::ParseScreenSize(size);
    // Tests whether the option was given, so a bare `--gizmos` yields an empty name rather than
    // none.
    if (*gizmos) {
        options.gizmos = selected;
    }
    return options;
}

} // namespace app
