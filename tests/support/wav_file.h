#pragma once

#include <QString>

#include <optional>

namespace qm::test {

// What the tests need to know of a PCM WAV file.
struct WavInfo
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    int peak = 0; // largest absolute 16-bit sample value
    double seconds() const
    {
        const qint64 frameBytes = qint64(channels) * bitsPerSample / 8;
        return frameBytes > 0 && sampleRate > 0 ? double(dataBytes) / double(frameBytes * sampleRate) : 0.0;
    }
};

// Reads the format and data chunks of a PCM WAV file; nothing when it is none.
std::optional<WavInfo> readWav(const QString& path);
// Writes `seconds` of silence as 16-bit mono PCM at 22050 Hz.
bool writeSilentWav(const QString& path, double seconds);

// Writes about `seconds` of silence as MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, mono).
bool writeSilentMp3(const QString& path, double seconds);

} // namespace qm::test
