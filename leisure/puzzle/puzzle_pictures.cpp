#include "leisure/puzzle/puzzle_pictures.h"

#include <QDir>
#include <QImageReader>

namespace qm {

PuzzlePictures::PuzzlePictures(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.qpv")}, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    for (const QString& name : names)
        m_files.append(dir.filePath(name));
}

QImage PuzzlePictures::load(int i) const
{
    if (i < 0 || i >= count())
        return {};
    QImageReader reader(m_files.at(i));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace qm
