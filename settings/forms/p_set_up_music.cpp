// The music page (page 1): the music folder's files, the play list the music player reads, and
// actions 0-4.
#include "platform/message_box.h"
#include "platform/random.h"
#include "settings/forms/p_set_up.h"
#include "settings/play_list_file.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/get_folder.h"
#include "shell/common/image_list.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace qm {

namespace {

const LabelLook kInk{.color = Qt::black};

QListWidget* list(QWidget* page, QRect geometry, const QColor& background)
{
    auto* l = new QListWidget(page);
    l->setGeometry(geometry);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Base, background);
    l->setPalette(pal);
    return l;
}

} // namespace

void pSetUp::buildMusicPage()
{
    QWidget* page = m_sbgPic[1];
    makeLabel(page, QPoint(10, 34), QStringLiteral("文件列表："), kInk);
    m_sFile1 = list(page, QRect(10, 50, 150, 244), QColor(192, 255, 255));
    makeLabel(page, QPoint(272, 34), QStringLiteral("播放列表："), kInk);
    m_sList0 = list(page, QRect(272, 50, 156, 244), QColor(255, 255, 192));
    const char* captions[] = {
        "settings_action_0", "settings_action_1", "settings_action_2", "settings_action_3", "settings_action_4"};
    for (int i = 0; i < 5; ++i)
        actionButton(page, i, QPoint(179, 70 + i * 40), ImageList::picture(QString::fromLatin1(captions[i])));
    makeLabel(page, QPoint(10, 306), QStringLiteral("文件完整路径："), kInk);
    m_sTxt0 = new QLineEdit(page);
    m_sTxt0->setGeometry(96, 303, 332, 18);
    m_sTxt0->setReadOnly(true);
    makeLabel(page, QPoint(10, 336), QStringLiteral("播放列表设置后请保存"), {.color = QColor(192, 0, 0)});

    connect(m_sFile1, &QListWidget::itemDoubleClicked, this, [this] { spnGoGo(1); });
    connect(m_sList0, &QListWidget::itemClicked, this, &pSetUp::sList0Clicked);
    connect(m_sList0, &QListWidget::itemDoubleClicked, this, [this] {
        const int k = m_sList0->currentRow();
        if (k >= 0)
            emit playEntryRequested(k);
    });
}

void pSetUp::sGetPyList()
{
    // The list box shows it once the pages are built; the main window's player needs only the list.
    m_playList = PlayList::load(m_s.paths.playListPath());
    if (m_built)
        showPlayList();
}

void pSetUp::showPlayList()
{
    m_sList0->clear();
    m_sList0->addItems(m_playList.names());
}

void pSetUp::sList0Clicked()
{
    m_sTxt0->setText(m_playList.path(m_sList0->currentRow()));
}

void pSetUp::sFile1Point(const QString& folder)
{
    const QDir dir(folder);
    m_musicFolder = folder;
    m_sFile1->clear();
    m_sFile1->addItems(dir.entryList(
        {QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.wma"), QStringLiteral("*.mid")},
        QDir::Files,
        QDir::Name));
}

void pSetUp::chooseMusicFolder()
{
    emit folderBrowserOpen(true);
    const QString folder = mdGetFolder(m_s.folders);
    // A folder that cannot be listed leaves the list as it was.
    if (!folder.isEmpty() && QDir(folder).exists() && QDir(folder).isReadable())
        sFile1Point(folder);
    emit folderBrowserOpen(false);
}

void pSetUp::addMusicFiles()
{
    QStringList names;
    for (int i = 0; i < m_sFile1->count(); ++i) {
        if (m_sFile1->item(i)->isSelected())
            names << m_sFile1->item(i)->text();
    }
    play_list_file::addFiles(m_playList, m_musicFolder, names);
    for (const QString& name : std::as_const(names))
        m_sList0->addItem(name);
}

void pSetUp::removeMusicEntries()
{
    QList<int> rows;
    for (int i = m_sList0->count() - 1; i >= 0; --i) {
        if (m_sList0->item(i)->isSelected()) {
            rows << i;
            delete m_sList0->takeItem(i);
        }
    }
    play_list_file::removeRows(m_playList, rows);
}

void pSetUp::shuffleAndSave()
{
    QStringList paths;
    for (int i : play_list_file::shuffledOrder(m_playList.count(), m_s.random))
        paths << m_playList.path(i);
    // A failed write keeps the old file and the page's lists as they are.
    const QString error = play_list_file::save(m_s.paths.playListPath(), paths);
    if (!error.isEmpty()) {
        m_s.messages.inform(failureTitle(), error);
        return;
    }
    sGetPyList();
}

void pSetUp::savePlayList()
{
    const QString error = play_list_file::save(m_s.paths.playListPath(), m_playList.paths());
    if (!error.isEmpty()) {
        m_s.messages.inform(failureTitle(), error);
        return;
    }
    m_s.messages.inform(QStringLiteral("保存"), QStringLiteral("播放列表保存成功！"));
}

} // namespace qm
