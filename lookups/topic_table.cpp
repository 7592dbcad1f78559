#include "lookups/topic_table.h"

#include "lookups/xin_xiang_text.h"

#include <QStringList>

namespace qm::lookups {

QString TopicTable::caption(int index)
{
    if (index >= 0 && index <= 4)
        return QString::number(index + 1);
    if (index >= 5 && index <= 15)
        return QString::number(index - 4);
    if (index >= 16 && index <= 27)
        return signLabel(index - 16);
    if (index == kSignOverview)
        return QStringLiteral("十二§星座");
    if (index >= 29 && index <= 40)
        return animalLabel(index - 29);
    if (index == kAnimalOverview)
        return QStringLiteral("十二§生肖");
    static const QStringList about{
        QStringLiteral("事项"), QStringLiteral("更新"), QStringLiteral("声明"), QStringLiteral("捐助")};
    return about.value(index - 42);
}

int TopicTable::pageOf(int index)
{
    if (index < 0 || index >= kCount)
        return -1;
    if (index <= 4)
        return 9;
    if (index <= 15)
        return 5;
    if (index <= kSignOverview)
        return 7;
    if (index <= kAnimalOverview)
        return 8;
    return 11;
}

QString TopicTable::homeHeader(int topic)
{
    static const QStringList headers{QStringLiteral("居家风水观"),
                                     QStringLiteral("居家布置"),
                                     QStringLiteral("办公室风水鉴定"),
                                     QStringLiteral("居家挂图禁忌"),
                                     QStringLiteral("制造浪漫风水"),
                                     QStringLiteral("厨房风水绝招(一)"),
                                     QStringLiteral("厨房风水绝招(二)"),
                                     QStringLiteral("厨房风水绝招(三)"),
                                     QStringLiteral("客厅风水篇"),
                                     QStringLiteral("阳宅格局注意事项(一)"),
                                     QStringLiteral("阳宅格局注意事项(二)")};
    return headers.value(topic);
}

TopicTable::TopicTable()
{
    m_view.labelColours.fill(idleColour());
    m_view.labelColours[0] = chosenColour();
    m_view.labelColours[5] = chosenColour();
    m_view.labelColours[kSignOverview] = chosenColour();
    m_view.labelColours[kAnimalOverview] = chosenColour();
    m_view.labelColours[42] = chosenColour();
    m_view.homeHeader = homeHeader(0);
}

void TopicTable::colourGroup(int first, int last, int chosen)
{
    for (int i = first; i <= last; ++i)
        m_view.labelColours[std::size_t(i)] = idleColour();
    m_view.labelColours[std::size_t(chosen)] = chosenColour();
}

std::optional<int> TopicTable::choose(int index)
{
    switch (pageOf(index)) {
    case 9:
        colourGroup(0, 4, index);
        m_view.flowerPicture = index + 1;
        return std::nullopt;
    case 5:
        colourGroup(5, 15, index);
        m_view.homePicture = index + 1;
        m_view.homeHeader = homeHeader(index - 5);
        return std::nullopt;
    case 7:
        m_view.labelColours[kSignOverview] = overviewColour();
        colourGroup(16, 27, index);
        m_view.signOverview = index == kSignOverview;
        if (m_view.signOverview)
            return std::nullopt;
        m_view.signPicture = index + 1;
        return index - 15;
    case 8:
        m_view.labelColours[kAnimalOverview] = overviewColour();
        colourGroup(29, 40, index);
        m_view.animalOverview = index == kAnimalOverview;
        if (m_view.animalOverview)
            return std::nullopt;
        m_view.animalPicture = index;
        return index - 16;
    case 11:
        colourGroup(42, 45, index);
        m_view.aboutPanel = index == kThanks;
        if (!m_view.aboutPanel)
            m_view.aboutPicture = index - 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace qm::lookups
