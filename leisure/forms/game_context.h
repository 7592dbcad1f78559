#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace qm {

class AppPaths;
class Clock;
class GameSoundQueue;
class LeisureStore;
class MessageBoxService;
class Random;
class StatsColumn;

// What the leisure centre hands each game it opens. Everything lives as long as the centre.
struct GameContext
{
    const AppPaths& paths;
    const Clock& clock;
    MessageBoxService& messages;
    Random& random;
    GameSoundQueue* sounds; // the game sound queue; none in some tests
    LeisureStore& store; // records 21-26 of the settings file
    StatsColumn& stats; // the centre's statistics column
    // The games' exit: the overview page, the game area hidden, the default header; the game
    // window is deleted once its own handler has returned.
    std::function<void()> leave;
};

// Makes game i's window, a child of `area` (438 x 380, placed at its origin).
using GameFactory = std::function<std::unique_ptr<QWidget>(const GameContext& context, QWidget* area)>;
inline constexpr int GameCount = 6;
using GameFactories = std::array<GameFactory, GameCount>;

} // namespace qm
