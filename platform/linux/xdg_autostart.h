#pragma once

#include "platform/autostart.h"

#include <optional>

namespace qm {

// The XDG autostart entry "QmOrbel.desktop" in the autostart folder of the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config).
class XdgAutostart final : public Autostart
{
public:
    XdgAutostart();
    explicit XdgAutostart(QString entryPath);

    QString read() const override;
    // Fails, leaving the entry as it was, for a path the Exec key cannot hold (see execValue).
    bool write(const QString& programPath) override;
    bool remove() override;
    QString location() const override { return m_entryPath; }

    const QString& entryPath() const { return m_entryPath; }

    // The Exec value for a program path, and back (quoting rules of desktop entries): the path is
    // one quoted argument. None for a path with a control character (a line break, a tab …),
    // which no Exec value can hold: it would end the line and start keys of its own.
    static std::optional<QString> execValue(const QString& programPath);
    static QString programFromExec(const QString& exec);

private:
    QString m_entryPath;
};

} // namespace qm
