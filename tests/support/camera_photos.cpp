#include "tests/support/camera_photos.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <malloc.h>

namespace qm::test {
namespace {

QString make(const QStringList& arguments)
{
    QProcess convert;
    convert.start(QStringLiteral("convert"), arguments);
    if (!convert.waitForStarted())
        return QStringLiteral("ImageMagick's convert does not start (tools/setup.sh installs imagemagick)");
    if (!convert.waitForFinished(120000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return QStringLiteral("convert failed: ") + QString::fromLocal8Bit(convert.readAllStandardError());
    return {};
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

} // namespace

CameraPhotos makeCameraPhotos(const QString& folder)
{
    CameraPhotos photos;
    photos.jpeg = QDir(folder).filePath(QStringLiteral("camera.jpg"));
    photos.png = QDir(folder).filePath(QStringLiteral("camera.png"));
    photos.error = make({"-size", "8000x6000", "gradient:#2050c0-#f0a020", "-quality", "85", photos.jpeg});
    if (photos.error.isEmpty())
        photos.error = make({"-size", "8000x8000", "gradient:#30a040-#f0f0a0", "-depth", "8", photos.png});
    return photos;
}

PeakMemory::PeakMemory()
{
    // Freed memory the allocator still holds goes back first, so a step cannot hide its needs in it.
    malloc_trim(0);
    // "5" resets the peak resident size to the current one (Linux 4.0 and later).
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    m_valid = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    m_baseKb = statusKb("VmRSS");
    m_valid = m_valid && m_baseKb > 0;
}

double PeakMemory::megaBytes() const
{
    return double(statusKb("VmHWM") - m_baseKb) / 1024.0;
}

} // namespace qm::test
