#include "gif_writer.h"

#include <QHash>
#include <QVector>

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

} // namespace

QByteArray GifWriter::encode(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage opaque = argb.convertToFormat(QImage::Format_RGB32);
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither);
    QVector<QRgb> colours = indexed.colorTable();
    if (colours.size() > 255)
        colours.resize(255); // the last colour is sacrificed to transparency (never needed in practice)
    const int transparent = int(colours.size());
    colours.append(qRgb(255, 255, 255));
    while (colours.size() < 256)
        colours.append(qRgb(0, 0, 0));

    QVector<uchar> pixels;
    pixels.reserve(argb.width() * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        const uchar* idx = indexed.constScanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(src[x]) < 128)
                pixels.append(uchar(transparent));
            else
                pixels.append(uchar(qMin(int(idx[x]), transparent - 1)));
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
