#include "platform/linux/qt_shell_open.h"

#include <QDesktopServices>
#include <QProcess>

namespace qm {

bool QtShellOpen::openUrl(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtShellOpen::startProgram(const QString& program, const QStringList& arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

} // namespace qm
