#include "shell/common/rich_text/rtf_tokenizer.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool endsText(char16_t c, bool highCharsAreBytes)
{
    return c < 0x80 ? kEndsText[c] : (highCharsAreBytes && c <= 0xFF);
}

// The first position from `pos` on whose character ends a run of text, or `size`. Runs are long
// (the hex digits of a picture are most of an article with a photo), so eight characters are
// looked at at once where the processor can.
qsizetype endOfText(const char16_t* data, qsizetype pos, qsizetype size, bool highCharsAreBytes)
{
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi16('{');
    const __m128i close = _mm_set1_epi16('}');
    const __m128i backslash = _mm_set1_epi16('\\');
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i highMask = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i highValue = _mm_set1_epi16(0x0080);
    while (pos + 8 <= size) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, open), _mm_cmpeq_epi16(chunk, close)),
                                   _mm_or_si128(_mm_cmpeq_epi16(chunk, backslash), _mm_cmpeq_epi16(chunk, cr)));
        hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi16(chunk, lf), _mm_cmpeq_epi16(chunk, zero)));
        if (highCharsAreBytes)
            hit = _mm_or_si128(hit, _mm_cmpeq_epi16(_mm_and_si128(chunk, highMask), highValue));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0)
            return pos + std::countr_zero(static_cast<unsigned>(mask)) / 2;
        pos += 8;
    }
#endif
    while (pos < size && !endsText(data[pos], highCharsAreBytes))
        ++pos;
    return pos;
}

// The digits of a control word's parameter from `p` on, `p` moved past them; a value beyond the
// range of int is held at its limit.
qint64 readDigits(const char16_t* data, qsizetype size, qsizetype& p)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (unsigned digit = 0; p < size && (digit = unsigned(data[p]) - u'0') <= 9; ++p)
        value = std::min(limit, value * 10 + digit);
    return value;
}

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
        pos_ = endOfText(in_.utf16(), pos_, in_.size(), highCharsAreBytes_);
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
        const qint64 value = readDigits(in_.utf16(), in_.size(), pos_);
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

bool RtfTokenizer::takeUnicodeWord(int* param)
{
    const char16_t* data = in_.utf16();
    const qsizetype size = in_.size();
    qsizetype p = pos_;
    while (p < size && (data[p] == u'\r' || data[p] == u'\n' || data[p] == 0))
        ++p;
    // "\u" and then a digit, or a minus and a digit: anything else is another word or no number.
    if (p + 2 >= size || data[p] != u'\\' || data[p + 1] != u'u')
        return false;
    const bool negative = data[p + 2] == u'-';
    const qsizetype digits = p + (negative ? 3 : 2);
    if (digits >= size || !isDigit(data[digits]))
        return false;
    p = digits;
    const qint64 value = readDigits(data, size, p);
    if (p < size && data[p] == u' ')
        ++p;
    pos_ = p;
    *param = static_cast<int>(negative ? -value : value);
    return true;
}

void RtfTokenizer::takeUnicodeText(qint64 fallback, QString& out, qint64* unskipped)
{
    *unskipped = 0;
    std::array<char16_t, 256> chars{};
    std::size_t held = 0;
    for (;;) {
        const qsizetype before = pos_;
        int param = 0;
        if (!takeUnicodeWord(&param))
            break;
        const int code = param < 0 ? param + 65536 : param;
        if (code < 0 || code > 0xFFFF || QChar::isSurrogate(char16_t(code))) {
            pos_ = before; // left to the reader, which knows what to do with it
            break;
        }
        chars[held++] = char16_t(code);
        if (held == chars.size()) {
            out.append(reinterpret_cast<const QChar*>(chars.data()), qsizetype(held));
            held = 0;
        }
        const qint64 skipped = skipText(fallback);
        if (skipped < fallback) {
            *unskipped = fallback - skipped;
            break;
        }
    }
    if (held > 0)
        out.append(reinterpret_cast<const QChar*>(chars.data()), qsizetype(held));
}

qint64 RtfTokenizer::skipText(qint64 count)
{
    qint64 skipped = 0;
    while (skipped < count && pos_ < in_.size()) {
        if (endsText(in_[pos_].unicode(), highCharsAreBytes_))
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
