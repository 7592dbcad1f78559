#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qm {

// Opens web addresses and starts programs. Arguments are passed as a list, never through a shell.
class ShellOpen
{
public:
    virtual ~ShellOpen() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments = {}) = 0;
};

} // namespace qm
