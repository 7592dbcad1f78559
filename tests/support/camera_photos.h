#pragma once

#include <QString>

namespace qm::test {

// Pictures the size of a phone camera's photos, made by ImageMagick in a process of its own (so
// the test's memory figures are what the test itself does): an 8000 x 6000 JPEG and an
// 8000 x 8000 PNG of smooth gradients (small files, quick to make).
struct CameraPhotos
{
    QString jpeg; // 8000 x 6000
    QString png; // 8000 x 8000
    QString error; // why they could not be made; empty when they were
};

CameraPhotos makeCameraPhotos(const QString& folder);

// What a step adds to the process's peak resident memory: the peak is reset at construction
// (/proc/self/clear_refs), megaBytes() is the peak since then above the memory held then.
class PeakMemory
{
public:
    PeakMemory();
    bool valid() const { return m_valid; }
    double megaBytes() const;

private:
    qint64 m_baseKb = 0;
    bool m_valid = false;
};

} // namespace qm::test
