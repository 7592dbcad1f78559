#pragma once

#include "diary/diary_line_model.h"
#include "diary/diary_panel_model.h"
#include "shell/common/forms/edit_menu_state.h"
#include "shell/common/forms/panel_page.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;

namespace qm {

class AppPaths;
class Clock;
class ComboFocusFrame;
class MessageBoxService;
class PictureFileDialog;
class RichTextBox;
class RichTextFormatBar;
class SkinButton;

// Panel 1, the diary and the article library: the list page on the left, the viewer (with its
// search bar) or the editor on the right, the placeholder when neither shows. A thin form over
// DiaryPanelModel: it shows what the model holds and hands it what the user did.
class pRiZhi final : public PanelPage
{
    Q_OBJECT
public:
    struct Services
    {
        const AppPaths& paths;
        const Clock& clock;
        MessageBoxService& messages;
        PictureFileDialog* pictures = nullptr; // the format bar's picture button; optional
        std::function<QString(QDate)> lunarDate{}; // GetChineseDate of the calendar control
        // Gives a rich-text box the program's edit menu, as the kind it is.
        std::function<void(RichTextBox*, EditMenuState::Box)> attachEditMenu{};
    };

    explicit pRiZhi(Services services, QWidget* parent = nullptr);
    ~pRiZhi() override;

    // Reloads the selector, ends search mode and lists again; the group editor calls it after
    // every change of the diary-and-article groups.
    void rbnPicReset();

    // Drops a running keyword search and returns once its database connection is closed (the
    // exit calls it before the databases are compacted); leaving the panel drops it too.
    void cancelSearch();

    DiaryPanelModel& model() { return *m_model; }

    // The controls, for the tests.
    QComboBox* rCmb() const;
    QListView* rList() const { return m_rList; }
    SkinButton* rbnPic(int i) const { return m_rbnPic.at(std::size_t(i)); }
    SkinButton* rbsPic(int i) const { return m_rbsPic.at(std::size_t(i)); }
    SkinButton* rbImg(int i) const { return m_rbImg.at(std::size_t(i)); }
    QWidget* rbgPic(int i) const { return m_rbgPic.at(std::size_t(i)); }
    QLabel* rvLab(int i) const { return m_rvLab.at(std::size_t(i)); }
    QLabel* rbbLab(int i) const { return m_rbbLab.at(std::size_t(i)); }
    QLabel* rmLab(int i) const { return m_rmLab.at(std::size_t(i)); }
    RichTextBox* rvRtb() const { return m_rvRtb; }
    RichTextBox* rmRtb() const { return m_rmRtb; }
    QLineEdit* rmTxt(int i) const { return m_rmTxt.at(std::size_t(i)); }
    QLineEdit* rsText() const { return m_rsText; }
    QComboBox* rsCmb(int i) const;
    RichTextFormatBar* rftPic() const { return m_rftPic; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildListPage();
    void buildViewerPage();
    void buildSearchBar(QWidget* viewer);
    void buildEditorPage();
    void buildPlaceholder();
    void paintSortFaces();
    DiaryPanelModel::Input input() const;
    void command(int n);
    void showModel();
    void fillEditor();
    void focusOn(DiaryPanelModel::Focus focus);

    Services m_s;
    DataCycle m_journal;
    DataCycle m_mainDb;
    std::unique_ptr<DiaryPanelModel> m_model;
    DiaryLineModel* m_lineModel = nullptr;

    std::array<QWidget*, 4> m_rbgPic{};
    ComboFocusFrame* m_rCmb = nullptr;
    QListView* m_rList = nullptr;
    std::array<SkinButton*, 7> m_rbnPic{};
    std::array<SkinButton*, 2> m_rbsPic{};
    std::array<SkinButton*, 2> m_rbImg{};
    std::array<QLabel*, 4> m_rvLab{};
    std::array<QLabel*, 2> m_rbbLab{};
    std::array<QLabel*, 3> m_rmLab{};
    QLabel* m_rbbImg = nullptr;
    RichTextBox* m_rvRtb = nullptr;
    RichTextBox* m_rmRtb = nullptr;
    std::array<QLineEdit*, 2> m_rmTxt{};
    QLineEdit* m_rsText = nullptr;
    std::array<ComboFocusFrame*, 2> m_rsCmb{}; // rsCmb(2) and rsCmb(3) are the format bar's
    RichTextFormatBar* m_rftPic = nullptr;

    // What the widgets show, to refill them only when it changed.
    QStringList m_shownSelector;
    quint64 m_shownLines = 0;
    quint64 m_shownViewer = 0;
    bool m_syncing = false;
};

} // namespace qm
