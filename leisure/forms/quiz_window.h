#pragma once

#include "leisure/forms/game_context.h"
#include "leisure/quiz/quiz_config.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QTimer;

namespace qm {

class QuizEngine;
class SkinButton;

// The window of a quiz (xJiaoTong or xBaiKe, by its configuration): the introduction, then the
// question area with the question line, up to four options with their check boxes, the streak,
// the countdown, the stamp and the message; the buttons start, next question and end along the
// bottom. The bank is read once, when the window opens. The window shows what its QuizEngine
// holds and runs the countdown's timer while the engine asks.
class QuizWindow final : public QWidget
{
    Q_OBJECT
public:
    QuizWindow(const QuizConfig& config, const GameContext& context, QWidget* parent = nullptr);
    ~QuizWindow() override;

    // The button actions: 0 start, 1 next question, 2 end and leave.
    void goGo(int index);

    QuizEngine& engine() { return *m_engine; }
    // How long reading the bank took when the window opened.
    qint64 bankLoadMs() const { return m_bankLoadMs; }

    QWidget* xPic() const { return m_xPic; }
    QLabel* YLab(int i) const { return m_YLab.at(static_cast<std::size_t>(i)); }
    QLabel* xyLab(int i) const { return m_xyLab.at(static_cast<std::size_t>(i)); }
    QWidget* xMskPic(int i) const { return m_xMskPic.at(static_cast<std::size_t>(i)); }
    QCheckBox* YChk(int i) const { return m_YChk.at(static_cast<std::size_t>(i)); }
    QLabel* stampImage() const { return m_stamp; } // xImg(1)
    SkinButton* YPic(int i) const { return m_YPic.at(static_cast<std::size_t>(i)); }
    QTimer* xTimer() const { return m_xTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIntroduction();
    void buildQuestionArea();
    void buildButtons();
    void mirrorEngine();

    const GameContext& m_context;
    qint64 m_bankLoadMs = 0;
    std::unique_ptr<QuizEngine> m_engine;

    QWidget* m_xPic = nullptr;
    std::array<QLabel*, 5> m_YLab{};
    std::array<QLabel*, 4> m_xyLab{};
    std::array<QWidget*, 4> m_xMskPic{};
    std::array<QCheckBox*, 4> m_YChk{};
    QLabel* m_stamp = nullptr;
    std::array<SkinButton*, 3> m_YPic{};
    QTimer* m_xTimer = nullptr;
};

} // namespace qm
