#include "platform/linux/qt_chinese_texts.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace qm {

QTranslator* installQtChineseTexts(QCoreApplication& app)
{
    // Dates, sizes and file types in Qt's dialogs follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(u"qtbase_zh_CN"_s, folder) || !QCoreApplication::installTranslator(translator)) {
        qCWarning(qmPlatform) << "Qt's Chinese texts (qtbase_zh_CN) are not in" << folder
                              << "- Qt's own buttons and dialogs stay in English";
        delete translator;
        return nullptr;
    }
    return translator;
}

QString withoutMnemonic(const QString& text)
{
    // A Chinese text carries its mnemonic as a Latin letter in brackets after it: "打开(&O)".
    static const QRegularExpression bracketed(uR"(\s*[(（]&[^&][)）])"_s);
    QString plain = text;
    plain.remove(bracketed);
    QString out;
    out.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == u'&' && i + 1 < plain.size())
            ++i; // "&x" is x, "&&" is "&"
        out.append(plain.at(i));
    }
    return out;
}

} // namespace qm
