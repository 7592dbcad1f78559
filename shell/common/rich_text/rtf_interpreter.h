#pragma once

#include "shell/common/rich_text/rtf_code_page.h"
#include "shell/common/rich_text/rtf_keywords.h"
#include "shell/common/rich_text/rtf_sink.h"
#include "shell/common/rich_text/rtf_tokenizer.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace qm::rich_text {

// Reads RTF and tells a sink what it shows: runs of text with their style, pictures, paragraph
// breaks and alignments. One loop over the tokens with an explicit stack of group states: no
// recursion, nesting beyond kMaxDepth is dropped, time and memory linear in the input.
//
// Paragraphs: every \par ends a paragraph; an empty paragraph after the last \par is no
// paragraph (the writer ends every paragraph with \par, as other programs do).
class RtfInterpreter
{
public:
    static constexpr int kMaxDepth = 200;

    explicit RtfInterpreter(RtfSink& sink);

    // highCharsAreBytes: see RtfTokenizer.
    void run(QStringView rtf, bool highCharsAreBytes);

private:
    enum class Dest : quint8 { Normal, Skip, UprSkip, FontTable, ColorTable, Picture };
    enum class Blip : quint8 { None, Supported, Other };

    struct Group
    {
        Dest dest = Dest::Normal;
        bool star = false; // a \* just before: an unknown destination is skipped
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool dbch = false;
        Qt::Alignment align = Qt::AlignLeft;
        int font = -1;
        int dbchFont = -1;
        int assocFont = -1;
        int halfPoints = 0;
        int assocHalfPoints = 0;
        int color = 0;
        int uc = 1;
    };

    // A piece of the input that holds picture data: hex text, or the binary data of \bin.
    struct PicturePart
    {
        QStringView text;
        bool binary = false;
    };

    struct FontEntry
    {
        QString name;
        int charset = -1;
        int codePage = 0;
    };

    bool step(RtfTokenizer& tokenizer);
    void openGroup();
    bool closeGroup();
    void word(const RtfToken& token, RtfTokenizer& tokenizer);
    void formatWord(RtfWord word, const RtfToken& token);
    void symbol(char16_t c);
    void addText(QStringView text, bool ascii);
    void addChar(char16_t c);
    void addUnicode(char16_t c);
    void putChars(QStringView chars);
    void addByte(unsigned char b);
    void addPicturePart(QStringView text, bool binary);
    void flushBytes();
    void flushRun();
    void contentFollows();
    void endParagraph();
    void commitFont();
    void commitColor();
    void finishPicture();
    void finish();
    static QByteArray pictureData(const QList<PicturePart>& parts, qsizetype limit, bool* cut);

    int effectiveFont(const Group& g) const;
    int codePageFor(int fontIndex) const;
    RunStyle style() const;

    RtfSink& sink_;
    QList<Group> groups_;
    int overflow_ = 0;
    bool finished_ = false;
    Qt::Alignment finalAlign_ = Qt::AlignLeft;

    qint64 ucSkip_ = 0;
    int ansiCodePage_ = 1252;
    int defaultFont_ = -1;

    QHash<int, FontEntry> fonts_;
    int fontIndex_ = -1; // the font table entry being read, or -1
    FontEntry font_;
    QList<QColor> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;

    QString run_;
    // The high half of a surrogate pair given by \u, waiting for its low half: other writers put
    // control words (\ucN above all) between the two. Anything else that comes first drops it.
    char16_t highSurrogate_ = 0;
    QByteArray bytes_;
    CodePageDecoder decoder_;
    bool pendingBreak_ = false;
    bool cellPending_ = false;

    // The open picture's data as the pieces of the input that hold it, decoded only when the
    // picture ends, and only as far as the sink needs it.
    qsizetype pictureDepth_ = -1; // depth of the open \pict group, or -1
    Blip blip_ = Blip::None;
    QList<PicturePart> pictureParts_;
};

} // namespace qm::rich_text
