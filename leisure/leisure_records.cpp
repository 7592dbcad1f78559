#include "leisure/leisure_records.h"

#include "shell/common/text/gb_text.h"

#include <algorithm>
#include <limits>

namespace qm {

namespace {

qint64 fieldNumber(const QString& text)
{
    return textAsNumber(text);
}

qint16 clampShort(qint64 value)
{
    return static_cast<qint16>(
        std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

bool neverWritten(const SetRec& rec)
{
    return rec == SetRec{};
}

// `text` made `width` characters long with blanks, so its characters keep their places.
QString padded(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

} // namespace

QString numberText(qint64 value)
{
    return QString::number(value);
}

LeisureRecord LeisureRecord::fromRec(const SetRec& rec)
{
    LeisureRecord r;
    if (neverWritten(rec))
        return r;
    r.points = fieldNumber(rec.sFlag);
    r.coins = fieldNumber(rec.sText50);
    r.lastNumber = rec.nVal;
    r.history = rec.sText100.left(HistoryChars);
    r.historyTail = rec.sText100.mid(HistoryChars);
    return r;
}

void LeisureRecord::writeTo(SetRec& rec) const
{
    rec.nVal = lastNumber;
    rec.sFlag = numberText(points);
    rec.sText50 = numberText(coins);
    rec.sText100 = padded(history, HistoryChars).left(HistoryChars) + historyTail;
}

QString LeisureRecord::slot(int k) const
{
    return padded(history, HistoryChars).mid(2 * (k - 1), 2);
}

void LeisureRecord::appendHistory(int n)
{
    QString h = padded(history, HistoryChars).left(HistoryChars);
    if (!h.contains(QLatin1Char('-')))
        h = h.mid(2) + QStringLiteral("--");
    for (int k = 0; k < HistorySlots; ++k) {
        if (h.at(2 * k) == QLatin1Char('-')) {
            h.replace(2 * k, 2, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
            break;
        }
    }
    history = h;
    lastNumber = static_cast<qint16>(n);
}

QuizStatsRecord QuizStatsRecord::fromRec(const SetRec& rec)
{
    QuizStatsRecord r;
    r.accuracy = rec.nVal;
    r.right = fieldNumber(rec.sFlag);
    r.answered = fieldNumber(rec.sText50);
    r.contribution = fieldNumber(rec.sText100);
    return r;
}

void QuizStatsRecord::writeTo(SetRec& rec) const
{
    rec.nVal = accuracy;
    rec.sFlag = numberText(right);
    rec.sText50 = numberText(answered);
    rec.sText100 = numberText(contribution);
}

void QuizStatsRecord::book(qint64 points)
{
    ++answered;
    if (points > 0)
        ++right;
    accuracy = answered > 0 ? clampShort(right * 100 / answered) : 0;
    contribution += points;
}

PuzzleRecord PuzzleRecord::fromRec(const SetRec& rec)
{
    PuzzleRecord r;
    r.solved = fieldNumber(rec.sFlag);
    r.counts = rec.sText50;
    r.contribution = fieldNumber(rec.sText100);
    return r;
}

void PuzzleRecord::writeTo(SetRec& rec) const
{
    rec.sFlag = numberText(solved);
    rec.sText50 = counts;
    rec.sText100 = numberText(contribution);
}

qint64 PuzzleRecord::count(Count which) const
{
    return textAsNumber(
        QStringView(padded(counts, 3 * CountChars)).mid(static_cast<int>(which) * CountChars, CountChars));
}

void PuzzleRecord::addOne(Count which)
{
    const int at = static_cast<int>(which) * CountChars;
    const QString field = padded(counts, SetRec::Text50Width);
    const QString next = QStringLiteral("%1").arg(count(which) + 1, CountChars, 10, QLatin1Char('0')).right(CountChars);
    if (which == Count::Tomatoes)
        counts = field.left(at) + next;
    else
        counts = field.left(at) + next + field.mid(at + CountChars);
}

BoxGameRecord BoxGameRecord::fromRec(const SetRec& rec)
{
    BoxGameRecord r;
    r.cleared = rec.nVal;
    r.bonusPaid = fieldNumber(rec.sFlag) >= 1;
    r.contribution = fieldNumber(rec.sText100);
    return r;
}

void BoxGameRecord::writeTo(SetRec& rec) const
{
    rec.nVal = cleared;
    if (bonusPaid != (fieldNumber(rec.sFlag) >= 1))
        rec.sFlag = bonusPaid ? QStringLiteral("1") : QString();
    rec.sText100 = numberText(contribution);
}

RouletteRecord RouletteRecord::fromRec(const SetRec& rec)
{
    RouletteRecord r;
    r.longestWin = rec.nVal;
    r.longestLoss = fieldNumber(rec.sFlag);
    r.tax = fieldNumber(rec.sText50);
    r.net = fieldNumber(rec.sText100);
    return r;
}

void RouletteRecord::writeTo(SetRec& rec) const
{
    rec.nVal = longestWin;
    rec.sFlag = numberText(longestLoss);
    rec.sText50 = numberText(tax);
    rec.sText100 = numberText(net);
}

} // namespace qm
