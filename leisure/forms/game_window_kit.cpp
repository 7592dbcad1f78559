#include "leisure/forms/game_window_kit.h"

#include "leisure/forms/game_context.h"
#include "leisure/forms/game_window.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"

#include <QLabel>
#include <QTimer>

#include <utility>

namespace qm::game_window {

namespace {

SkinButton* skinButton(QWidget* parent, QPoint at)
{
    auto* b = new SkinButton(7, 8, 9, QSize(64, 24), parent);
    b->move(at);
    return b;
}

} // namespace

QLabel* cover(QWidget* parent, const QRect& geometry, const QString& name)
{
    QLabel* label = makePicture(parent, geometry, ImageList::picture(name), Qt::AlignLeft | Qt::AlignTop);
    fillBackground(label, Qt::white);
    return label;
}

SkinButton* button(QWidget* parent, QPoint at, const QString& caption, std::function<void()> action)
{
    SkinButton* b = skinButton(parent, at);
    b->setCaption(ImageList::picture(caption));
    QObject::connect(b, &SkinButton::clicked, parent, std::move(action));
    return b;
}

std::array<SkinButton*, 3> buttons(QWidget* parent, const std::array<QPoint, 3>& at, std::function<void(int)> action)
{
    static const QString captions[] = {
        QStringLiteral("game_caption_exit"), QStringLiteral("game_caption_next"), QStringLiteral("game_caption_start")};
    std::array<SkinButton*, 3> made{};
    for (int i = 0; i < 3; ++i) {
        SkinButton* b = skinButton(parent, at[static_cast<std::size_t>(i)]);
        QLabel* image =
            makePicture(b, QRect(0, 0, 64, 20), ImageList::picture(captions[i]), Qt::AlignLeft | Qt::AlignTop);
        image->setObjectName(QStringLiteral("YImg"));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        QObject::connect(b, &SkinButton::clicked, parent, [action, i] { action(i); });
        made[static_cast<std::size_t>(i)] = b;
    }
    return made;
}

QLabel* hint(QWidget* parent)
{
    QLabel* label = makeLabel(parent, QPoint(0, 360), QStringLiteral("(如果方向键无效，请单击此处)"));
    label->setObjectName(QStringLiteral("xStLab"));
    return label;
}

QTimer* clock(QWidget* parent, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(intervalMs);
    return timer;
}

void followClock(QTimer* clock, bool running)
{
    if (!running)
        clock->stop();
    else if (!clock->isActive())
        clock->start();
}

void playSounds(const GameContext& context, const QStringList& names)
{
    if (context.sounds)
        context.sounds->start(sound_files::gameSounds(context.paths, names));
}

void leave(const GameContext& context, std::initializer_list<QTimer*> clocks, SoundsOnExit sounds)
{
    for (QTimer* clock : clocks)
        clock->stop();
    if (sounds == SoundsOnExit::Stop && context.sounds)
        context.sounds->clear();
    context.leave();
}

} // namespace qm::game_window
