/*
 * Keeps the state behind the diary-and-article panel (selector, lines, viewer text, editor) and
 * works out what a user's command does to it. A command opens an Action, changes the state and
 * leads to one changed() signal when the outermost Action ends. A listing runs from m_store
 * through showLines() and selectLine() to rShowRecord(), which fills the viewer. A search reads on
 * another thread and joins the same path in showSearch(); until then, choosing, sorting and every
 * numbered command but a new search are refused.
 */
#include "diary/diary_panel_model.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "shell/common/dates/day_digits.h"
#include "shell/common/failure_text.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/storage/workers/search_runner.h"
#include "shell/common/text/search_words.h"

#include <algorithm>
#include <utility>

namespace qm {

namespace {

// The owner of the diary-and-article groups in Class.
QString groupOwner()
{
    return QStringLiteral("1");
}

} // namespace

// One user action: a failure is told once within it, and the form hears of the change when
// the outermost action ends.
class DiaryPanelModel::Action
{
public:
    // Actions nest, and the depth tells which is outermost. For the reset command, rDoCommand()
    // takes it to 1 and rbnPicReset() to 2; the inner end brings it back to 1 and stays silent,
    // the outer end reaches 0 and emits changed(). m_told is cleared only at depth 0, so an inner
    // action cannot allow a second message.
    explicit Action(DiaryPanelModel& model)
        : m_model(model)
    {
        if (m_model.m_actionDepth++ == 0)
            m_model.m_told = false;
    }
    // Being a destructor, this also runs on early returns, so changed() follows a command that
    // stopped halfway as well.
    ~Action()
    {
        if (--m_model.m_actionDepth == 0)
            emit m_model.changed();
    }
    // A copy would lower the depth once more than it was raised.
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

private:
    DiaryPanelModel& m_model;
};

DiaryPanelModel::DiaryPanelModel(Services services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_store(m_s.journal, m_s.clock)
    , m_search(new SearchRunner(this, m_s.searchBeforeStep))
{
    // The empty Action is there for its end: it emits changed(), so the form hears that
    // searching() has a new answer.
    connect(m_search, &SearchRunner::runningChanged, this, [this] { Action action(*this); });
}

// The search runner, a child, stops a running search and waits for it as it goes.
DiaryPanelModel::~DiaryPanelModel() = default;

bool DiaryPanelModel::searching() const
{
    return m_search->isRunning();
}

void DiaryPanelModel::cancelSearch(bool wait)
{
    if (wait)
        m_search->cancelAndWait();
    else
        m_search->cancel();
}

// Only position 1 is the diary; position 0 and the groups from 2 on are articles. The store is
// asked by this kind, so m_selectorIndex must be right before any row is read.
JournalKind DiaryPanelModel::kind() const
{
    return m_selectorIndex == 1 ? JournalKind::Diary : JournalKind::Article;
}

QStringList DiaryPanelModel::lines() const
{
    QStringList texts;
    texts.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        texts.append(m_lines.text(i).toString());
    return texts;
}

QStringList DiaryPanelModel::lineIds() const
{
    QStringList ids;
    ids.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        ids.append(QString::number(m_lines.id(i)));
    return ids;
}

void DiaryPanelModel::tell(const QString& error)
{
    if (error.isEmpty() || m_told)
        return;
    m_told = true;
    m_s.messages.inform(failureTitle(), error);
}

void DiaryPanelModel::rInitPanel()
{
    Action action(*this);
    m_store.addListIndexes();
    rLoadClassList();
    m_searchField = 0;
}

void DiaryPanelModel::rLoadClassList()
{
    QString error;
    QSqlError sqlError;
    const GroupRef groups = GroupRef::load(m_s.mainDb, groupOwner(), &error, &sqlError);
    if (!error.isEmpty())
        tell(dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, m_s.mainDb.path(), error, sqlError));
    // Names and ids run in parallel, and the two fixed entries put the first group at position 2.
    // rLoadList() and rOpenEditor() count on that 2. If the groups cannot be read, these two are
    // still offered.
    m_selectorNames = {QStringLiteral("*全部文章*"), QStringLiteral("*个人日记*")};
    m_selectorIds = {QStringLiteral("0"), QStringLiteral("00")};
    for (const GroupRef::Group& group : groups.groups()) {
        m_selectorNames.append(group.name);
        m_selectorIds.append(GroupRef::fieldFor(group.id));
    }
    m_selectorIndex = 0;
    rLoadList();
}

void DiaryPanelModel::rLoadList()
{
    // List mode; a search's rows come from the search runner (showSearch).
    const QString classField = m_selectorIndex >= 2 ? m_selectorIds.value(m_selectorIndex) : QString();
    // Positions 0 and 1 pass an empty class field; from 2 on it is the chosen group's.
    showLines(m_store.list(kind(), classField, m_sort));
}

void DiaryPanelModel::showLines(JournalStore::Lines listed)
{
    tell(listed.error);
    m_lines = std::move(listed.lines);
    ++m_linesSerial;
    m_current = -1;
    m_viewer = {};
    ++m_viewerSerial;
    if (!m_lines.isEmpty())
        selectLine(0);
}

void DiaryPanelModel::selectLine(int index)
{
    m_current = index;
    rShowRecord();
}

void DiaryPanelModel::rShowRecord()
{
    // The viewer is emptied and counted as changed before anything is read, so a failed read or a
    // missing row leaves it blank and not with the previous entry's text.
    ++m_viewerSerial;
    m_viewer = {};
    if (m_current < 0 || m_current >= m_lines.size())
        return;
    const JournalStore::Row found = m_store.read(kind(), currentId());
    tell(found.error);
    if (!found.row)
        return;
    if (kind() == JournalKind::Diary) {
        m_viewer = diaryViewerTexts(*found.row, m_s.lunarDate);
        return;
    }
    QString error;
    QSqlError sqlError;
    // The groups are read anew for each article shown. A failure is told, and the texts are still
    // made with what came back.
    const GroupRef groups = GroupRef::load(m_s.mainDb, groupOwner(), &error, &sqlError);
    if (!error.isEmpty())
        tell(dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, m_s.mainDb.path(), error, sqlError));
    m_viewer = articleViewerTexts(*found.row, groups);
}

qint64 DiaryPanelModel::currentId() const
{
    return m_current >= 0 && m_current < m_lines.size() ? m_lines.id(m_current) : 0;
}

void DiaryPanelModel::chooseSelector(int index)
{
    // A finished search disables the selector; it is refused here until rbnPicReset() enables it
    // again.
    if (searching() || !m_selectorEnabled || index < 0 || index >= m_selectorNames.size())
        return;
    Action action(*this);
    m_selectorIndex = index;
    rLoadList();
}

void DiaryPanelModel::chooseLine(int index)
{
    if (searching() || index < 0 || index >= m_lines.size())
        return;
    Action action(*this);
    selectLine(index);
}

void DiaryPanelModel::chooseSort(int i)
{
    const JournalSort chosen = i == 0 ? JournalSort::ByTitle : JournalSort::ByTime;
    if (chosen == m_sort || searching())
        return; // the chosen button is disabled
    Action action(*this);
    m_sort = chosen;
    rLoadList();
}

void DiaryPanelModel::clickSearchIcon(int i)
{
    Action action(*this);
    m_searchBar = i == 1;
}

void DiaryPanelModel::rbnPicReset()
{
    Action action(*this);
    // rLoadClassList() always goes to position 0, so the diary is restored by a second load. A
    // group is not restored: a reset from position 1 ends at 1, one from position 3 at 0.
    const int remembered = m_selectorIndex;
    rLoadClassList();
    m_selectorEnabled = true;
    if (remembered == 1) {
        m_selectorIndex = 1;
        rLoadList();
    }
}

void DiaryPanelModel::rDoCommand(int n, const Input& input)
{
    // While a search runs only a new search is taken.
    if (searching() && n != 4)
        return;
    Action action(*this);
    switch (n) {
    case 0:
        addCommand();
        break;
    case 1:
        rOpenEditor(1);
        break;
    case 2:
        deleteCommand();
        break;
    case 3:
        rbnPicReset();
        break;
    case 4:
        searchCommand(input);
        break;
    case 5:
        closeEditor();
        break;
    case 6:
        saveCommand(input);
        break;
    default:
        break;
    }
}

void DiaryPanelModel::addCommand()
{
    if (kind() == JournalKind::Diary) {
        // One entry a day: search results may not list today's, so the journal is asked.
        const QDate today = m_s.clock.today();
        const QString todayLine = dayLineOf(digitsOfDay(today));
        bool written = false;
        // The listed lines are compared first; the journal is read only if none of them equals
        // today's line.
        for (qsizetype i = 0; i < m_lines.size() && !written; ++i)
            written = m_lines.text(i) == todayLine;
        if (!written) {
            QString error;
            const std::optional<bool> found = m_store.hasDiaryOf(today, &error);
            // No value means the question could not be answered. The editor stays closed then,
            // rather than risk a second entry for the same day.
            if (!found) {
                tell(error);
                return;
            }
            written = *found;
        }
        if (written) {
            m_s.messages.inform(QStringLiteral("错误"),
                                QStringLiteral("您今天已经写过日记了！\r\n如需修改请用编辑命令！"));
            return;
        }
    }
    rOpenEditor(0);
}

bool DiaryPanelModel::rOpenEditor(int mode)
{
    // Filled as a local and moved into m_editor at the end, so a load that fails leaves the
    // present editor state untouched.
    Editor e;
    e.kind = kind();
    e.mode = mode == 0 ? 0 : 1;
    if (e.kind == JournalKind::Article) {
        e.titleCaption = QStringLiteral("标题");
        e.authorCaption = QStringLiteral("作者");
        e.titleEnabled = true;
        // Without the two fixed selector entries the positions shift by 2: the group at selector
        // position 5 is category 3 in the editor.
        e.categoryNames = m_selectorNames.mid(2);
        e.categoryIds = m_selectorIds.mid(2);
    } else {
        e.titleCaption = QStringLiteral("日期");
        e.authorCaption = QStringLiteral("天气");
        e.titleEnabled = false;
        e.categoryNames = {QStringLiteral("个人日记")};
        e.categoryIds = {QStringLiteral("00")};
        e.categoryIndex = 0;
    }
    if (e.mode == 0) {
        e.categoryIndex = e.categoryNames.isEmpty() ? -1 : 0;
        if (e.kind == JournalKind::Diary)
            e.title = m_s.lunarDate(m_s.clock.today());
    } else {
        // A load that fails opens no editor: a save would write an empty entry over the row.
        if (m_current < 0)
            return false;
        const qint64 id = currentId();
        const JournalStore::Loaded loaded = m_store.rLoadEditRecord(e.kind, id);
        if (!loaded.outcome.error.isEmpty()) {
            m_s.messages.inform(failureTitle(), loaded.outcome.error);
            // The message went out directly and not through tell(), so it is marked here;
            // otherwise a failure while dropGoneLine() shows the next line would bring a second
            // one.
            m_told = true;
            if (loaded.outcome.gone)
                dropGoneLine(id);
            return false;
        }
        e.id = loaded.outcome.id;
        e.author = loaded.fields.author;
        e.rtf = loaded.fields.rtf;
        if (e.kind == JournalKind::Diary) {
            const QDate day = dateOfDigits(loaded.fields.title);
            if (day.isValid())
                e.title = m_s.lunarDate(day);
        } else {
            e.title = loaded.fields.title;
            // This is -1 when the article's class is not among the groups offered; saveCommand()
            // writes "00" if no valid category is chosen.
            e.categoryIndex = int(e.categoryIds.indexOf(loaded.fields.classField));
        }
    }
    e.open = true;
    m_editor = std::move(e);
    // Emitted at once, so within a command it comes before changed(), which waits for the Action
    // to end.
    emit editorFilled();
    return true;
}

void DiaryPanelModel::closeEditor()
{
    m_editor.open = false;
    m_editor.rtf.clear();
}

void DiaryPanelModel::deleteCommand()
{
    if (!m_s.messages.askYesNo(QStringLiteral("警告"), QStringLiteral("是否确认删除此篇日志？")))
        return;
    if (m_current < 0)
        return;
    const qint64 id = currentId();
    const JournalStore::Outcome deleted = m_store.rDeleteRecord(kind(), id);
    if (!deleted.error.isEmpty()) {
        tell(deleted.error);
        if (deleted.gone)
            dropGoneLine(id);
        return;
    }
    const int p = m_current;
    rbnPicReset();
    if (m_lines.isEmpty())
        return;
    if (p < m_lines.size())
        selectLine(p);
    else
        selectLine(int(m_lines.size()) - 1);
}

void DiaryPanelModel::searchCommand(const Input& input)
{
    if (input.searchText.isEmpty()) {
        m_s.messages.inform(QStringLiteral("查找"), QStringLiteral("请输入要搜索的内容！"));
        emit focusWanted(Focus::SearchText);
        return;
    }
    // Values outside the range go to the nearest end: -1 becomes 0, 7 becomes 2. Field 2 is named
    // outright below, while 0 and 1 are cast by number, so the first two values of SearchField
    // must keep matching the form's order.
    const int field = qBound(0, input.searchField, 2);
    const QStringList words = searchWords(input.searchText);
    const SearchField searched = field == 2 ? SearchField::Diary : SearchField(field);
    // The rows are read on the runner's thread with a connection of its own.
    const QString path = m_s.journal.path();
    // The clock goes to the thread as a pointer, so it must outlive the search; path, words and
    // sort order are copies.
    const Clock* clock = &m_s.clock;
    const JournalSort sort = m_sort;
    m_search->start<JournalStore::Lines>(
        [path, clock, searched, words, sort](DbInterrupt& stop) {
            const DataCycle journal(path, stop);
            return JournalStore(journal, *clock).search(searched, words, sort);
        },
        [this, field, words](JournalStore::Lines found) { showSearch(field, words, std::move(found)); });
}

void DiaryPanelModel::showSearch(int field, const QStringList& words, JournalStore::Lines found)
{
    // The end of rLoadList(1): the kind searched is chosen, search mode begins, the matches listed.
    Action action(*this);
    m_searchField = field;
    // Must be set before showLines(), because the first match is read at once and kind() takes its
    // answer from this index.
    m_selectorIndex = field == 2 ? 1 : 0;
    m_words = words;
    m_selectorEnabled = false;
    showLines(std::move(found));
}

void DiaryPanelModel::dropGoneLine(qint64 id)
{
    // The row is gone from the journal: its line goes from the list, the line after it (or the
    // last) is chosen in its place.
    const int at = int(m_lines.indexOfId(id));
    if (at < 0)
        return;
    m_lines.removeAt(at);
    ++m_linesSerial;
    if (m_current > at) {
        --m_current;
    } else if (m_current == at) {
        m_current = -1;
        m_viewer = {};
        ++m_viewerSerial;
        if (!m_lines.isEmpty())
            selectLine(std::min(at, int(m_lines.size()) - 1));
    }
}

void DiaryPanelModel::saveCommand(const Input& input)
{
    if (!m_editor.open)
        return;
    if (input.plainText.isEmpty()) {
        m_s.messages.inform(QStringLiteral("错误"), QStringLiteral("请输入您要保存的内容！"));
        emit focusWanted(Focus::Body);
        return;
    }
    if (m_editor.kind == JournalKind::Article && input.title.isEmpty()) {
        m_s.messages.inform(QStringLiteral("错误"), QStringLiteral("请输入文章标题！"));
        emit focusWanted(Focus::Title);
        return;
    }
    JournalStore::EditorFields fields;
    fields.title = input.title;
    fields.author = input.author;
    fields.rtf = input.rtf;
    const bool chosen = input.categoryIndex >= 0 && input.categoryIndex < m_editor.categoryIds.size();
    fields.classField = chosen ? m_editor.categoryIds.at(input.categoryIndex) : QStringLiteral("00");
    // Mode, kind and id come from the editor as it was opened, not from the current line.
    const JournalStore::Outcome saved = m_store.rSaveRecord(m_editor.mode, m_editor.kind, m_editor.id, fields);
    if (!saved.error.isEmpty()) {
        // The editor stays open with everything typed.
        m_s.messages.inform(failureTitle(), saved.error);
        m_told = true;
        if (saved.gone)
            dropGoneLine(m_editor.id);
        return;
    }
    m_s.messages.inform(QStringLiteral("保存"), QStringLiteral("保存成功！"));
    const int mode = m_editor.mode;
    m_editor.open = false;
    m_editor.rtf.clear();
    const int p = m_current;
    rbnPicReset();
    if (mode == 1 && m_sort == JournalSort::ByTitle && p >= 0 && p < m_lines.size())
        selectLine(p);
}

} // namespace qm
