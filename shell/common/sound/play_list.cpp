/*
 * Turns play-list text into songs and keeps their paths and names in two lists. load() hands the
 * file's bytes to parse(), which filters the lines and adds the rest through append(). append(),
 * removeAt() and clear() change both lists together, which keeps one index valid for both.
 */
#include "shell/common/sound/play_list.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace qm {

PlayList PlayList::load(const QString& playListFile)
{
    QFile file(playListFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

PlayList PlayList::parse(const QByteArray& content)
{
    QStringDecoder decode("GB18030");
    const QString text = decode(content);
    PlayList list;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Splitting at LF leaves the CR of a CR LF pair, which would spoil the file name.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QChar first = line.front();
        if (first == u';' || first == u'#' || first == u'[' || first == u'@')
            continue;
        line.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A relative path is looked up from the process's current folder.
        if (!QFileInfo(line).isFile())
            continue;
        list.append(line);
    }
    return list;
}

QString PlayList::displayName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // For "D:/music/a.mp3" cut is 8 and the name starts at 9. Without a separator cut is -1, so
    // the whole path is returned.
    return path.mid(cut + 1);
}

QString PlayList::name(int index) const
{
    return index >= 0 && index < count() ? m_names.at(index) : QString();
}

QString PlayList::path(int index) const
{
    return index >= 0 && index < count() ? m_paths.at(index) : QString();
}

void PlayList::append(const QString& path)
{
    m_paths << path;
    m_names << displayName(path);
}

void PlayList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    m_paths.removeAt(index);
    m_names.removeAt(index);
}

void PlayList::clear()
{
    m_paths.clear();
    m_names.clear();
}

} // namespace qm
