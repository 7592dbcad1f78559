#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <random>

namespace qm::fill {

// Made-up but ordinary-looking texts for filled rows: Chinese sentences from a small word list,
// titles, names, numbers and addresses. The same seed always gives the same texts.
class SampleText
{
public:
    explicit SampleText(quint32 seed);

    // A number in [low, high].
    int between(int low, int high);
    // A paragraph of about `characters` Chinese characters, sentences ended by "。".
    QString paragraph(int characters);
    QString title();
    QString personName();
    QString mobile();
    QString messenger();
    QString city();
    QString employer();
    QString mail();
    // A birthday as "yyyyMMdd".
    QString birthday();
    QString weather();
    // One of `items`.
    const QString& pick(const QStringList& items);

    // Words every text is made of; a search for one of them finds a good share of the rows.
    static const QStringList& words();

private:
    std::mt19937 m_random;
};

} // namespace qm::fill
