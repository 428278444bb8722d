#pragma once

namespace game {

enum class GameTimeType { Random = 0, Value = 1 };

/// How many minutes a customer books.
struct GameTimeSettings {
    // Set by the scene.
    GameTimeType _gameTimeType = GameTimeType::Random;
    int _gameTimeInMinutes = 10;
    int _minGameTimeInMinutes = 10;
    int _maxGameTimeInMinutes = 60; ///< never drawn itself

    GameTimeType gameTimeType() const { return _gameTimeType; }
    int gameTimeInMinutes() const { return _gameTimeInMinutes; }
    int minGameTimeInMinutes() const { return _minGameTimeInMinutes; }
    int maxGameTimeInMinutes() const { return _maxGameTimeInMinutes; }
};

} // namespace game
