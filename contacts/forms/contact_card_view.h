#pragma once

#include "contacts/contact_card.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qm {
class RichTextBox;
} // namespace qm

namespace qm::contacts {

// The contact card on the card page: thirteen read-only rows with their captions, the sex icon,
// the photo in its frame and the update caption. Placed at the card page's top-left, under its
// search bar; the positions are the card page's. Rows can be selected and copied, a double-click
// selects a row's whole text, and the row under the pointer is lit pale yellow.
class ContactCardView final : public QWidget
{
    Q_OBJECT
public:
    explicit ContactCardView(QWidget* page);

    // Empties everything the card shows (rows, sex icon, photo and caption), then shows `card`.
    void showCard(const CardTexts& card);
    void clearCard();

    QWidget* tvTxt(int i) const { return m_tvTxt.at(std::size_t(i)); }
    // The text of row i.
    QString rowText(int i) const;
    QLabel* tvSex() const { return m_tvSex; }
    QLabel* tMbPic() const { return m_tMbPic; }
    RichTextBox* tvRtb() const { return m_tvRtb; }
    QLabel* tpdLab() const { return m_tpdLab; }

    static const QColor& hoverColour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRowBackground(QWidget* row, const QColor& colour);

    std::array<QWidget*, CardTexts::RowCount> m_tvTxt{};
    QPlainTextEdit* m_notes = nullptr; // row 12
    QLabel* m_tvSex;
    QLabel* m_tMbPic;
    RichTextBox* m_tvRtb;
    QLabel* m_tpdLab;
};

} // namespace qm::contacts
