#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace qm::contacts {

// The contact editor's rules, without widgets.
namespace editor_rules {

// Why a save is refused, checked in this order: an empty name, then a birth date that is neither
// empty nor 8 characters long (its box is then emptied). `box` is the text box the focus goes
// back to (0 the name, 6 the birth date).
struct Refusal
{
    QString message;
    int box = 0;
    bool emptyBox = false;
};
std::optional<Refusal> checkSave(const QString& name, const QString& birthDate);

// The title of the refusal boxes.
inline QString refusalTitle()
{
    return QStringLiteral("错误");
}

// The list position to choose after a reload that followed a delete: the remembered one while the
// list still has it, else the last entry (-1: none, the list is empty).
int positionAfterDelete(int remembered, int count);

// The photo made of a picture: the whole picture stretched (proportions not kept) to 124 x 154,
// of which the top-left 120 x 150 is the photo.
inline constexpr QSize kStretchedSize{124, 154};
inline constexpr QSize kPhotoSize{120, 150};
QImage photoOf(const QImage& picture);

} // namespace editor_rules
} // namespace qm::contacts
