#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace qm::test {

// Points the home, configuration, cache, data, state and run-time folders (and GStreamer's
// registry) into `root`, so nothing a test process does (Qt, the sound backend, autostart
// entries) reaches the real ones. Call before the QApplication is made.
inline void usePrivateHome(const QString& root)
{
    const QByteArray r = QFile::encodeName(root);
    qputenv("HOME", r);
    qputenv("XDG_CONFIG_HOME", r + "/.config");
    qputenv("XDG_CACHE_HOME", r + "/.cache");
    qputenv("XDG_DATA_HOME", r + "/.local/share");
    qputenv("XDG_STATE_HOME", r + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", r + "/runtime");
    qputenv("GST_REGISTRY", r + "/.cache/gst-registry.bin");
    QDir(root).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace qm::test
