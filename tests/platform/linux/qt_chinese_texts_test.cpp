/*
 * Checks that mnemonics are stripped from button texts and that the message boxes show Chinese
 * buttons once Qt's translation is installed. The boxes are really opened: a timer that runs
 * inside the box's own event loop reads the buttons and answers it, so that the blocking call
 * returns.
 */
#include "platform/linux/qt_chinese_texts.h"
#include "platform/linux/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm {
namespace {

TEST(WithoutMnemonic, DropsTheMnemonicInEitherForm)
{
    // A mnemonic in brackets, of normal or full width, goes as a whole; a single ampersand goes
    // and its letter stays; a doubled one stands for a real ampersand and leaves one.
    const struct
    {
        const char16_t* text;
        const char16_t* plain;
    } cases[] = {{u"是(&Y)", u"是"},
                 {u"否(&N)", u"否"},
                 {u"打开（&O）", u"打开"},
                 {u"确定", u"确定"},
                 {u"&Open", u"Open"},
                 {u"Save && Quit", u"Save & Quit"},
                 {u"", u""}};
    for (const auto& c : cases)
        EXPECT_EQ(withoutMnemonic(QString::fromUtf16(c.text)), QString::fromUtf16(c.plain))
            << QString::fromUtf16(c.text).toStdString();
}

// The texts of the buttons of the message box that `show` opens; the box is answered with its
// first button.
QStringList buttonsOf(const std::function<void()>& show)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Until the box is the active modal window there is nothing to read, and the next tick
        // tries again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so that no further tick adds the texts a second time.
        poll.stop();
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        box->buttons().constFirst()->click();
    });
    // Has to come before show(), which returns only after the box has been answered.
    poll.start();
    show();
    return texts;
}

TEST(QtChineseTexts, MessageBoxButtonsReadChineseWithoutMnemonics)
{
    // Deleted at the end, the translator leaves the other tests with Qt's own texts.
    const std::unique_ptr<QTranslator> chinese(installQtChineseTexts(*qApp));
    ASSERT_TRUE(chinese) << "Qt's Chinese translation qtbase_zh_CN is not installed "
                            "(tools/setup.sh installs qt6-translations-l10n)";
    QtMessageBox boxes;
    QStringList ok = buttonsOf([&] { boxes.inform(QStringLiteral("提示"), QStringLiteral("已保存")); });
    EXPECT_EQ(ok, QStringList{QStringLiteral("确定")});
    QStringList yesNo = buttonsOf([&] { boxes.askYesNo(QStringLiteral("警告"), QStringLiteral("删除吗？")); });
    // The order of the buttons depends on the platform's style, so both lists are sorted and only
    // the texts count.
    yesNo.sort();
    QStringList expected{QStringLiteral("是"), QStringLiteral("否")};
    expected.sort();
    EXPECT_EQ(yesNo, expected);
}

} // namespace
} // namespace qm
