#pragma once

#include <QString>

namespace qm::lookups {

// Builds the seed rows 1-24 of `XinXiang` (assets/db/seed/XinXiang.signs.sql) from the readable
// sources in assets/db/seed/xinxiang/: one UTF-8 file per row, "01.txt" … "24.txt". In a source,
// a line "# 标题" is a heading and every other non-empty line a paragraph. The text is stored as
// RTF from the program's one writer (bold coloured headings, plain paragraphs); the caption is
// the sign's date range or the animal's years from the calendar engine.
class XinXiangSeed
{
public:
    static constexpr int kRows = 24;

    static QString sourceName(int id); // "08.txt"
    // The RTF of one source text.
    static QString rtfOf(const QString& source);
    // The caption of row `id`.
    static QString captionOf(int id);
    // The whole seed file; empty with `error` set when a source cannot be read.
    static QString build(const QString& sourceDir, QString* error);
};

} // namespace qm::lookups
