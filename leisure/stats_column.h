#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace qm {

// The leisure centre's statistics column as figures, without widgets: the captions `xPLab`(0-5)
// and the values `xTLab`(0-6) (0 the total points, 1-5 the page rows, 6 the title). The panel
// mirrors it; the games write their running figures here and read them back as numbers.
class StatsColumn final : public QObject
{
    Q_OBJECT
public:
    static constexpr int Rows = 6; // xPLab(0) … xPLab(5)
    static constexpr int Values = 7; // xTLab(0) … xTLab(6)
    static constexpr int Total = 0;
    static constexpr int Title = 6;

    explicit StatsColumn(QObject* parent = nullptr);

    QString caption(int k) const;
    void setCaption(int k, const QString& text);

    QString xTLab(int k) const;
    void setXTLab(int k, const QString& text);
    // The value k read as a number (the number at its start, 0 when there is none).
    qint64 number(int k) const;

    // The total points and the title for it, in one go.
    void setTotal(qint64 points);

signals:
    void changed();

private:
    std::array<QString, Rows> m_captions;
    std::array<QString, Values> m_values;
};

} // namespace qm
