#pragma once

#include "platform/autostart.h"

namespace qm {

// The XDG autostart entry "QmOrbel.desktop" in the autostart folder of the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config).
class XdgAutostart final : public Autostart
{
public:
    XdgAutostart();
    explicit XdgAutostart(QString entryPath);

    QString read() const override;
    bool write(const QString& programPath) override;
    bool remove() override;

    const QString& entryPath() const { return m_entryPath; }

    // The Exec value for a program path, and back (quoting rules of desktop entries).
    static QString execValue(const QString& programPath);
    static QString programFromExec(const QString& exec);

private:
    QString m_entryPath;
};

} // namespace qm
