#pragma once

#include "leisure/forms/game_context.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace qm {

class CardBox;
class SkinButton;
class WheelFace;
class WheelGame;

// The window of the wheel of chores (xJiaJian, game 4, "开心转转"): the wheel panel with the wheel,
// its lamps, the spin button and the eight entries; the card panel with the nine cards, the
// option "自动翻中牌" and "[洗牌]"; the note and the exit button. It shows what its WheelGame holds
// and runs the 100 ms spin timer and the 300 ms blink timer as the game asks.
class WheelWindow final : public QWidget
{
    Q_OBJECT
public:
    WheelWindow(const GameContext& context, QWidget* parent = nullptr);
    ~WheelWindow() override;

    // The button actions: 0 leaves the game, 1 starts a spin.
    void goGo(int index);
    // A click on "[洗牌]".
    void shuffle();

    WheelGame& game() { return *m_game; }
    QLineEdit* xText(int i) const { return m_xText.at(static_cast<std::size_t>(i)); }
    CardBox* xkPic(int i) const { return m_xkPic.at(static_cast<std::size_t>(i)); }
    QCheckBox* middleOption() const { return m_middle; }
    QLabel* shuffleLabel() const { return m_xbLab; }
    SkinButton* YPic(int i) const { return m_YPic.at(static_cast<std::size_t>(i)); }
    QTimer* xTimer1() const { return m_xTimer1; }
    QTimer* xTimer2() const { return m_xTimer2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWheelPanel();
    void buildCardPanel();
    void mirror();

    const GameContext& m_context;
    std::unique_ptr<WheelGame> m_game;
    WheelFace* m_wheel = nullptr;
    std::array<QLineEdit*, 8> m_xText{};
    std::array<CardBox*, 9> m_xkPic{};
    QCheckBox* m_middle = nullptr;
    QLabel* m_xbLab = nullptr;
    std::array<SkinButton*, 2> m_YPic{};
    QTimer* m_xTimer1 = nullptr;
    QTimer* m_xTimer2 = nullptr;
};

} // namespace qm
