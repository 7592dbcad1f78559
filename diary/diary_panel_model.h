#pragma once

#include "diary/journal_kinds.h"
#include "diary/journal_store.h"
#include "diary/viewer_texts.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace qm {

class Clock;
class DataCycle;
class MessageBoxService;
class SearchRunner;

// The editor page: what it works on (remembered when it opens) and what it was filled with.
struct DiaryEditorState
{
    bool open = false;
    JournalKind kind = JournalKind::Article;
    int mode = 0; // rmfp: 0 adding, 1 editing
    qint64 id = 0; // the row edited
    QString titleCaption; // rmLab(0): "标题" or "日期"
    QString authorCaption; // rmLab(2): "作者" or "天气"
    bool titleEnabled = true;
    QStringList categoryNames; // rsCmb(1)
    QStringList categoryIds; // the group field each line stands for
    int categoryIndex = -1;
    QString title;
    QString author;
    QString rtf;
};

// What the form reads of its boxes for a command.
struct DiaryCommandInput
{
    QString searchText; // rsText
    int searchField = 0; // rsCmb(0)
    QString title; // rmTxt(0)
    QString author; // rmTxt(1)
    int categoryIndex = -1; // rsCmb(1)
    QString rtf; // rmRtb
    QString plainText; // rmRtb's plain text (a picture counts as a character)
};

// The diary panel without its widgets: the kind-and-category selector and its id twin, the record
// list and its id twin, the sort, list and search mode, the viewer's texts, the editor's state and
// the seven toolbar commands with their messages. The form shows what it holds after each
// changed() and hands it what the user did.
//
// Every store operation reports its outcome: a failure is told in a box titled "错误" (once per
// action however many reads failed) and changes nothing else.
class DiaryPanelModel final : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        const DataCycle& journal;
        const DataCycle& mainDb;
        const Clock& clock;
        MessageBoxService& messages;
        std::function<QString(QDate)> lunarDate{}; // GetChineseDate of the calendar control
        // For tests: runs on the keyword search's thread before each step of its statements
        // (SearchRunner). None in the program.
        std::function<void()> searchBeforeStep{};
    };

    // Where the focus goes after a refused input.
    enum class Focus { SearchText, Body, Title };

    using Editor = DiaryEditorState;
    using Input = DiaryCommandInput;

    explicit DiaryPanelModel(Services services, QObject* parent = nullptr);
    ~DiaryPanelModel() override;

    // rInitPanel: the selector, the first search field, all articles by time.
    void rInitPanel();
    // rbnPicReset: reloads the selector, ends search mode and lists again (the diary stays, a
    // category returns to all articles). A refresh while the editor is open re-lists behind it.
    void rbnPicReset();
    // rDoCommand: 0 add, 1 edit, 2 delete, 3 reset, 4 search, 5 cancel, 6 save; others do nothing.
    void rDoCommand(int n, const Input& input = {});

    // The user chose a selector line, a list line or a sort button (rbsPic(i) released).
    void chooseSelector(int index);
    void chooseLine(int index);
    void chooseSort(int i);
    // rbImg(i): 1 shows the search bar, any other index hides it.
    void clickSearchIcon(int i);

    // The keyword search reads the rows on another thread: until its result is shown the list
    // page and the editor's commands do nothing and the form disables them (the search bar stays
    // usable: a new search replaces the running one). cancelSearch() drops a running search's
    // result and changes nothing else; with `wait` it returns once the search's database
    // connection is closed.
    bool searching() const;
    void cancelSearch(bool wait = false);

    const QStringList& selectorNames() const { return m_selectorNames; }
    const QStringList& selectorIds() const { return m_selectorIds; }
    int selectorIndex() const { return m_selectorIndex; }
    bool selectorEnabled() const { return m_selectorEnabled; } // false: search mode
    JournalKind kind() const;

    QStringList lines() const;
    QStringList lineIds() const;
    const JournalLines& lineList() const { return m_lines; }
    // Grows each time the lines change, so a form refills its list only then.
    quint64 linesSerial() const { return m_linesSerial; }
    int currentLine() const { return m_current; }
    JournalSort sort() const { return m_sort; }
    int searchField() const { return m_searchField; }

    bool listPageEnabled() const { return !m_editor.open && !searching(); }
    bool editEnabled() const { return !m_lines.isEmpty(); } // "编辑" and "删除"
    bool viewerShown() const { return !m_editor.open && !m_lines.isEmpty(); }
    bool searchBarShown() const { return m_searchBar; } // within the viewer page
    const ViewerTexts& viewer() const { return m_viewer; }
    // Grows each time the viewer is filled again, so a form sets the body only when it changed.
    quint64 viewerSerial() const { return m_viewerSerial; }
    const Editor& editor() const { return m_editor; }

signals:
    // Anything shown changed.
    void changed();
    // The editor was opened and filled: the form copies editor() into its boxes.
    void editorFilled();
    void focusWanted(qm::DiaryPanelModel::Focus focus);

private:
    class Action;

    void rLoadClassList();
    void rLoadList();
    // The lines read (and their failure told); the first is chosen and shown.
    void showLines(JournalStore::Lines listed);
    void selectLine(int index);
    void rShowRecord();
    bool rOpenEditor(int mode);
    void closeEditor();
    void addCommand();
    void deleteCommand();
    void searchCommand(const Input& input);
    void showSearch(int field, const QStringList& words, JournalStore::Lines found);
    void dropGoneLine(qint64 id);
    void saveCommand(const Input& input);
    qint64 currentId() const;
    void tell(const QString& error);

    Services m_s;
    JournalStore m_store;
    QStringList m_selectorNames;
    QStringList m_selectorIds;
    int m_selectorIndex = -1;
    bool m_selectorEnabled = true;
    JournalLines m_lines;
    quint64 m_linesSerial = 0;
    int m_current = -1;
    JournalSort m_sort = JournalSort::ByTime;
    int m_searchField = 0;
    QStringList m_words;
    bool m_searchBar = false;
    ViewerTexts m_viewer;
    quint64 m_viewerSerial = 0;
    Editor m_editor;
    SearchRunner* m_search = nullptr;
    int m_actionDepth = 0;
    bool m_told = false;
};

} // namespace qm
