#pragma once

#include <QStringView>

namespace qm::rich_text {

// One piece of RTF: a brace, a control word or symbol, a run of text or one byte of text given in
// a code page (\'xx, or a raw byte above 0x7F in RTF read as bytes).
struct RtfToken
{
    enum class Kind { End, GroupOpen, GroupClose, Word, Symbol, Text, Byte };
    Kind kind = Kind::End;
    QStringView text; // the word's name, or the run of text
    int param = 0;
    bool hasParam = false;
    char16_t symbol = 0;
    unsigned char byte = 0;
};

// Splits RTF into tokens, in one pass without recursion. Line feeds and carriage returns between
// tokens are dropped (RTF ignores them); a parameter beyond the range of int is held at its limit;
// a cut \' gives nothing.
class RtfTokenizer
{
public:
    // With highCharsAreBytes, characters U+0080..U+00FF are bytes of RTF read as Latin-1 (bytes to
    // decode in the document's code page); otherwise they are text of their own.
    RtfTokenizer(QStringView input, bool highCharsAreBytes);

    RtfToken next();

    // Skips up to `count` characters of plain text (the fallback of a \u), stopping before any
    // markup; returns how many it skipped.
    qint64 skipText(qint64 count);

    // When the next token is a \u with its number (line ends before it are dropped, as next()
    // drops them), takes it and gives the number as next() would; otherwise takes nothing.
    // Chinese text is one \u after another: this reads them without a token each.
    bool takeUnicodeWord(int* param);

    // Reads on while the next token is a \u whose number gives a character that is no surrogate
    // half, appending each character to `out` and skipping its `fallback` characters of plain text
    // (as skipText); stops before any other token, or after a word whose fallback was cut short,
    // whose part not skipped it gives in `unskipped`. Appends as reading the words one by one
    // would, without a token each.
    void takeUnicodeText(qint64 fallback, QString& out, qint64* unskipped);

    // The next `count` characters as binary data (\binN), at most what is left.
    QStringView takeBinary(qint64 count);

private:
    RtfToken controlWord();
    RtfToken controlSymbol();

    QStringView in_;
    qsizetype pos_ = 0;
    bool highCharsAreBytes_;
};

} // namespace qm::rich_text
