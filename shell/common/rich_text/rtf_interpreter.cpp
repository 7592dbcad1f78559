#include "shell/common/rich_text/rtf_interpreter.h"

#include "shell/common/rich_text/rtf_picture.h"
#include "shell/common/rich_text/run_format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qm::rich_text {

namespace {

constexpr char16_t kLineSeparator = 0x2028;
constexpr int kMaxHalfPoints = 3276; // 1638 pt, the largest size word processors offer
constexpr int kBaseHalfPoints = 18;

// The value of each ASCII hex digit, -1 for every other character: picture data is most of the
// characters of an entry with a photo.
constexpr auto kHexValues = [] {
    std::array<signed char, 0x80> values{};
    for (auto& v : values)
        v = -1;
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        values['a' + i] = static_cast<signed char>(10 + i);
        values['A' + i] = static_cast<signed char>(10 + i);
    }
    return values;
}();

int hexValue(char16_t c)
{
    return c < 0x80 ? kHexValues[c] : -1;
}

// Enough of a picture for its size: the header of a PNG, or the markers of a JPEG up to its
// frame as this program's writer stores one.
constexpr qsizetype kPictureHeaderBytes = 4096;

} // namespace

// The bytes of a picture's parts: hex digits in pairs (other characters skipped, an odd digit
// waits for the next across parts), binary data byte for byte; at most `limit` bytes (-1: all),
// `cut` telling whether the parts went on beyond them.
QByteArray RtfInterpreter::pictureData(const QList<PicturePart>& parts, qsizetype limit, bool* cut)
{
    // Room for all of it (or the limit) first, then written in place: a photo is tens of
    // thousands of bytes, one call per byte would cost more than the decoding.
    qsizetype room = 0;
    for (const PicturePart& part : parts)
        room += part.binary ? part.text.size() : part.text.size() / 2 + 1;
    if (limit >= 0)
        room = std::min(room, limit);
    QByteArray data(room, Qt::Uninitialized);
    char* out = data.data();
    qsizetype size = 0;
    *cut = false;
    int nibble = -1;
    const auto full = [&] {
        if (limit < 0 || size < limit)
            return false;
        *cut = true;
        return true;
    };
    const auto done = [&] {
        data.truncate(size);
        return data;
    };
    for (const PicturePart& part : parts) {
        if (part.binary) {
            for (const QChar c : part.text) {
                if (full())
                    return done();
                out[size++] = static_cast<char>(c.unicode() & 0xFF);
            }
            continue;
        }
        for (const QChar c : part.text) {
            const int v = hexValue(c.unicode());
            if (v < 0)
                continue;
            if (nibble < 0) {
                if (full())
                    return done();
                nibble = v;
            } else {
                out[size++] = static_cast<char>(nibble * 16 + v);
                nibble = -1;
            }
        }
    }
    return done();
}

namespace {

bool isDropped(char16_t c)
{
    // Control characters but the tab, and characters a document gives a meaning of its own
    // (paragraph separator, frame marks, the object replacement character of pictures).
    return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC;
}

// Drops what is no visible character of a run: see isDropped, and unpaired surrogates.
void sanitize(QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDropped(c.unicode()) || c.isSurrogate())
            break;
    }
    if (i == n)
        return;
    QString out;
    out.reserve(n);
    out.append(QStringView(text).first(i));
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text[i + 1].isLowSurrogate()) {
                out.append(c);
                out.append(text[i + 1]);
                ++i;
            }
            continue;
        }
        if (c.isLowSurrogate() || isDropped(c.unicode()))
            continue;
        out.append(c);
    }
    text = std::move(out);
}

} // namespace

RtfInterpreter::RtfInterpreter(RtfSink& sink)
    : sink_(sink)
{
}

void RtfInterpreter::run(QStringView rtf, bool highCharsAreBytes)
{
    RtfTokenizer tokenizer(rtf, highCharsAreBytes);
    groups_.append(Group{}); // text before the first group is read as in the document
    while (!finished_ && !sink_.done() && step(tokenizer)) { }
    if (!finished_)
        finalAlign_ = groups_.last().align;
    finish();
}

bool RtfInterpreter::step(RtfTokenizer& tokenizer)
{
    RtfToken token = tokenizer.next();
    if (token.kind == RtfToken::Kind::End)
        return false;
    if (overflow_ > 0) {
        // Inside groups nested too deep: only their braces count.
        if (token.kind == RtfToken::Kind::GroupOpen)
            ++overflow_;
        else if (token.kind == RtfToken::Kind::GroupClose)
            --overflow_;
        else if (token.kind == RtfToken::Kind::Word && token.text == u"bin")
            tokenizer.takeBinary(token.param);
        return true;
    }
    if (ucSkip_ > 0) {
        // The fallback of a \u: characters, bytes and words count one each; a brace ends it.
        switch (token.kind) {
        case RtfToken::Kind::Text: {
            const qsizetype skip = std::min<qint64>(ucSkip_, token.text.size());
            ucSkip_ -= skip;
            token.text = token.text.sliced(skip);
            if (token.text.isEmpty())
                return true;
            break;
        }
        case RtfToken::Kind::Word:
            --ucSkip_;
            if (token.text == u"bin")
                tokenizer.takeBinary(token.param);
            return true;
        case RtfToken::Kind::Symbol:
        case RtfToken::Kind::Byte:
            --ucSkip_;
            return true;
        default:
            ucSkip_ = 0;
            break;
        }
    }
    switch (token.kind) {
    case RtfToken::Kind::GroupOpen:
        openGroup();
        break;
    case RtfToken::Kind::GroupClose:
        if (!closeGroup())
            finished_ = true;
        break;
    case RtfToken::Kind::Word:
        word(token, tokenizer);
        break;
    case RtfToken::Kind::Symbol:
        symbol(token.symbol);
        break;
    case RtfToken::Kind::Text:
        groups_.last().star = false;
        addText(token.text, false);
        break;
    case RtfToken::Kind::Byte:
        groups_.last().star = false;
        addByte(token.byte);
        break;
    case RtfToken::Kind::End:
        break;
    }
    return true;
}

void RtfInterpreter::openGroup()
{
    flushRun();
    if (groups_.size() > kMaxDepth) {
        overflow_ = 1;
        return;
    }
    Group g = groups_.last();
    g.star = false;
    groups_.append(g);
}

bool RtfInterpreter::closeGroup()
{
    if (groups_.size() == 1)
        return true; // a stray brace before the document
    flushRun();
    const Group& g = groups_.last();
    if (g.dest == Dest::FontTable && fontIndex_ >= 0)
        commitFont();
    if (groups_.size() == pictureDepth_)
        finishPicture();
    if (groups_.size() == 2) {
        // The document's group ends: the rest of the input is no part of it.
        finalAlign_ = g.align;
        groups_.removeLast();
        return false;
    }
    groups_.removeLast();
    return true;
}

void RtfInterpreter::word(const RtfToken& token, RtfTokenizer& tokenizer)
{
    // \u is most words of Chinese text: it skips the table, and its fallback is skipped here.
    const bool unicode = token.text.size() == 1 && token.text[0] == u'u';
    const RtfWordInfo info = unicode ? RtfWordInfo{RtfWord::Unicode, 0} : lookUpRtfWord(token.text);
    Group& g = groups_.last();
    const bool star = g.star;
    g.star = false;

    if (info.word == RtfWord::Bin) {
        const QStringView data = tokenizer.takeBinary(std::max(0, token.param));
        if (g.dest == Dest::Picture) {
            flushBytes();
            addPicturePart(data, true);
        }
        return;
    }
    if (g.dest == Dest::Skip)
        return;

    // Characters first: they do not end the run.
    switch (info.word) {
    case RtfWord::Unicode:
        if (token.hasParam) {
            const int code = token.param < 0 ? token.param + 65536 : token.param;
            if (code >= 0 && code <= 0xFFFF)
                addUnicode(static_cast<char16_t>(code));
            ucSkip_ = g.uc - tokenizer.skipText(g.uc);
            // Chinese text is one \u after another: in the document's text, with nothing waiting to
            // be joined to them, the ones that follow go straight into the run.
            if (ucSkip_ == 0 && g.dest == Dest::Normal && bytes_.isEmpty() && !cellPending_ && highSurrogate_ == 0)
                tokenizer.takeUnicodeText(g.uc, run_, &ucSkip_);
        }
        return;
    case RtfWord::Character:
        addChar(info.character);
        return;
    case RtfWord::Tab:
        addChar(u'\t');
        return;
    case RtfWord::Line:
        addChar(kLineSeparator);
        return;
    default:
        break;
    }

    flushRun();
    switch (info.word) {
    case RtfWord::SkipDestination:
        g.dest = Dest::Skip;
        return;
    case RtfWord::FontTable:
        g.dest = Dest::FontTable;
        return;
    case RtfWord::ColorTable:
        g.dest = Dest::ColorTable;
        return;
    case RtfWord::Pict:
        if (g.dest == Dest::Normal && pictureDepth_ < 0) {
            g.dest = Dest::Picture;
            pictureDepth_ = groups_.size();
            blip_ = Blip::None;
            pictureParts_.clear();
        } else {
            g.dest = Dest::Skip;
        }
        return;
    case RtfWord::ShpPict:
    case RtfWord::Field:
    case RtfWord::FldRslt:
    case RtfWord::ListText:
        return;
    case RtfWord::Upr:
        if (g.dest == Dest::Normal)
            g.dest = Dest::UprSkip;
        return;
    case RtfWord::Ud:
        if (g.dest == Dest::UprSkip)
            g.dest = Dest::Normal;
        return;
    default:
        break;
    }
    if (star) {
        // An optional destination this reader does not know.
        g.dest = Dest::Skip;
        return;
    }

    switch (info.word) {
    case RtfWord::UnicodeSkip:
        if (token.hasParam)
            g.uc = std::clamp(token.param, 0, 1 << 20);
        return;
    case RtfWord::AnsiCodePage:
        if (token.hasParam && token.param > 0)
            ansiCodePage_ = token.param;
        return;
    case RtfWord::DefaultFont:
        if (token.hasParam)
            defaultFont_ = token.param;
        return;
    default:
        break;
    }

    switch (g.dest) {
    case Dest::FontTable:
        if (info.word == RtfWord::Font && token.hasParam) {
            if (fontIndex_ >= 0)
                commitFont();
            fontIndex_ = std::max(0, token.param);
        } else if (info.word == RtfWord::FontCharset && token.hasParam) {
            font_.charset = token.param;
        } else if (info.word == RtfWord::FontCodePage && token.hasParam) {
            font_.codePage = std::max(0, token.param);
        }
        return;
    case Dest::ColorTable:
        if (info.word == RtfWord::Red || info.word == RtfWord::Green || info.word == RtfWord::Blue) {
            const int value = std::clamp(token.param, 0, 255);
            (info.word == RtfWord::Red ? red_ : info.word == RtfWord::Green ? green_ : blue_) = value;
            colorGiven_ = true;
        }
        return;
    case Dest::Picture:
        if (info.word == RtfWord::PngBlip || info.word == RtfWord::JpegBlip) {
            if (blip_ == Blip::None)
                blip_ = Blip::Supported;
        } else if (info.word == RtfWord::OtherBlip) {
            blip_ = Blip::Other;
        }
        return;
    default:
        break;
    }

    if (g.dest == Dest::Normal) {
        switch (info.word) {
        case RtfWord::Par:
            cellPending_ = false;
            endParagraph();
            return;
        case RtfWord::Row:
            cellPending_ = false;
            endParagraph();
            return;
        case RtfWord::Cell:
            cellPending_ = true;
            return;
        default:
            break;
        }
    }
    formatWord(info.word, token);
}

void RtfInterpreter::formatWord(RtfWord word, const RtfToken& token)
{
    Group& g = groups_.last();
    const bool on = !token.hasParam || token.param != 0;
    switch (word) {
    case RtfWord::Bold:
        g.bold = on;
        break;
    case RtfWord::Italic:
        g.italic = on;
        break;
    case RtfWord::Underline:
    case RtfWord::UnderlineOther:
        g.underline = on;
        break;
    case RtfWord::UnderlineNone:
        g.underline = false;
        break;
    case RtfWord::Font:
        if (token.hasParam)
            g.font = token.param;
        break;
    case RtfWord::FontSize:
        if (token.hasParam && token.param > 0)
            g.halfPoints = std::min(token.param, kMaxHalfPoints);
        break;
    case RtfWord::AssocFont:
        if (token.hasParam) {
            g.assocFont = token.param;
            if (g.dbch)
                g.dbchFont = token.param;
        }
        break;
    case RtfWord::AssocFontSize:
        if (token.hasParam && token.param > 0)
            g.assocHalfPoints = std::min(token.param, kMaxHalfPoints);
        break;
    case RtfWord::Color:
        if (token.hasParam)
            g.color = std::max(0, token.param);
        break;
    case RtfWord::Plain:
        g.bold = g.italic = g.underline = g.dbch = false;
        g.font = g.dbchFont = g.assocFont = -1;
        g.halfPoints = g.assocHalfPoints = 0;
        g.color = 0;
        break;
    case RtfWord::Loch:
    case RtfWord::Hich:
        g.dbch = false;
        break;
    case RtfWord::Dbch:
        g.dbch = true;
        break;
    case RtfWord::Pard:
    case RtfWord::AlignLeft:
    case RtfWord::AlignJustify: // the editors align left, centre or right only
        g.align = Qt::AlignLeft;
        break;
    case RtfWord::AlignCenter:
        g.align = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        g.align = Qt::AlignRight;
        break;
    default:
        break;
    }
}

void RtfInterpreter::symbol(char16_t c)
{
    Group& g = groups_.last();
    if (c == u'*') {
        g.star = true;
        return;
    }
    g.star = false;
    if (g.dest == Dest::Skip)
        return;
    switch (c) {
    case u'\\':
    case u'{':
    case u'}':
        addText(QStringView(&c, 1), true);
        break;
    case u'~':
        addChar(0x00A0);
        break;
    case u'_':
        addChar(0x2011);
        break;
    default:
        break; // \- optional hyphen, \: index entry, \| formula: nothing visible
    }
}

void RtfInterpreter::addText(QStringView text, bool ascii)
{
    switch (groups_.last().dest) {
    case Dest::Normal:
        highSurrogate_ = 0;
        if (ascii || std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            if (!bytes_.isEmpty()) {
                // ASCII right after code-page bytes may be the second byte of a character.
                for (const QChar c : text)
                    bytes_.append(static_cast<char>(c.unicode()));
                return;
            }
        } else {
            flushBytes();
        }
        if (cellPending_) {
            run_.append(u'\t');
            cellPending_ = false;
        }
        run_.append(text);
        return;
    case Dest::FontTable:
        highSurrogate_ = 0;
        for (;;) {
            const qsizetype end = text.indexOf(u';');
            const QStringView part = end < 0 ? text : text.first(end);
            if (!bytes_.isEmpty() &&
                std::all_of(part.begin(), part.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                for (const QChar c : part)
                    bytes_.append(static_cast<char>(c.unicode()));
            } else {
                flushBytes();
                font_.name.append(part);
            }
            if (end < 0)
                return;
            flushBytes();
            if (fontIndex_ >= 0)
                commitFont();
            else
                font_ = FontEntry{}; // a name without a font number names nothing
            text = text.sliced(end + 1);
        }
    case Dest::ColorTable:
        for (const QChar c : text) {
            if (c == u';')
                commitColor();
        }
        return;
    case Dest::Picture:
        // A brace or backslash given as a control symbol is no hex digit.
        if (!ascii)
            addPicturePart(text, false);
        return;
    case Dest::Skip:
    case Dest::UprSkip:
        return;
    }
}

void RtfInterpreter::addChar(char16_t c)
{
    const Dest dest = groups_.last().dest;
    if (dest == Dest::Normal || dest == Dest::FontTable) {
        highSurrogate_ = 0;
        putChars(QStringView(&c, 1));
    }
}

void RtfInterpreter::addUnicode(char16_t c)
{
    const Dest dest = groups_.last().dest;
    if (dest != Dest::Normal && dest != Dest::FontTable)
        return;
    if (QChar::isHighSurrogate(c)) {
        highSurrogate_ = c; // a high half still waiting had no low half: it is dropped
    } else if (QChar::isLowSurrogate(c)) {
        if (highSurrogate_ != 0) {
            const char16_t pair[2] = {highSurrogate_, c};
            highSurrogate_ = 0;
            putChars(QStringView(pair, 2));
        }
    } else {
        addChar(c);
    }
}

void RtfInterpreter::putChars(QStringView chars)
{
    flushBytes();
    if (groups_.last().dest == Dest::FontTable) {
        font_.name.append(chars);
        return;
    }
    if (cellPending_) {
        run_.append(u'\t');
        cellPending_ = false;
    }
    run_.append(chars);
}

void RtfInterpreter::addByte(unsigned char b)
{
    const Dest dest = groups_.last().dest;
    if (dest == Dest::Normal || dest == Dest::FontTable) {
        highSurrogate_ = 0;
        bytes_.append(static_cast<char>(b));
    }
}

void RtfInterpreter::addPicturePart(QStringView text, bool binary)
{
    if (!text.isEmpty())
        pictureParts_.append({text, binary});
}

void RtfInterpreter::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    const Dest dest = groups_.last().dest;
    if (dest == Dest::FontTable) {
        const int codePage = font_.codePage > 0 ? font_.codePage : codePageOfCharset(font_.charset);
        font_.name.append(decoder_.decode(codePage > 0 ? codePage : ansiCodePage_, bytes_));
    } else if (dest == Dest::Normal) {
        if (cellPending_) {
            run_.append(u'\t');
            cellPending_ = false;
        }
        run_.append(decoder_.decode(codePageFor(effectiveFont(groups_.last())), bytes_));
    }
    bytes_.clear();
}

void RtfInterpreter::flushRun()
{
    flushBytes();
    if (run_.isEmpty())
        return;
    sanitize(run_);
    if (!run_.isEmpty()) {
        contentFollows();
        if (sink_.wantsStyle())
            sink_.text(run_, style());
        else
            sink_.text(run_, RunStyle{});
    }
    run_.clear();
}

void RtfInterpreter::contentFollows()
{
    if (pendingBreak_) {
        sink_.paragraphBreak();
        pendingBreak_ = false;
    }
}

void RtfInterpreter::endParagraph()
{
    highSurrogate_ = 0;
    contentFollows();
    sink_.paragraphAlignment(groups_.last().align);
    pendingBreak_ = true;
}

void RtfInterpreter::commitFont()
{
    flushBytes();
    font_.name = cleanFontName(font_.name);
    fonts_.insert(fontIndex_, std::move(font_));
    font_ = FontEntry{};
    fontIndex_ = -1;
}

void RtfInterpreter::commitColor()
{
    colors_.append(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
}

void RtfInterpreter::finishPicture()
{
    pictureDepth_ = -1;
    const QList<PicturePart> parts = std::exchange(pictureParts_, {});
    if (blip_ != Blip::Supported)
        return;
    // A sink that only counts pictures needs the size of the picture's header: its first bytes
    // are decoded, and all of them only when the header lies beyond those.
    bool cut = false;
    QByteArray data = pictureData(parts, sink_.wantsPictureData() ? -1 : kPictureHeaderBytes, &cut);
    if (data.isEmpty())
        return;
    QSize size = probePicture(data);
    if (!size.isValid() && cut) {
        data = pictureData(parts, -1, &cut);
        size = probePicture(data);
    }
    if (!size.isValid())
        return;
    highSurrogate_ = 0;
    contentFollows();
    if (cellPending_) {
        sink_.text(u"\t", sink_.wantsStyle() ? style() : RunStyle{});
        cellPending_ = false;
    }
    sink_.picture(data, size);
}

void RtfInterpreter::finish()
{
    flushRun();
    if (!pendingBreak_)
        sink_.paragraphAlignment(finalAlign_);
}

int RtfInterpreter::effectiveFont(const Group& g) const
{
    if (g.dbch && g.dbchFont >= 0)
        return g.dbchFont;
    if (g.font >= 0)
        return g.font;
    return g.assocFont;
}

int RtfInterpreter::codePageFor(int fontIndex) const
{
    const auto it = fonts_.constFind(fontIndex >= 0 ? fontIndex : defaultFont_);
    if (it != fonts_.constEnd()) {
        if (it->codePage > 0)
            return it->codePage;
        if (const int codePage = codePageOfCharset(it->charset); codePage > 0)
            return codePage;
    }
    return ansiCodePage_;
}

RunStyle RtfInterpreter::style() const
{
    const Group& g = groups_.last();
    RunStyle s;
    if (const auto it = fonts_.constFind(effectiveFont(g)); it != fonts_.constEnd()) {
        if (it->name != baseFontFamily())
            s.family = it->name;
    }
    const int halfPoints = g.halfPoints > 0 ? g.halfPoints : g.assocHalfPoints;
    if (halfPoints != kBaseHalfPoints)
        s.halfPoints = halfPoints;
    s.bold = g.bold;
    s.italic = g.italic;
    s.underline = g.underline;
    if (g.color < colors_.size())
        s.color = colors_[g.color];
    return s;
}

} // namespace qm::rich_text
