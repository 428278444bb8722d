/*
 * Plays a scenario typed in from outside: each line of standard input is one command, and each
 * gets one JSON line on standard output. `Run` splits a line into its first word and the rest,
 * `Carry` picks the action, and the helpers parse their own arguments before they touch the
 * session. A `Setback` becomes an answer with "ok" false and the script goes on, while anything
 * else that is thrown ends the scenario. Frames are played only by commands, so the game stands
 * still while the next line is awaited.
 */
#include "playtest/Script.h"

#include "engine/render/OffscreenView.h"
#include "playtest/Failure.h"
#include "playtest/GameState.h"
#include "playtest/HeldKey.h"
#include "playtest/Scenarios.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace playtest {
namespace {

using namespace engine;

/// How long `key` holds a key down, in seconds.
constexpr float KEY_PRESS = 0.25f;

// Takes from 0 to 86400 seconds, both included. The number must be the whole text: "2.5" leaves
// the stream at its end and passes, "2.5s" leaves a letter over and is refused, and an empty text
// fails the read itself.
float ParseSeconds(const std::string& text) {
    constexpr float LONGEST = 24 * 3600;
    std::istringstream words(text);
    float seconds = 0;
    if (!(words >> seconds) || !words.eof() || seconds < 0 || seconds > LONGEST) {
        throw Setback(fmt::format("'{}' is not a number of seconds", text));
    }
    return seconds;
}

} // namespace

const char* const SCRIPT_COMMANDS = R"(Commands, one a line, each answered with one JSON line:
  wait SECONDS            touch down|move|up ID X Y     key NAME
  walk OBJECT             aim OBJECT                    tap BUTTON
  hold BUTTON SECONDS     wheel X Y NOTCHES             pause     resume
  shot FILE               state
X and Y are screen pixels from the bottom left. `wheel` turns the mouse wheel there by NOTCHES towards the player; a
negative count turns it up, and a fraction is a touchpad's swipe. `state` answers with "time", "money",
"tutorial_completed", "tutorial_step", "player", "target", "hand", "marker" (where the tutorial's arrow is, or null when
none shows), "objects", "buttons", "texts", "tables", "shelves", "boxes" and "customers".)";

Script::Script(Session& session) : _session(session), _controls(session), _pilot(session) {}

Report Script::Run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::string argument;
    // Only the first word is split off, so the argument keeps its inner spaces and may name an
    // object of several words. With nothing after the command it stays empty.
    std::getline(words >> command >> std::ws, argument);
    // Drops blanks at the end, and the carriage return of a Windows line. If nothing but blanks is
    // left, the search gives npos, and npos + 1 is 0, so the whole text goes.
    argument.erase(argument.find_last_not_of(" \t\r") + 1);
    try {
        Report answer{{"ok", true}};
        answer.update(Carry(command, argument));
        return answer;
    } catch (const Setback& setback) {
        return {{"ok", false}, {"why", setback.what()}};
    }
}

Report Script::Carry(const std::string& command, std::string argument) {
    if (command == "state") {
        return StateOfGame(_session.GetClub(), _pilot);
    }
    if (command == "wait") {
        _session.Wait(ParseSeconds(argument));
    } else if (command == "touch") {
        Touch(argument);
    } else if (command == "key") {
        PressKey(argument);
    } else if (command == "walk") {
        _pilot.WalkUpTo(ObjectNamed(argument));
    } else if (command == "aim") {
        _pilot.AimAt(ObjectNamed(argument));
        // The crosshair looks ten times a second.
        _session.Wait(0.15f);
    } else if (command == "tap") {
        _controls.Tap(argument);
    } else if (command == "hold") {
        Hold(argument);
    } else if (command == "wheel") {
        Wheel(argument);
    } else if (command == "pause" || command == "resume") {
        _session.SetPaused(command == "pause");
    } else if (command != "shot") {
        // Once other words are refused here, only `shot` is left, and the condition of the next
        // branch is what saves the picture.
        throw Setback(fmt::format("there is no command '{}'", command));
    } else if (!_session.View().SaveScreenshot(_session.GetClub().scene, argument)) {
        throw Setback(fmt::format("'{}' cannot be written", argument));
    }
    // Adds nothing to the "ok" that `Run` has put in already.
    return Report::object();
}

void Script::Touch(const std::string& argument) {
    using enum PointerEvent::Kind;
    static const std::map<std::string, PointerEvent::Kind> KINDS{{"down", Down}, {"move", Move}, {"up", Up}};
    std::istringstream words(argument);
    std::string kind;
    int id = 0;
    Vec2 point{0};
    // The kind is looked up before `at` is used, because `at` would throw an exception that `Run`
    // does not catch.
    if (!(words >> kind >> id >> point.x >> point.y) || !KINDS.contains(kind)) {
        throw Setback("usage: touch down|move|up ID X Y");
    }
    _session.Send(PointerEvent{KINDS.at(kind), id, point});
    _session.Step();
}

// `wheel 400 300 2` sends a vertical turn of -2 at the point (400, 300).
void Script::Wheel(const std::string& argument) {
    std::istringstream words(argument);
    Vec2 point{0};
    float notches = 0;
    if (!(words >> point.x >> point.y >> notches) || !words.eof()) {
        throw Setback("usage: wheel X Y NOTCHES");
    }
    // The game counts a turn away from the player, which brings back what is above, as positive.
    _session.Send(WheelEvent{point, {0, -notches}});
    _session.Step();
}

// A named key is matched in any case and held for KEY_PRESS, which is 15 frames. Any other single
// character is sent as typed text, so "w" holds W down but "1" is text.
void Script::PressKey(const std::string& name) {
    using enum Key;
    static const std::map<std::string, Key> KEYS{{"W", W},       {"A", A},         {"S", S},
                                                 {"D", D},       {"UP", Up},       {"LEFT", Left},
                                                 {"DOWN", Down}, {"RIGHT", Right}, {"F10", F10}};
    std::string upper = name;
    // `std::toupper` is undefined for negative values, which a plain char can have, hence the
    // unsigned parameter.
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (const auto key = KEYS.find(upper); key != KEYS.end()) {
        const HeldKey held(_session, key->second);
        _session.Wait(KEY_PRESS);
    } else if (name.size() == 1) {
        _session.Send(TextEvent{name.front()});
    } else {
        throw Setback(fmt::format("there is no key '{}'", name));
    }
    // What was sent waits in the session's queue until a frame is played, so without this step a
    // typed character would only arrive with the next command.
    _session.Step();
}

// The last space parts the name from the time: "Buy Chair 2" holds "Buy Chair" for 2 seconds.
// Without a space, npos + 1 is 0, so the whole argument is read as the time and a lone name is
// refused as no number.
void Script::Hold(const std::string& argument) {
    const std::size_t gap = argument.find_last_of(' ');
    const float seconds = ParseSeconds(argument.substr(gap + 1));
    const SceneObject* control = _controls.Find(argument.substr(0, gap));
    if (!control) {
        throw Setback(fmt::format("there is no button {} to hold", argument.substr(0, gap)));
    }
    _controls.Hold(*control, seconds, [] { return false; });
}

const SceneObject& Script::ObjectNamed(const std::string& name) const {
    for (const auto& [itsName, object] : NamedObjects(_session.GetClub())) {
        if (itsName == name) {
            return *object;
        }
    }
    throw Setback(fmt::format("there is no object '{}'", name));
}

// Ends when the input does. `std::endl` flushes each answer, so a program at the other end of a
// pipe can read it before it sends its next command.
void PlayScript(Session& session, Report& /*report*/) {
    Script script(session);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << ToLine(script.Run(line)) << std::endl;
    }
}

} // namespace playtest
