#pragma once

#include <QImage>
#include <QStringList>

namespace qm {

// The puzzle's picture set: every "*.qpv" file of a folder, in the order of their file names.
// A picture is read by its content, whatever its suffix says. A missing folder is an empty set.
class PuzzlePictures
{
public:
    static constexpr int Width = 240;
    static constexpr int Height = 312;

    PuzzlePictures() = default;
    explicit PuzzlePictures(const QString& folder);

    int count() const { return static_cast<int>(m_files.size()); }
    const QStringList& files() const { return m_files; }
    // Picture i; a null image when it cannot be read (or i is out of range).
    QImage load(int i) const;

private:
    QStringList m_files; // full paths
};

} // namespace qm
