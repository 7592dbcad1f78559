#pragma once

#include <QString>

#include <optional>

class QTextDocument;

namespace qm::lookups {

// One star sign's or zodiac animal's text as the panel shows it.
struct XinXiangText
{
    int box = -1; // 0: the star-sign box, 1: the animal box, -1: no box (an id outside 1-24)
    QString text; // `xtext`: RTF or plain text; empty when the row is missing
    std::optional<QString> caption; // `xdate`; none when the row is missing or the field null
};

// Reads rows 1-24 of `XinXiang` (1-12 the star signs from 白羊 to 双鱼, 13-24 the animals from
// 子鼠 to 亥猪). The id is a bound value; the database is opened for the read and closed after.
// A missing, locked or broken database reads as a missing row.
class XinXiangStore
{
public:
    static constexpr int kFirstSign = 1;
    static constexpr int kFirstAnimal = 13;
    static constexpr int kLastAnimal = 24;

    explicit XinXiangStore(QString mainDbPath);

    // The box the row belongs to and its text and caption.
    XinXiangText load(int id) const;

    // Shows `text` in `doc`: RTF through the program's reader, anything else as plain text.
    // The document is emptied first, so a missing row leaves it empty.
    static void show(const QString& text, QTextDocument& doc);

private:
    QString m_dbPath;
};

// The captions the texts carry, from the calendar engine: a sign's "MM/DD--MM/DD" and an
// animal's two years twelve apart, "1978年,1990年".
QString signDateRange(int sign); // 0-11, 白羊 … 双鱼
QString animalYears(int animal); // 0-11, 鼠 … 猪
// The label captions: "白羊" … "双鱼" and "子鼠" … "亥猪".
QString signLabel(int sign);
QString animalLabel(int animal);

} // namespace qm::lookups
