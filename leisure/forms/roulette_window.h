#pragma once

#include "leisure/forms/game_context.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QTimer;

namespace qm {

class InputBlock;
class RouletteBoard;
class RouletteExchangePage;
class RouletteGame;
class RouletteStakeBox;
class RouletteWheelView;
class SkinButton;

// The roulette window xYunQi, "幸运轮盘", 438 x 380: the wheel page, the betting board page and the
// exchange page above the tab strip, the stake summary beside them, the stake box that a click on
// the board opens, and the exit button. It shows what its RouletteGame holds and runs the spin
// timer and the blink timer while the game asks for them.
class RouletteWindow final : public QWidget
{
    Q_OBJECT
public:
    RouletteWindow(const GameContext& context, QWidget* parent = nullptr);
    ~RouletteWindow() override;

    // The image buttons: 0 结束退出 leaves the game (also during a spin), 1 开 始 starts a spin.
    void goGo(int index);

    RouletteGame& game() { return *m_game; }
    QWidget* xbPic(int i) const { return m_xbPic.at(static_cast<std::size_t>(i)); }
    QWidget* tabStrip() const { return m_tabStrip; } // xgPic(1)
    QLabel* xbLab(int i) const { return m_xbLab.at(static_cast<std::size_t>(i)); } // 0-4 and 9
    QLabel* xzLab(int i) const { return m_xzLab.at(static_cast<std::size_t>(i)); }
    QLabel* xvLab(int i) const { return m_xvLab.at(static_cast<std::size_t>(i)); }
    SkinButton* YPic(int i) const { return m_YPic.at(static_cast<std::size_t>(i)); }
    RouletteBoard* board() const { return m_board; }
    RouletteStakeBox* stakeBox() const { return m_stakeBox; }
    RouletteExchangePage* exchangePage() const { return m_exchange; }
    QTimer* spinTimer() const { return m_xTimer1; }
    QTimer* blinkTimer() const { return m_xTimer2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSidePanel();
    void buildTabStrip();
    void buildWheelPage();
    QLabel* clickLabel(QWidget* parent, int index, const QRect& geometry, const QString& text);
    void openStakeBox(int slot);
    void confirmStake(const QString& amount);
    void mirror();

    const GameContext& m_context;
    std::unique_ptr<RouletteGame> m_game;

    std::array<QWidget*, 3> m_xbPic{};
    QWidget* m_tabStrip = nullptr;
    std::array<QLabel*, 10> m_xbLab{};
    std::array<QLabel*, 7> m_xzLab{};
    std::array<QLabel*, 23> m_xvLab{};
    std::array<SkinButton*, 2> m_YPic{};
    RouletteWheelView* m_wheel = nullptr;
    RouletteBoard* m_board = nullptr;
    RouletteStakeBox* m_stakeBox = nullptr;
    RouletteExchangePage* m_exchange = nullptr;
    QTimer* m_xTimer1 = nullptr;
    QTimer* m_xTimer2 = nullptr;
    InputBlock* m_spinBlock = nullptr; // the tabs and the wheel page during a spin
    bool m_spinShown = false; // the spin button shows a running spin
};

} // namespace qm
