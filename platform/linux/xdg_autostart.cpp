#include "platform/linux/xdg_autostart.h"

#include "platform/log.h"
#include "platform/whole_file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace qm {
namespace {

QString defaultEntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/QmOrbel.desktop");
}

} // namespace

XdgAutostart::XdgAutostart()
    : m_entryPath(defaultEntryPath())
{
}

XdgAutostart::XdgAutostart(QString entryPath)
    : m_entryPath(std::move(entryPath))
{
}

std::optional<QString> XdgAutostart::execValue(const QString& programPath)
{
    // The path is one quoted argument: ", `, $ and \ are escaped inside the quotes, % is doubled,
    // and every backslash is doubled once more because the value is a desktop-entry string.
    QString quoted;
    for (QChar ch : programPath) {
        if (ch.category() == QChar::Other_Control)
            return std::nullopt;
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        if (ch == u'%')
            quoted += u'%';
        quoted += ch;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

QString XdgAutostart::programFromExec(const QString& exec)
{
    // Undo the string level first (\\ \s \n \t \r), then the quoting of the first argument.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == u'\\' && i + 1 < exec.size()) {
            const QChar next = exec[++i];
            value += next == u's'   ? QChar(u' ')
                     : next == u'n' ? QChar(u'\n')
                     : next == u't' ? QChar(u'\t')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
        } else {
            value += exec[i];
        }
    }
    QString program;
    qsizetype i = 0;
    while (i < value.size() && value[i] == u' ')
        ++i;
    if (i < value.size() && value[i] == u'"') {
        for (++i; i < value.size() && value[i] != u'"'; ++i) {
            if (value[i] == u'\\' && i + 1 < value.size())
                ++i;
            program += value[i];
        }
    } else {
        for (; i < value.size() && value[i] != u' '; ++i)
            program += value[i];
    }
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return program;
}

QString XdgAutostart::read() const
{
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.startsWith(QStringLiteral("Exec=")))
            return programFromExec(line.mid(5));
    }
    return {};
}

bool XdgAutostart::write(const QString& programPath)
{
    const std::optional<QString> exec = execValue(programPath);
    if (!exec) {
        qCWarning(qmPlatform) << "the program path holds a control character: no autostart entry is written";
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_entryPath).absolutePath()))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=QmOrbel\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n")
                             .arg(*exec);
    return writeWholeFile(m_entryPath, text.toUtf8());
}

bool XdgAutostart::remove()
{
    return !QFile::exists(m_entryPath) || QFile::remove(m_entryPath);
}

} // namespace qm
