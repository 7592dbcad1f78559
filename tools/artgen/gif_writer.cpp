#include "tools/artgen/gif_writer.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <climits>

namespace qm::art {

namespace {

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodePacker
{
public:
    explicit CodePacker(QByteArray& out)
        : m_out(out)
    {
    }

    void put(int code, int width)
    {
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            pushByte(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        if (m_count > 0)
            pushByte(char(m_bits & 0xFF));
        flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void pushByte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray& m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void putWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW compression of the pixel indexes with 8-bit roots.
void compress(QByteArray& out, const QVector<uchar>& pixels)
{
    constexpr int rootBits = 8;
    constexpr int clearCode = 1 << rootBits;
    constexpr int endCode = clearCode + 1;
    constexpr int maxCode = 4095;
    out.append(char(rootBits));

    CodePacker packer(out);
    QHash<quint32, int> table;
    int nextCode = endCode + 1;
    int width = rootBits + 1;
    packer.put(clearCode, width);

    int prefix = -1;
    for (const uchar px : pixels) {
        if (prefix < 0) {
            prefix = px;
            continue;
        }
        const quint32 key = (quint32(prefix) << 8) | px;
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        packer.put(prefix, width);
        if (nextCode <= maxCode) {
            table.insert(key, nextCode);
            if (nextCode == (1 << width) && width < 12)
                ++width;
            ++nextCode;
        } else {
            packer.put(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = rootBits + 1;
        }
        prefix = px;
    }
    if (prefix >= 0)
        packer.put(prefix, width);
    packer.put(endCode, width);
    packer.finish();
}

quint32 binOf(QRgb c)
{
    return (quint32(qRed(c) >> 3) << 10) | (quint32(qGreen(c) >> 3) << 5) | quint32(qBlue(c) >> 3);
}

// Popularity quantiser: the 255 most frequent colours (at 5 bits per channel) form the palette
// and every pixel takes the nearest of them. Pictures drawn for GIF use few hues, so this keeps
// gradients smooth without the speckle of error diffusion.
QVector<QRgb> popularPalette(const QImage& argb)
{
    QHash<quint32, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(src[x]) >= 128)
                ++counts[binOf(src[x])];
    }
    QVector<QPair<int, quint32>> ranked;
    ranked.reserve(counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> palette;
    for (qsizetype i = 0; i < ranked.size() && i < 255; ++i) {
        const quint32 bin = ranked[i].second;
        palette.append(
            qRgb(int((bin >> 10) & 31) * 255 / 31, int((bin >> 5) & 31) * 255 / 31, int(bin & 31) * 255 / 31));
    }
    if (palette.isEmpty())
        palette.append(qRgb(0, 0, 0));
    return palette;
}

int nearest(const QVector<QRgb>& palette, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                  db = qBlue(palette[i]) - qBlue(c);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QByteArray GifWriter::encode(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> colours = popularPalette(argb);
    const int transparent = int(colours.size());
    colours.append(qRgb(255, 255, 255));
    while (colours.size() < 256)
        colours.append(qRgb(0, 0, 0));
    const QVector<QRgb> opaqueColours = colours.mid(0, transparent);

    QHash<quint32, uchar> mapped;
    QVector<uchar> pixels;
    pixels.reserve(argb.width() * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(src[x]) < 128) {
                pixels.append(uchar(transparent));
                continue;
            }
            const QRgb c = src[x] | 0xFF000000;
            auto found = mapped.constFind(c);
            if (found == mapped.constEnd())
                found = mapped.insert(c, uchar(nearest(opaqueColours, c)));
            pixels.append(found.value());
        }
    }

    QByteArray out("GIF89a");
    putWord(out, argb.width());
    putWord(out, argb.height());
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(transparent));
    out.append('\0');
    for (const QRgb c : colours) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Graphic control extension: the transparent colour index.
    out.append("\x21\xF9\x04\x01", 4);
    putWord(out, 0);
    out.append(char(transparent));
    out.append('\0');
    // Image descriptor: the whole picture, no local colour table, not interlaced.
    out.append(char(0x2C));
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, argb.width());
    putWord(out, argb.height());
    out.append('\0');
    compress(out, pixels);
    out.append(char(0x3B));
    return out;
}

} // namespace qm::art
