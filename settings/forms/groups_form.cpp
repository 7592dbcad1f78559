#include "settings/forms/groups_form.h"

#include "settings/forms/combo_refill.h"
#include "settings/forms/p_set_up.h"
#include "settings/forms/personal_services.h"
#include "settings/forms/settings_host.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qm {

namespace {

const LabelLook kInk{.color = Qt::black};
const LabelLook kHint{.color = QColor(128, 128, 128)};
const LabelLook kStep{.color = QColor(0, 64, 128)};

} // namespace

GroupsForm::GroupsForm(pSetUp& panel,
                       const PersonalServices& services,
                       const DataCycle& mainDb,
                       std::function<void()> refreshFavourites)
    : QObject(nullptr)
    , m_panel(panel)
    , m_host(services.host)
    , m_editor(mainDb, services.messages)
    , m_refreshFavourites(std::move(refreshFavourites))
{
    connect(&m_editor, &GroupEditor::listed, this, &GroupsForm::showGroups);
    connect(&m_editor, &GroupEditor::refreshOwner, this, &GroupsForm::refreshOwner);
}

QLineEdit* GroupsForm::sTxt(int i) const
{
    return i == 4 ? m_addBox : i == 5 ? m_renameBox : nullptr;
}

QComboBox* GroupsForm::sCmb(int i) const
{
    return i == 3 ? m_renameList : i == 4 ? m_ids : i == 5 ? m_deleteList : nullptr;
}

void GroupsForm::build()
{
    QWidget* page = m_panel.sbgPic(6);
    makeLabel(page, QPoint(20, 34), QStringLiteral("请选择类别："), kInk);
    const char16_t* const captions[] = {u"日志分组", u"通讯录分组", u"网址分组"};
    for (int i = 0; i < GroupEditor::OptionCount; ++i) {
        m_scOpt[std::size_t(i)] = new QRadioButton(QString::fromUtf16(captions[i]), page);
        m_scOpt[std::size_t(i)]->setGeometry(40 + i * 96, 52, 92, 18);
        m_scOpt[std::size_t(i)]->setObjectName(QStringLiteral("scOpt%1").arg(i));
        connect(m_scOpt[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { m_editor.chooseOwner(i); });
    }
    makeLabel(page, QPoint(20, 82), QStringLiteral("选择操作项："), kInk);

    makeLabel(page, QPoint(30, 102), QStringLiteral("1、添加分组"), kStep);
    m_addBox = TextSelectAll::newBox(page, QRect(50, 120, 150, 18));
    m_addBox->setObjectName(QStringLiteral("sTxt4"));
    m_panel.spnPic(8)->move(210, 118);
    makeLabel(page, QPoint(50, 142), QStringLiteral("(在上面输入新的分组名，再点击[添加]按钮)"), kHint);

    makeLabel(page, QPoint(30, 166), QStringLiteral("2、编辑分组"), kStep);
    makeLabel(page, QPoint(180, 166), QStringLiteral("(输入新的分组名)"), kHint);
    m_renameList = m_panel.sCmb(3);
    m_renameList->parentWidget()->parentWidget()->move(50, 184);
    m_renameBox = TextSelectAll::newBox(page, QRect(180, 184, 120, 18));
    m_renameBox->setObjectName(QStringLiteral("sTxt5"));
    makeLabel(page, QPoint(50, 206), QStringLiteral("(选择要编辑的分组名)"), kHint);
    m_panel.spnPic(9)->move(246, 206);

    makeLabel(page, QPoint(30, 236), QStringLiteral("3、删除分组"), kStep);
    m_deleteList = m_panel.sCmb(5);
    m_deleteList->parentWidget()->parentWidget()->move(50, 254);
    makeLabel(page, QPoint(176, 256), QStringLiteral("-->"), kStep);
    m_panel.spnPic(10)->move(206, 252);
    makeLabel(page, QPoint(50, 278), QStringLiteral("(选择要删除的分组名，再点击[删除]按钮)"), kHint);

    makeLabel(page,
              QPoint(20, 316),
              QStringLiteral("*分组删除后，需另外给相应数据重新选择分组。"),
              {.color = QColor(192, 0, 0)});
    // Four lines of verse at the right (Wang Zhihuan, "On the Stork Tower").
    const char16_t* const verse[] = {u"白日依山尽，", u"黄河入海流。", u"欲穷千里目，", u"更上一层楼。"};
    for (int i = 0; i < 4; ++i)
        makeLabel(page, QPoint(340, 110 + i * 22), QString::fromUtf16(verse[i]), {.color = QColor(0, 128, 128)});

    // The ids of the listed groups, hidden.
    auto* holder = new QWidget(page);
    holder->hide();
    m_ids = new QComboBox(holder);
    m_built = true;
}

void GroupsForm::selectDefaultOwner()
{
    if (!m_built || m_editor.option() >= 0)
        return;
    m_scOpt[0]->setChecked(true);
    m_editor.chooseOwner(0);
}

void GroupsForm::runAction(int action)
{
    if (!m_built)
        return;
    switch (action) {
    case 8:
        focus(m_editor.add(m_addBox->text()));
        break;
    case 9:
        focus(m_editor.rename(m_renameList->currentIndex(), m_renameBox->text()));
        break;
    case 10:
        m_editor.remove(m_deleteList->currentIndex());
        break;
    default:
        break;
    }
}

void GroupsForm::showGroups()
{
    QStringList ids;
    for (const GroupRef::Group& g : m_editor.groups())
        ids.append(GroupRef::fieldFor(g.id));
    refillCombo(m_renameList, m_editor.names());
    refillCombo(m_ids, ids);
    refillCombo(m_deleteList, m_editor.names());
}

void GroupsForm::refreshOwner(int option)
{
    switch (option) {
    case 0:
        m_host.rbnPicReset();
        break;
    case 1:
        m_host.tbnPicReset();
        break;
    default:
        m_refreshFavourites();
        break;
    }
}

void GroupsForm::focus(GroupEditor::Focus focus)
{
    if (focus == GroupEditor::Focus::AddBox)
        m_addBox->setFocus();
    else if (focus == GroupEditor::Focus::RenameBox)
        m_renameBox->setFocus();
}

} // namespace qm
