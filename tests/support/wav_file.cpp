#include "tests/support/wav_file.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace qm::test {

namespace {

quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}
quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

std::optional<WavInfo> readWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = u32(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const int format = u16(body);
            if (format != 1 && format != 0xFFFE)
                return std::nullopt;
            info.channels = u16(body + 2);
            info.sampleRate = int(u32(body + 4));
            info.bitsPerSample = u16(body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            info.dataBytes = size;
            if (info.bitsPerSample == 16)
                for (qint64 i = 0; i + 1 < size; i += 2)
                    info.peak = std::max(info.peak, std::abs(int(qint16(u16(body + i)))));
            return info;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

bool writeSilentWav(const QString& path, double seconds)
{
    const quint32 rate = 22050;
    const quint32 dataBytes = quint32(seconds * rate) * 2;
    QByteArray header(44, '\0');
    char* h = header.data();
    auto put32 = [h](int at, quint32 v) { qToLittleEndian<quint32>(v, h + at); };
    auto put16 = [h](int at, quint16 v) { qToLittleEndian<quint16>(v, h + at); };
    memcpy(h, "RIFF", 4);
    put32(4, 36 + dataBytes);
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    memcpy(h + 36, "data", 4);
    put32(40, dataBytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(header) == header.size() && file.write(QByteArray(qsizetype(dataBytes), '\0')) == dataBytes;
}

bool writeSilentMp3(const QString& path, double seconds)
{
    // Each frame: a header, then side information and main data all zero, which decodes as silence.
    // 1152 samples a frame; 144 * 128000 / 44100 = 417 bytes without padding.
    const int frames = std::max(1, int(seconds * 44100 / 1152));
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB); // MPEG-1, Layer III, no CRC
    frame[2] = char(0x90); // 128 kbit/s, 44.1 kHz, no padding
    frame[3] = char(0xC0); // mono
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < frames; ++i)
        if (file.write(frame) != frame.size())
            return false;
    return true;
}

} // namespace qm::test
