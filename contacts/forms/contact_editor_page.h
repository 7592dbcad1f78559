#pragma once

#include "contacts/editor_values.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qm {
class RichTextBox;
class SkinButton;
} // namespace qm

namespace qm::contacts {

// The contact editor page: twelve captioned controls in a left column (their order is the tab
// order), the notes box, the photo frame with its photo box and the three hints on the right,
// and the buttons 5 插入, 6 清除, 7 保存, 8 取消. Text boxes turn pale yellow while they have the
// focus (every box but the notes box selecting its whole text then); a double-click selects a
// box's whole text; the birth-date box keeps at most 8 digits however they come.
class ContactEditorPage final : public QWidget
{
    Q_OBJECT
public:
    explicit ContactEditorPage(QWidget* parent);

    // tFillEditorLists: list 0 gets `groupNames`, lists 1-4 their fixed entries; nothing chosen.
    void fillLists(const QStringList& groupNames);
    // Position 0 in every list that has entries.
    void chooseFirstEntries();
    // Empties the eight boxes and the photo box.
    void clearBoxes();

    EditorValues values() const;
    // Shows `values` (lists filled before); a position a list does not have chooses nothing.
    void setValues(const EditorValues& values);

    // The photo becomes the photo box's only content; the frame keeps it drawn.
    void setPhoto(const QImage& photo);
    void clearPhoto();

    QLineEdit* tMdTxt(int i) const { return m_tMdTxt.at(std::size_t(i)); } // 0-6
    QPlainTextEdit* notes() const { return m_notes; } // tMdTxt(7)
    QWidget* textBox(int i) const;
    QComboBox* tMdCmb(int i) const { return m_tMdCmb.at(std::size_t(i)); }
    QLabel* tMcdPic(int i) const { return m_tMcdPic.at(std::size_t(i)); }
    RichTextBox* tMdRtb() const { return m_tMdRtb; }
    QLabel* tMbPic() const { return m_tMbPic; }
    SkinButton* button(int i) const { return m_buttons.at(std::size_t(i - 5)); } // 5-8

    static const QColor& focusColour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 7> m_tMdTxt{};
    QPlainTextEdit* m_notes = nullptr;
    std::array<QComboBox*, 5> m_tMdCmb{};
    std::array<QLabel*, 5> m_tMcdPic{};
    RichTextBox* m_tMdRtb;
    QLabel* m_tMbPic;
    std::array<SkinButton*, 4> m_buttons{};
};

} // namespace qm::contacts
