#include "contacts/editor_rules.h"

namespace qm::contacts::editor_rules {

std::optional<Refusal> checkSave(const QString& name, const QString& birthDate)
{
    if (name.isEmpty())
        return Refusal{QStringLiteral("请输入姓名！"), 0, false};
    if (!birthDate.isEmpty() && birthDate.size() != 8)
        return Refusal{QStringLiteral("出生日期输入不正确！"), 6, true};
    return std::nullopt;
}

int positionAfterDelete(int remembered, int count)
{
    return remembered >= 0 && remembered < count ? remembered : count - 1;
}

QImage photoOf(const QImage& picture)
{
    if (picture.isNull())
        return {};
    return picture.scaled(kStretchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), kPhotoSize));
}

} // namespace qm::contacts::editor_rules
