/*
 * Turns a test's request into one shell command that runs the playtest executable, and parses each
 * line it prints as JSON. Play and Script both go through Launch and differ only in the input they
 * feed it and the lines they keep.
 */
#include "tests/whole/WholeGameTest.h"

#include "tests/support/Process.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace support {

WholeGameTest::Report WholeGameTest::Play(const std::string& arguments, const std::string& locale) {
    return Launch(arguments, locale, "").back();
}

std::vector<WholeGameTest::Report> WholeGameTest::Script(const std::vector<std::string>& commands,
                                                         const std::string& locale) {
    return Launch("script", locale, fmt::format("{}\n", fmt::join(commands, "\n")));
}

std::vector<WholeGameTest::Report> WholeGameTest::Launch(const std::string& arguments, const std::string& locale,
                                                         const std::string& input) {
    _scratch.Write("input", input);
    // Process would join standard error to the output, so the shell sends it to a separate log;
    // otherwise log text would reach the JSON parser.
    const std::string command =
        fmt::format("LC_ALL={0}.UTF-8 '{1}' {2} --data-dir '{3}' <'{4}/input' 2>'{4}/log'", locale, PLAYTEST, arguments,
                    folder.Path().string(), _scratch.Path().string());
    Process playtest({"sh", "-c", command}, _scratch.Path() / "output");
    const int status = playtest.Wait();

    std::vector<Report> lines;
    std::istringstream output(playtest.Output());
    for (std::string line; std::getline(output, line);) {
        lines.push_back(Report::parse(line));
    }
    // The check for no lines has to precede back(), which is undefined on an empty vector.
    if (status != 0 || lines.empty() || lines.back()["ok"] != true) {
        throw std::runtime_error(
            fmt::format("playtest {} ended with {}: {}{}", arguments, status, playtest.Output(), _scratch.Read("log")));
    }
    return lines;
}

} // namespace support
