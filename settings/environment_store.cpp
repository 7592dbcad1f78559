#include "settings/environment_store.h"

#include "platform/autostart.h"

#include <QDir>

namespace qm {

EnvironmentStore::EnvironmentStore(QString setFilePath)
    : m_file(std::move(setFilePath))
{
}

void EnvironmentStore::apply(const EnvironmentChoice& choice, SetRec& skin, SetRec& frontPage)
{
    skin.nNo = RecSkin;
    skin.nVal = choice.random[0] ? 1 : 0;
    skin.sFlag = (choice.random[1] ? QStringLiteral("1") : QStringLiteral("0")) + QString(11, u'0');
    skin.sText50 = choice.names[0];
    skin.sText100 = choice.names[1];
    frontPage.nNo = RecFrontPage;
    frontPage.nVal = choice.random[2] ? 1 : 0;
    frontPage.sText50 = choice.names[2];
    frontPage.kept = SetRec::Field::Flag | SetRec::Field::Text100;
}

SetFile::Status EnvironmentStore::save(const EnvironmentChoice& choice)
{
    return m_file.update({RecSkin, RecFrontPage}, [&choice](SetFile::Records& records) {
        apply(choice, records[RecSkin], records[RecFrontPage]);
    });
}

AutoRun::AutoRun(Autostart& autostart, QString programPath)
    : m_autostart(autostart)
    , m_programPath(std::move(programPath))
{
}

AutoRun::Result AutoRun::run(int mode)
{
    const QString where = QDir::toNativeSeparators(m_autostart.location());
    const QString entry = where.isEmpty() ? QStringLiteral("自动启动项") : QStringLiteral("自动启动项“%1”").arg(where);
    Result r;
    switch (mode) {
    case 0:
        r.value = 1;
        if (!m_autostart.read().isEmpty() && !m_autostart.remove())
            r.error = QStringLiteral("无法删除%1：程序仍会随系统启动。").arg(entry);
        break;
    case 1:
        r.value = 1;
        if (m_autostart.read().isEmpty() && !m_autostart.write(m_programPath))
            r.error = QStringLiteral("无法保存%1：程序不会随系统启动。").arg(entry);
        break;
    case 2:
        r.value = m_autostart.read().isEmpty() ? 0 : 1;
        break;
    default:
        break;
    }
    return r;
}

} // namespace qm
