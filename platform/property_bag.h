#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace qm::automation {

// The stored form data of one control instance: property name -> value. A host keeps it with
// its form (toBytes/fromBytes) and hands it back when the form is loaded again.
class PropertyBag
{
public:
    // The stored value, or `defaultValue` when the bag has no entry under `name`.
    QVariant read(const QString& name, const QVariant& defaultValue) const
    {
        const auto it = m_values.constFind(name);
        return it == m_values.constEnd() ? defaultValue : it.value();
    }

    // Stores `value`; a value equal to its default is left out (and an older entry removed).
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue)
    {
        if (value == defaultValue)
            m_values.remove(name);
        else
            m_values.insert(name, value);
    }

    bool contains(const QString& name) const { return m_values.contains(name); }
    const QVariantMap& values() const { return m_values; }

    QByteArray toBytes() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << m_values;
        return bytes;
    }

    // std::nullopt when `bytes` is no stored property bag.
    static std::optional<PropertyBag> fromBytes(const QByteArray& bytes)
    {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_4);
        quint32 magic = 0;
        PropertyBag bag;
        in >> magic;
        if (magic != kMagic)
            return std::nullopt;
        in >> bag.m_values;
        if (in.status() != QDataStream::Ok || !in.atEnd())
            return std::nullopt;
        return bag;
    }

    friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

private:
    static constexpr quint32 kMagic = 0x51504231; // "QPB1"
    QVariantMap m_values;
};

} // namespace qm::automation
