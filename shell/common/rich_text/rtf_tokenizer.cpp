#include "shell/common/rich_text/rtf_tokenizer.h"

#include <array>
#include <limits>

namespace qm::rich_text {

namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The ASCII characters that end a run of text.
constexpr auto kEndsText = [] {
    std::array<bool, 0x80> ends{};
    for (const char16_t c : {u'{', u'}', u'\\', u'\r', u'\n', u'\0'})
        ends[c] = true;
    return ends;
}();

RtfToken tokenOf(RtfToken::Kind kind)
{
    RtfToken token;
    token.kind = kind;
    return token;
}

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

RtfTokenizer::RtfTokenizer(QStringView input, bool highCharsAreBytes)
    : in_(input)
    , highCharsAreBytes_(highCharsAreBytes)
{
}

RtfToken RtfTokenizer::next()
{
    while (pos_ < in_.size()) {
        const char16_t c = in_[pos_].unicode();
        if (c == u'\r' || c == u'\n' || c == 0) {
            ++pos_;
            continue;
        }
        if (c == u'{') {
            ++pos_;
            return tokenOf(RtfToken::Kind::GroupOpen);
        }
        if (c == u'}') {
            ++pos_;
            return tokenOf(RtfToken::Kind::GroupClose);
        }
        if (c == u'\\') {
            ++pos_;
            if (pos_ >= in_.size())
                break;
            if (isAsciiLetter(in_[pos_].unicode()))
                return controlWord();
            RtfToken symbol = controlSymbol();
            if (symbol.kind == RtfToken::Kind::End)
                continue; // a cut \' gives nothing
            return symbol;
        }
        if (highCharsAreBytes_ && c >= 0x80 && c <= 0xFF) {
            ++pos_;
            RtfToken token = tokenOf(RtfToken::Kind::Byte);
            token.byte = static_cast<unsigned char>(c);
            return token;
        }
        const qsizetype start = pos_;
        const char16_t* data = in_.utf16();
        const qsizetype size = in_.size();
        while (pos_ < size) {
            const char16_t d = data[pos_];
            if (d < 0x80 ? kEndsText[d] : (highCharsAreBytes_ && d <= 0xFF))
                break;
            ++pos_;
        }
        RtfToken token = tokenOf(RtfToken::Kind::Text);
        token.text = in_.sliced(start, pos_ - start);
        return token;
    }
    return tokenOf(RtfToken::Kind::End);
}

RtfToken RtfTokenizer::controlWord()
{
    const qsizetype start = pos_;
    while (pos_ < in_.size() && isAsciiLetter(in_[pos_].unicode()))
        ++pos_;
    RtfToken token = tokenOf(RtfToken::Kind::Word);
    token.text = in_.sliced(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < in_.size() && in_[pos_] == u'-' && isDigit(in_[pos_ + 1].unicode())) {
        negative = true;
        ++pos_;
    }
    if (pos_ < in_.size() && isDigit(in_[pos_].unicode())) {
        constexpr qint64 limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_].unicode())) {
            value = std::min(limit, value * 10 + (in_[pos_].unicode() - u'0'));
            ++pos_;
        }
        token.hasParam = true;
        token.param = static_cast<int>(negative ? -value : value);
    }
    if (pos_ < in_.size() && in_[pos_] == u' ')
        ++pos_;
    return token;
}

RtfToken RtfTokenizer::controlSymbol()
{
    const char16_t c = in_[pos_].unicode();
    ++pos_;
    if (c == u'\'') {
        if (pos_ + 1 < in_.size()) {
            const int high = hexValue(in_[pos_].unicode());
            const int low = hexValue(in_[pos_ + 1].unicode());
            if (high >= 0 && low >= 0) {
                pos_ += 2;
                RtfToken token = tokenOf(RtfToken::Kind::Byte);
                token.byte = static_cast<unsigned char>(high * 16 + low);
                return token;
            }
        }
        return tokenOf(RtfToken::Kind::End);
    }
    if (c == u'\r' || c == u'\n') {
        // A backslash before a line end is a paragraph mark.
        RtfToken token = tokenOf(RtfToken::Kind::Word);
        token.text = u"par";
        return token;
    }
    RtfToken token = tokenOf(RtfToken::Kind::Symbol);
    token.symbol = c;
    return token;
}

qint64 RtfTokenizer::skipText(qint64 count)
{
    qint64 skipped = 0;
    while (skipped < count && pos_ < in_.size()) {
        const char16_t c = in_[pos_].unicode();
        if (c < 0x80 ? kEndsText[c] : (highCharsAreBytes_ && c <= 0xFF))
            break;
        ++pos_;
        ++skipped;
    }
    return skipped;
}

QStringView RtfTokenizer::takeBinary(qint64 count)
{
    const qsizetype n = static_cast<qsizetype>(std::clamp<qint64>(count, 0, in_.size() - pos_));
    const QStringView data = in_.sliced(pos_, n);
    pos_ += n;
    return data;
}

} // namespace qm::rich_text
