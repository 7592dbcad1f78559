#include "leisure/roulette/result_panel.h"

#include "leisure/leisure_records.h"
#include "leisure/roulette/roulette_slots.h"
#include "leisure/roulette/roulette_wheel.h"
#include "shell/common/text/gb_text.h"

namespace qm::roulette {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kPanelGreen(0, 192, 0);
const QColor kHistoryGrey(64, 64, 64);

// The slot captions the panel repeats: the door, the line and the dozen.
QString caption(int slot)
{
    return betSlot(slot).caption;
}

} // namespace

ResultPanel::ResultPanel()
{
    at(0) = {QStringLiteral("0号"), kWhite, numberBackground(Colour::Green)};
    for (int k = 1; k < PanelLabels; ++k)
        at(k) = {QString(), kBlack, kPanelGreen};
    for (int k = HistoryFirst; k < Labels; ++k)
        at(k) = {QStringLiteral("-"), kWhite, kHistoryGrey};
    at(HistoryFirst) = {QStringLiteral("0"), kWhite, numberBackground(Colour::Green)};
}

void ResultPanel::showNumber(int number)
{
    at(0).text = QString::number(number) + QStringLiteral("号");
    if (number < 1 || number > 36) {
        at(0).background = numberBackground(Colour::Green);
        const char16_t* all[] = {
            u"六门通吃", u"三排通吃", u"十二行通吃", u"三区通吃", u"大小通吃", u"单双通吃", u"红黑通吃"};
        for (int k = 1; k < PanelLabels; ++k)
            at(k).text = QString::fromUtf16(all[k - 1]);
        return;
    }
    const int door = (number - 1) / 6;
    at(1).text = caption(40 + door);
    at(1).color = door % 2 == 0 ? kRed : kBlack;
    const int line = (number + 2) % 3; // 0 for 1, 4, ...; 1 for 2, 5, ...; 2 for 3, 6, ...
    at(2).text = caption(37 + line);
    at(2).color = line == 1 ? kBlack : kRed;
    const int row = (number - 1) / 3;
    at(3).text = betSlot(54 + row).summaryName + QStringLiteral("(%1-%2)").arg(3 * row + 1).arg(3 * row + 3);
    at(4).text = caption(46 + (number - 1) / 12);
    at(5).text = caption(number <= 18 ? 49 : 0);
    at(6).text = number % 2 == 0 ? QStringLiteral("双") : QStringLiteral("单");
    const Colour colour = colourOf(number);
    at(7).text = colour == Colour::Red ? QStringLiteral("红色") : QStringLiteral("黑色");
    at(7).color = colour == Colour::Red ? kRed : kBlack;
    at(0).background = numberBackground(colour);
}

void ResultPanel::showHistory(const LeisureRecord& leisure)
{
    for (int k = 1; k <= LeisureRecord::HistorySlots; ++k) {
        PanelLabel& label = at(HistoryFirst + k - 1);
        const QString slot = leisure.slot(k);
        const qint64 number = textAsNumber(slot);
        if (slot.startsWith(QLatin1Char('-')) || number < 0 || number > 36) {
            label.text = QStringLiteral("-");
            continue;
        }
        label.text = QString::number(number);
        label.background = numberBackground(colourOf(static_cast<int>(number)));
    }
}

} // namespace qm::roulette
