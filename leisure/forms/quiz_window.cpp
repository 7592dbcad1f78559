#include "leisure/forms/quiz_window.h"

#include "leisure/forms/game_window.h"
#include "leisure/forms/game_window_kit.h"
#include "leisure/quiz/quiz_bank.h"
#include "leisure/quiz/quiz_engine.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace qm {

namespace {

// Where everything lies in the 438 x 380 window. The question area and the introduction share
// the space above the buttons; inside the area the option rows follow at a fixed pitch.
namespace layout {
constexpr QRect area{0, 0, 438, 345}; // xPic and the introduction picture xImg(0)
constexpr QRect question{14, 10, 410, 62}; // YLab(0): up to 80 characters on three lines
constexpr int optionTop = 84;
constexpr int optionPitch = 34;
constexpr QRect frame(int i)
{
    return {14, optionTop + optionPitch * i, 22, 22}; // xMskPic(i) with YChk(i) inside
}
constexpr QRect option(int i)
{
    return {40, optionTop + optionPitch * i, 386, 22}; // xyLab(i): up to 28 characters after "   A、"
}
constexpr QPoint streak{14, 232}; // xLab "当前答题连对    题", YLab(1) in its gap
constexpr QRect answer{214, 232, 210, 18}; // YLab(2)
constexpr QRect clock{14, 262, 24, 24}; // xImg(2)
constexpr QRect seconds{42, 265, 40, 18}; // YLab(3)
constexpr QRect stamp{304, 256, 120, 56}; // xImg(1)
constexpr QRect message{14, 312, 286, 20}; // YLab(4)
constexpr int buttonY = 352; // YPic(0-2), 64 x 24, along the bottom
constexpr std::array<int, 3> buttonX = {70, 187, 304};
} // namespace layout

const QString kStreakHead = QStringLiteral("当前答题连对");

} // namespace

QuizWindow::QuizWindow(const QuizConfig& config, const GameContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setUpGameWindow(this, config.windowName);

    // xBkOpenBank / xJtOpenBank
    QElapsedTimer watch;
    watch.start();
    QuizBank bank = QuizBank::load(context.paths.quizDbPath(), config);
    m_bankLoadMs = watch.elapsed();
    m_engine = std::make_unique<QuizEngine>(
        config, std::move(bank), context.random, context.store, context.stats, context.messages);

    buildIntroduction();
    buildQuestionArea();
    buildButtons();

    m_xTimer = game_window::clock(this, 1000);
    connect(m_xTimer, &QTimer::timeout, m_engine.get(), &QuizEngine::tick);
    connect(m_engine.get(), &QuizEngine::changed, this, &QuizWindow::mirrorEngine);
    mirrorEngine();
}

QuizWindow::~QuizWindow() = default;

void QuizWindow::buildIntroduction()
{
    const QuizConfig& config = m_engine->config();
    makePicture(this,
                layout::area,
                ImageList::picture(config.kind == QuizConfig::Kind::Traffic ? QStringLiteral("quiz_intro_traffic")
                                                                            : QStringLiteral("quiz_intro_knowledge")),
                Qt::AlignLeft | Qt::AlignTop);
    makeLabel(this, QPoint(20, 22), config.title, {.color = QColor(0, 64, 160), .font = pointFont(FontName::Hei, 18)});
    makeLabel(
        this, QPoint(22, 60), config.bankSizeLabel(m_engine->bank().questions.size()), {.color = QColor(96, 96, 96)});
    const QStringList rules = QuizConfig::ruleLines();
    for (int k = 0; k < rules.size(); ++k)
        makeLabel(this, QPoint(22, 104 + 24 * k), rules.at(k), {.color = QColor(192, 0, 0)});
    // Slogans one under another, a long one wrapped within the card.
    int y = 170;
    for (const QString& slogan : config.slogans) {
        QLabel* label = makeLabel(
            this, QRect(22, y, 396, 1), slogan, {.color = QColor(0, 112, 64), .font = pointFont(FontName::Kai, 12)});
        label->setWordWrap(true);
        label->setFixedHeight(label->heightForWidth(396));
        y += label->height() + 10;
    }
}

void QuizWindow::buildQuestionArea()
{
    m_xPic = new QWidget(this);
    m_xPic->setObjectName(QStringLiteral("xPic"));
    m_xPic->setGeometry(layout::area);
    makePicture(m_xPic,
                QRect(0, 0, layout::area.width(), layout::area.height()),
                ImageList::picture(QStringLiteral("quiz_question_bg")),
                Qt::AlignLeft | Qt::AlignTop);

    m_YLab[0] =
        makeLabel(m_xPic, layout::question, {}, {.color = QColor(0, 0, 128), .font = pointFont(FontName::Song, 10.5)});
    m_YLab[0]->setWordWrap(true);
    m_YLab[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QWidget(m_xPic);
        frame->setGeometry(layout::frame(i));
        frame->setEnabled(false); // the check box only shows the choice
        auto* check = new QCheckBox(frame);
        check->setGeometry(3, 3, 16, 16);
        m_xMskPic[static_cast<std::size_t>(i)] = frame;
        m_YChk[static_cast<std::size_t>(i)] = check;
        QLabel* option =
            makeLabel(m_xPic, layout::option(i), {}, {.color = Qt::black, .font = pointFont(FontName::Song, 9)});
        option->setCursor(Qt::PointingHandCursor);
        option->installEventFilter(this);
        m_xyLab[static_cast<std::size_t>(i)] = option;
    }
    QLabel* head =
        makeLabel(m_xPic, layout::streak, kStreakHead + QStringLiteral("    题"), {.color = QColor(0, 96, 0)});
    const QFontMetrics fm(head->font());
    m_YLab[1] = makeLabel(m_xPic,
                          QRect(layout::streak.x() + fm.horizontalAdvance(kStreakHead),
                                layout::streak.y(),
                                fm.horizontalAdvance(QStringLiteral("    ")),
                                fm.height()),
                          {},
                          {.color = QColor(192, 0, 0), .bold = true, .alignment = Qt::AlignCenter});
    m_YLab[2] = makeLabel(m_xPic, layout::answer, {}, {.color = QColor(192, 0, 0)});
    makePicture(m_xPic, layout::clock, ImageList::picture(QStringLiteral("quiz_clock")), Qt::AlignLeft | Qt::AlignTop);
    m_YLab[3] =
        makeLabel(m_xPic, layout::seconds, {}, {.color = QColor(192, 0, 0), .font = pointFont(FontName::Hei, 12)});
    m_stamp = new QLabel(m_xPic);
    m_stamp->setGeometry(layout::stamp);
    m_YLab[4] = makeLabel(m_xPic, layout::message, {}, {.color = QColor(192, 0, 192)});
    m_xPic->hide();
}

void QuizWindow::buildButtons()
{
    for (int i = 0; i < 3; ++i)
        m_YPic[static_cast<std::size_t>(i)] =
            game_window::button(this,
                                QPoint(layout::buttonX[static_cast<std::size_t>(i)], layout::buttonY),
                                QStringLiteral("quiz_button_%1").arg(i),
                                [this, i] { goGo(i); });
}

void QuizWindow::goGo(int index)
{
    switch (index) {
    case 0:
        m_engine->start();
        break;
    case 1:
        m_engine->next();
        break;
    case 2:
        // Nothing is booked: the question on screen, the streak and the cycle go with the window.
        game_window::leave(m_context, {m_xTimer}, game_window::SoundsOnExit::PlayOn);
        break;
    default:
        break;
    }
}

bool QuizWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            if (watched == m_xyLab[static_cast<std::size_t>(i)] && m_xPic->isEnabled()) {
                m_engine->choose(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuizWindow::mirrorEngine()
{
    const QuizEngine& e = *m_engine;
    game_window::followClock(m_xTimer, e.timerRunning());

    m_YPic[0]->setEnabled(e.startEnabled());
    if (!e.startEnabled())
        m_YPic[0]->paintFace(SkinButton::Face::Pressed);
    m_YPic[1]->setEnabled(e.nextEnabled());
    if (e.questionShown())
        m_YPic[1]->paintFace(e.nextEnabled() ? SkinButton::Face::Normal : SkinButton::Face::Hover);

    m_xPic->setVisible(e.questionShown());
    m_xPic->setEnabled(e.state() == QuizEngine::State::Asking);
    if (!e.questionShown())
        return;
    const QuizQuestion& q = e.question();
    m_YLab[0]->setText(q.line);
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < q.options.size();
        QLabel* option = m_xyLab[static_cast<std::size_t>(i)];
        m_xMskPic[static_cast<std::size_t>(i)]->setVisible(shown);
        option->setVisible(shown);
        m_YChk[static_cast<std::size_t>(i)]->setChecked(i == e.chosen());
        if (shown) {
            option->setText(QuizEngine::optionLine(i, q.options.at(i)));
            // Black, or RGB(192, 0, 192) once chosen; a style sheet, as the labels of the form kit are
            // coloured, so a disabled area keeps the colours.
            option->setStyleSheet(QStringLiteral("color: %1;")
                                      .arg(i == e.chosen() ? QStringLiteral("#c000c0") : QStringLiteral("#000000")));
        }
    }
    m_YLab[1]->setText(QString::number(e.streak()));
    m_YLab[2]->setText(e.answerLine());
    m_YLab[2]->setVisible(!e.answerLine().isEmpty());
    m_YLab[3]->setText(QString::number(e.secondsLeft()));
    m_YLab[4]->setText(e.message());
    m_YLab[4]->setVisible(!e.message().isEmpty());
    switch (e.stamp()) {
    case QuizEngine::Stamp::None:
        m_stamp->clear();
        break;
    case QuizEngine::Stamp::Right:
        m_stamp->setPixmap(ImageList::picture(QStringLiteral("quiz_stamp_right")));
        break;
    case QuizEngine::Stamp::Wrong:
        m_stamp->setPixmap(ImageList::picture(QStringLiteral("quiz_stamp_wrong")));
        break;
    }
}

} // namespace qm
