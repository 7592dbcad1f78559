#include "platform/linux/qt_message_box.h"

#include "platform/linux/qt_chinese_texts.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace qm {
namespace {

// The buttons read as Qt's translation gives them, without the mnemonic it adds ("是(&Y)" is "是").
int run(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons())
        button->setText(withoutMnemonic(button->text()));
    return box.exec();
}

} // namespace

void QtMessageBox::inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_parent);
    run(box);
}

bool QtMessageBox::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    return run(box) == QMessageBox::Yes;
}

} // namespace qm
