#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// The music play list: two index-aligned lists, the songs' display names and their full paths.
// Reading an index at or beyond the end (or below 0) gives the empty text.
class PlayList
{
public:
    PlayList() = default;

    // Reads a play-list file: text in GB18030, one path per line (CR LF or LF). A line is taken
    // when it does not begin with ";", "#", "[" or "@" and names an existing file; every other
    // line is skipped. Backslashes in a line are taken as folder separators. A file that is
    // missing or cannot be read gives an empty list.
    static PlayList load(const QString& playListFile);
    // The same from the file's raw bytes.
    static PlayList parse(const QByteArray& content);

    // The part of a path after its last separator ('/' or '\'), or the whole path without one.
    static QString displayName(const QString& path);

    int count() const { return int(m_paths.size()); }
    bool isEmpty() const { return m_paths.isEmpty(); }
    QString name(int index) const;
    QString path(int index) const;
    const QStringList& names() const { return m_names; }
    const QStringList& paths() const { return m_paths; }

    void append(const QString& path);
    void removeAt(int index);
    void clear();

private:
    QStringList m_names;
    QStringList m_paths;
};

} // namespace qm
