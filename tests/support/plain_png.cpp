#include "tests/support/plain_png.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace qm::test {
namespace {

quint32 crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The bits of a deflate stream: values least significant bit first, Huffman codes most
// significant bit first.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            put((value >> i) & 1);
    }
    void code(quint32 code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            put((code >> i) & 1);
    }
    QByteArray finish()
    {
        if (m_count)
            m_out.append(char(m_byte));
        return m_out;
    }

private:
    void put(quint32 bit)
    {
        m_byte |= bit << m_count;
        if (++m_count == 8) {
            m_out.append(char(m_byte));
            m_byte = 0;
            m_count = 0;
        }
    }
    QByteArray m_out;
    quint32 m_byte = 0;
    int m_count = 0;
};

// One block with deflate's fixed Huffman codes, holding literals and runs that repeat the byte
// before (distance 1), and the Adler-32 of what it holds.
class Deflater
{
public:
    Deflater() { m_bits.bits(0b011, 3); } // the last block, fixed codes

    void literal(quint8 byte)
    {
        if (byte < 144)
            m_bits.code(0x30 + byte, 8);
        else
            m_bits.code(0x190 + byte - 144, 9);
        m_last = byte;
        adler(byte, 1);
    }
    // `count` more copies of the last byte.
    void repeat(qint64 count)
    {
        static constexpr int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        while (count > 0) {
            if (count < 3) {
                literal(m_last);
                --count;
                continue;
            }
            const int length = int(std::min<qint64>(count, 258));
            int symbol = 28;
            while (base[symbol] > length)
                --symbol;
            const int code = 257 + symbol;
            if (code < 280)
                m_bits.code(code - 256, 7);
            else
                m_bits.code(0xC0 + code - 280, 8);
            m_bits.bits(length - base[symbol], extra[symbol]);
            m_bits.code(0, 5); // distance 1
            adler(m_last, length);
            count -= length;
        }
    }
    QByteArray finish()
    {
        m_bits.code(0, 7); // end of block
        return m_bits.finish() + bigEndian((m_b << 16) | m_a);
    }

private:
    void adler(quint8 byte, qint64 count)
    {
        constexpr quint64 mod = 65521;
        // After `count` equal bytes: a grows by count × byte, b by count × a + byte × count(count+1)/2.
        const quint64 n = quint64(count) % (2 * mod);
        const quint64 a = m_a;
        m_a = quint32((a + n * byte) % mod);
        m_b = quint32((m_b + (n % mod) * a + (byte * ((n * (n + 1) / 2) % mod))) % mod);
    }

    BitWriter m_bits;
    quint8 m_last = 0;
    quint32 m_a = 1;
    quint32 m_b = 0;
};

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

QByteArray plainPng(QSize size, int colourType, int bitDepth, const QByteArray& pixel, const QByteArray& palette)
{
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += char(bitDepth);
    header += char(colourType);
    header += QByteArray(3, '\0'); // deflate, adaptive filters, no interlace

    // Row one unfiltered; each row after it "Up" (filter 2): all zero differences.
    Deflater deflater;
    deflater.literal(0);
    for (int x = 0; x < size.width(); ++x) {
        for (const char b : pixel)
            deflater.literal(quint8(b));
    }
    const qint64 rowBytes = qint64(size.width()) * pixel.size();
    for (int y = 1; y < size.height(); ++y) {
        deflater.literal(2);
        deflater.literal(0);
        deflater.repeat(rowBytes - 1);
    }
    const QByteArray zlib = QByteArrayLiteral("\x78\x01") + deflater.finish();

    QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n") + chunk("IHDR", header);
    if (!palette.isEmpty())
        png += chunk("PLTE", palette);
    return png + chunk("IDAT", zlib) + chunk("IEND", {});
}

} // namespace qm::test
