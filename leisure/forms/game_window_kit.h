#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>

class QLabel;
class QTimer;
class QWidget;

namespace qm {

class SkinButton;
struct GameContext;

// The kit every game window of the leisure centre is made of, beside the set-up they all share
// (leisure/forms/game_window.h): covers, the captioned skin buttons, the game clocks,
// the one path from a game's sounds to the game sound queue, and the exit. A window keeps only
// its own layout and the mirroring of its game.
namespace game_window {

// A picture box that hides what lies under it (a cover, the certificate), white where its picture
// leaves it bare.
QLabel* cover(QWidget* parent, const QRect& geometry, const QString& name);
// A 64 x 24 button at `at` with the faces 7, 8 and 9 and the named caption picture drawn centred
// on them. A click runs `action`.
SkinButton* button(QWidget* parent, QPoint at, const QString& caption, std::function<void()> action);
// The board games' buttons YPic(0) 结束退出, YPic(1) 下一关 and YPic(2) 开 始 at `at`: 64 x 24
// with the faces 7, 8 and 9, each with its 64 x 20 caption picture YImg at its top-left, which
// takes no mouse input. A click on button i runs `action`(i).
std::array<SkinButton*, 3> buttons(QWidget* parent, const std::array<QPoint, 3>& at, std::function<void(int)> action);
// The hint "(如果方向键无效，请单击此处)" at (0, 360).
QLabel* hint(QWidget* parent);
// A game clock of the window, stopped: the board games' 100 ms clock unless told otherwise.
QTimer* clock(QWidget* parent, int intervalMs = 100);
// Runs `clock` while the game's runs, and stops it when not.
void followClock(QTimer* clock, bool running);

// The one sound path: the game sounds `names` ("V01" … "V12", files of sound/Leisure under the
// program folder), in order, through the game sound queue; the latest request replaces what
// plays. Nothing without a queue.
void playSounds(const GameContext& context, const QStringList& names);
// Plays what `game` asks for by its signal soundsRequested(const QStringList&) while `window`
// lives. `context` must outlive the window (the centre keeps it).
template <class Game>
void playSoundsOf(Game* game, QObject* window, const GameContext& context)
{
    QObject::connect(
        game, &Game::soundsRequested, window, [&context](const QStringList& names) { playSounds(context, names); });
}

// What becomes of a game's sounds when the player leaves it.
enum class SoundsOnExit { PlayOn, Stop };
// The exit: the window's clocks stopped, the sounds as `sounds` says, the centre's leave steps.
void leave(const GameContext& context, std::initializer_list<QTimer*> clocks, SoundsOnExit sounds);

} // namespace game_window
} // namespace qm
