#include "settings/group_editor.h"

#include "platform/message_box.h"
#include "shell/common/failure_text.h"
#include "shell/common/storage/database/db_failure.h"

#include <QDir>

namespace qm {

namespace {

const QString kTable = QStringLiteral("Class");

QString title()
{
    return QStringLiteral("提示");
}

} // namespace

GroupEditor::GroupEditor(const DataCycle& mainDb, MessageBoxService& messages, QObject* parent)
    : QObject(parent)
    , m_db(mainDb)
    , m_messages(messages)
{
}

void GroupEditor::chooseOwner(int option)
{
    if (option >= 0 && option < OptionCount)
        list(option);
}

QStringList GroupEditor::names() const
{
    QStringList out;
    out.reserve(m_groups.size());
    for (const GroupRef::Group& g : m_groups)
        out.append(g.name);
    return out;
}

bool GroupEditor::list(int option)
{
    m_option = option;
    QString error;
    QSqlError sqlError;
    m_groups = GroupRef::load(m_db, ownerOf(option), &error, &sqlError).groups();
    emit listed();
    if (error.isEmpty())
        return true;
    m_messages.inform(failureTitle(),
                      dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, m_db.path(), error, sqlError));
    return false;
}

bool GroupEditor::afterChange()
{
    const bool listedAll = list(m_option);
    emit refreshOwner(m_option);
    return listedAll;
}

GroupEditor::Focus GroupEditor::add(const QString& name)
{
    if (m_option < 0)
        return Focus::None;
    if (refused(name))
        return Focus::AddBox;
    if (tellFailure(sClassEdit(0, 0, ownerOf(m_option), name)))
        return Focus::None;
    if (afterChange())
        m_messages.inform(title(), QStringLiteral("添加成功！"));
    return Focus::None;
}

GroupEditor::Focus GroupEditor::rename(int selected, const QString& name)
{
    if (m_option < 0)
        return Focus::None;
    // The group's own name counts: renaming it to itself is refused as well.
    if (refused(name))
        return Focus::RenameBox;
    if (selected < 0 || selected >= m_groups.size())
        return Focus::None;
    const DbResult r = sClassEdit(1, m_groups.at(selected).id, ownerOf(m_option), name);
    if (tellFailure(r))
        return Focus::None;
    if (r.rowsAffected == 0) {
        tellGone(QStringLiteral("编辑"));
        return Focus::None;
    }
    if (afterChange())
        m_messages.inform(title(), QStringLiteral("编辑成功！"));
    return Focus::None;
}

void GroupEditor::remove(int selected)
{
    if (m_option < 0 || !m_messages.askYesNo(QStringLiteral("警告"), QStringLiteral("是否确认删除该分组？")))
        return;
    if (selected < 0 || selected >= m_groups.size())
        return;
    // A group that is already gone is no failure: the lists follow.
    if (tellFailure(sClassEdit(2, m_groups.at(selected).id, ownerOf(m_option), {})))
        return;
    afterChange();
}

DbResult GroupEditor::sClassEdit(int mode, qint64 id, const QString& owner, const QString& name) const
{
    const QVariantMap values{{QStringLiteral("mfp"), owner}, {QStringLiteral("mclass"), name}};
    switch (mode) {
    case 0:
        return m_db.insert(kTable, values);
    case 1:
        return m_db.saveByMode(kTable, 1, id, values);
    case 2:
        return m_db.deleteById(kTable, id);
    default:
        return {};
    }
}

bool GroupEditor::refused(const QString& name)
{
    const QString why = name.isEmpty()           ? QStringLiteral("请输入新的分组名！")
                        : names().contains(name) ? QStringLiteral("该分组名已经存在！")
                                                 : QString();
    if (why.isEmpty())
        return false;
    m_messages.inform(failureTitle(), why);
    return true;
}

bool GroupEditor::tellFailure(const DbResult& result)
{
    if (result.ok())
        return false;
    m_messages.inform(
        failureTitle(),
        dbFailureMessage(FailedAction::Save, FailedFile::MainDatabase, m_db.path(), result.error, result.sqlError));
    return true;
}

void GroupEditor::tellGone(const QString& what)
{
    m_messages.inform(failureTitle(),
                      QStringLiteral("无法%1这个分组：它已不在%2“%3”中，可能已被删除")
                          .arg(what, failedFileName(FailedFile::MainDatabase), QDir::toNativeSeparators(m_db.path())));
}

} // namespace qm
