// The environment page (page 3): the three skin slots, the autostart box, actions 15 and 16.
#include "platform/message_box.h"
#include "settings/environment_store.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace qm {

namespace {

const LabelLook kInk{.color = Qt::black};
const LabelLook kGrey{.color = QColor(128, 128, 128)};

} // namespace

void pSetUp::buildEnvironmentPage()
{
    QWidget* page = m_sbgPic[3];
    makeLabel(page, QPoint(10, 32), QStringLiteral("◇自定义环境图片"), {.color = QColor(0, 64, 128)});
    const char16_t* columns[] = {u"◇布景图列", u"◇书签图列", u"◇观赏图列"};
    for (int i = 0; i < 3; ++i) {
        const int x = 10 + i * 100;
        makeLabel(page, QPoint(x, 52), QString::fromUtf16(columns[i]), kInk);
        m_sbFile[i] = new QListWidget(page);
        m_sbFile[i]->setGeometry(x, 68, 92, 136);
        connect(m_sbFile[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
            m_environment.choices[static_cast<std::size_t>(i)].index = row;
            applySlot(i);
        });
        m_sbChk[i] = new QCheckBox(QStringLiteral("随机更换图片"), page);
        m_sbChk[i]->setGeometry(x, 208, 96, 18);
        connect(m_sbChk[i], &QCheckBox::clicked, this, [this, i] { sbChkClicked(i); });
    }
    m_svImage = new QLabel(page);
    m_svImage->setGeometry(312, 68, 116, 62);
    m_svImage->setScaledContents(true);
    m_svImage->setFrameStyle(QFrame::Box | QFrame::Plain);

    makeLabel(page, QPoint(10, 236), QStringLiteral("Skins/bg00.gif 为布景纯色图，制作可用。"), kGrey);
    makeLabel(page, QPoint(10, 254), QStringLiteral("书签图格式为透明背景的GIF图，宽<=30,高<=330。"), kGrey);
    makeLabel(page, QPoint(10, 272), QStringLiteral("观赏图为任一宽438,高235的标准图片皆可。"), kGrey);
    m_sbChk[3] = new QCheckBox(QStringLiteral("随系统启动"), page);
    m_sbChk[3]->setGeometry(10, 300, 90, 18);
    makeLabel(page, QPoint(102, 302), QStringLiteral("(开机自动运行)"), kGrey);
    actionButton(page, 15, QPoint(300, 340), ImageList::picture(QStringLiteral("caption_save")));
    actionButton(page, 16, QPoint(364, 340), ImageList::picture(QStringLiteral("caption_reset")));
}

void pSetUp::sReadHJ()
{
    m_environment = SkinChoice(m_s.paths, m_s.random).read(m_s.autostart);
    m_environmentRead = true;
    if (m_built)
        showEnvironment();
    for (int slot = 0; slot < 3; ++slot)
        applySlot(slot);
}

void pSetUp::showEnvironment()
{
    m_sbChk[3]->setChecked(m_environment.autostart);
    for (int i = 0; i < 3; ++i) {
        const SkinChoice::Slot& slot = m_environment.choices[static_cast<std::size_t>(i)];
        QListWidget* list = m_sbFile[i];
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(slot.files);
        if (slot.index >= 0)
            list->setCurrentRow(slot.index);
        m_sbChk[i]->setChecked(slot.random);
        list->setEnabled(!slot.random);
    }
    const QPixmap front(m_environment.choices[SkinChoice::FrontPage].path());
    if (!front.isNull())
        m_svImage->setPixmap(front);
}

void pSetUp::applySlot(int slot)
{
    const QPixmap picture(m_environment.choices[static_cast<std::size_t>(slot)].path());
    // An empty list or a picture that cannot be loaded leaves its targets as they are.
    if (picture.isNull())
        return;
    emit pictureChosen(slot, picture);
    if (slot == SkinChoice::FrontPage && m_svImage)
        m_svImage->setPixmap(picture);
}

void pSetUp::sbChkClicked(int i)
{
    m_sbFile[i]->setEnabled(!m_sbChk[i]->isChecked());
}

int pSetUp::sAutoRun(int mode, QString* error)
{
    const AutoRun::Result r = AutoRun(m_s.autostart, m_s.programPath).run(mode);
    if (error)
        *error = r.error;
    return r.value;
}

bool pSetUp::sSaveHJ()
{
    ensureBuilt();
    EnvironmentChoice choice;
    for (int i = 0; i < 3; ++i) {
        choice.random[static_cast<std::size_t>(i)] = m_sbChk[i]->isChecked();
        const QListWidgetItem* item = m_sbFile[i]->currentItem();
        choice.names[static_cast<std::size_t>(i)] = item ? item->text() : QString();
    }
    choice.autostart = m_sbChk[3]->isChecked();
    QStringList errors;
    const SetFile::Status stored = EnvironmentStore(m_s.paths.setFilePath()).save(choice);
    if (!stored.ok())
        errors << stored.error;
    QString autostartError;
    sAutoRun(choice.autostart ? 1 : 0, &autostartError);
    if (!autostartError.isEmpty())
        errors << autostartError;
    if (errors.isEmpty())
        return true;
    m_s.messages.inform(failureTitle(), errors.join(QLatin1Char('\n')));
    return false;
}

} // namespace qm
