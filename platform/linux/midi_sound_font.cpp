#include "platform/linux/midi_sound_font.h"

#include "platform/log.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace qm {

QStringList MidiSoundFont::dataFolders(const QString& xdgDataDirs)
{
    const QStringList folders = xdgDataDirs.split(u':', Qt::SkipEmptyParts);
    return folders.isEmpty() ? QStringList{u"/usr/local/share"_s, u"/usr/share"_s} : folders;
}

QString MidiSoundFont::find(const QStringList& dataFolders)
{
    for (const QString& folder : dataFolders) {
        for (const QString& sub : {u"sounds/sf3"_s, u"sounds/sf2"_s, u"soundfonts"_s}) {
            const QDir dir(QDir(folder).filePath(sub));
            const QStringList fonts = dir.entryList({u"*.sf2"_s, u"*.sf3"_s}, QDir::Files | QDir::Readable, QDir::Name);
            if (!fonts.isEmpty())
                return dir.filePath(fonts.constFirst());
        }
    }
    return {};
}

std::optional<QString> MidiSoundFont::dataDirsWithFont(const QString& xdgDataDirs, const QStringList& systemFolders)
{
    if (!find(dataFolders(xdgDataDirs)).isEmpty())
        return std::nullopt;
    for (const QString& folder : systemFolders) {
        if (!find({folder}).isEmpty())
            return dataFolders(xdgDataDirs).join(u':') + u':' + folder;
    }
    return std::nullopt;
}

QString MidiSoundFont::prepare()
{
    const QString current = qEnvironmentVariable("XDG_DATA_DIRS");
    QString font = find(dataFolders(current));
    if (font.isEmpty()) {
        if (const auto fixed = dataDirsWithFont(current, {u"/usr/local/share"_s, u"/usr/share"_s})) {
            qputenv("XDG_DATA_DIRS", fixed->toLocal8Bit());
            font = find(dataFolders(*fixed));
        }
    }
    if (font.isEmpty())
        qCWarning(qmPlatform) << "no General MIDI sound font (Debian: timgm6mb-soundfont): MIDI songs stay silent";
    return font;
}

} // namespace qm
