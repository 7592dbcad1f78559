#pragma once

#include <QStringView>

namespace qm::rich_text {

// What a control word does to the reader. Every word not named here is ignored.
enum class RtfWord {
    Unknown,
    // Destinations.
    SkipDestination, // a group that is never shown: headers, style sheet, document info, objects ...
    FontTable,
    ColorTable,
    Pict,
    ShpPict, // the picture of a shape: read
    Field,
    FldRslt, // a field's visible result: read, even marked with \*
    Upr, // two versions of a text: the first is skipped, its \ud version is read
    Ud,
    ListText, // the marker of a list item, shown as text
    // Character formats.
    Bold,
    Italic,
    Underline,
    UnderlineOther, // another underline style: underlined
    UnderlineNone,
    Font,
    FontSize,
    AssocFont,
    AssocFontSize,
    Color,
    Plain,
    Loch,
    Hich,
    Dbch,
    // Paragraph formats.
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    // Text.
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Unicode,
    UnicodeSkip,
    Bin,
    Character, // a word that stands for one character (\emdash, \bullet ...)
    // Header and tables.
    AnsiCodePage,
    Ansi,
    DefaultFont,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    PngBlip,
    JpegBlip,
    OtherBlip,
};

struct RtfWordInfo
{
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0; // for RtfWord::Character
};

RtfWordInfo lookUpRtfWord(QStringView name);

} // namespace qm::rich_text
