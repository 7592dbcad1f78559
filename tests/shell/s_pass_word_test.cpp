/*
 * Types into the real password prompt and checks what the user sees and what is left behind. The
 * first test compares the masked box with a plain one, pixel by pixel. The second stores a hashed
 * password in a settings file, feeds many texts through the prompt, and checks the message, the
 * lock mark and the prompt's visibility. The file's bytes are compared before and after, so a
 * check that wrote anything would be noticed.
 */
#include "platform/fake/fake_message_box.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/storage/records/set_file.h"
#include "shell/main_state.h"
#include "shell/s_pass_word.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Every typed character shows as one "*", drawn as a box showing "***" draws it.
TEST(sPassWordTest, TypedCharactersShowAsStars)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const PasswordCheck check(folder.paths().setFilePath(), verifier);
    MainState state;
    FakeMessageBox messages;
    sPassWord prompt(check, state, messages, QStringLiteral("806179"), QStringLiteral("v10.12.1"));
    prompt.show();
    QLineEdit* box = prompt.pText();
    box->insert(QStringLiteral("a1密"));
    // Masking affects the display alone; text() still returns the real characters that are
    // checked.
    EXPECT_EQ(box->text(), QStringLiteral("a1密"));
    EXPECT_EQ(box->displayText(), QStringLiteral("***"));

    // The reference box shares parent, size, font and style with the prompt's box and sits 30
    // pixels higher, so a differing image can come just from how the stars are drawn.
    QLineEdit plain(QStringLiteral("***"), box->parentWidget());
    plain.setGeometry(box->geometry().translated(0, -30));
    plain.setFrame(false);
    plain.setFont(box->font());
    plain.setStyleSheet(QStringLiteral("background:white; border:none;"));
    plain.show();
    EXPECT_EQ(box->grab().toImage(), plain.grab().toImage());

    // Three characters are already there and sixteen more arrive; of these nineteen the box keeps
    // fifteen.
    box->insert(QStringLiteral("bcdefghijklmnopq"));
    EXPECT_EQ(box->displayText(), QString(15, QLatin1Char('*'))) << "at most 15 characters";
}

// Whatever is typed into the prompt (up to its 15 characters, Chinese included) ends in one of
// the three outcomes, leaves the box empty and writes nothing.
TEST(sPassWordTest, AnyTypedTextGivesOneOfThreeOutcomes)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const QString password = QStringLiteral("我的密码一二三四五六七八九十啊"); // 15 characters
    SetRec rec;
    rec.sFlag = QStringLiteral("000100000000");
    rec.sText50 = verifier.hash(password);
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    QFile file(folder.paths().setFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const PasswordCheck check(folder.paths().setFilePath(), verifier);

    enum Outcome { Unlocked, Empty, Wrong };
    // With sixteen characters the box keeps the first fifteen, which are the password, so it
    // unlocks. The text ending in another fifteenth character is wrong, showing that the last one
    // counts too. Each emoji takes two UTF-16 units of the limit.
    const struct
    {
        QString typed;
        Outcome outcome;
    } cases[] = {
        {QString(), Empty},
        {QStringLiteral(" "), Wrong},
        {password, Unlocked},
        {password + QStringLiteral("多"), Unlocked}, // a sixteenth character is not taken
        {QStringLiteral("我的密码一二三四五六七八九十吗"), Wrong},
        {QStringLiteral("我的密码"), Wrong},
        {QStringLiteral("806179"), Wrong}, // the user password is set
        {QStringLiteral("'; DROP TABLE x"), Wrong},
        {QStringLiteral("ＡＢＣ１２３，。、"), Wrong},
        {QStringLiteral("\t\r\n%s%n\\"), Wrong},
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), Wrong},
        {QString(15, QChar(0x3000)), Wrong},
    };
    for (const auto& c : cases) {
        // Fresh state, messages and prompt for each case, so no outcome leaks into the next. The
        // prompt is declared after its parent widget and is therefore destroyed before it.
        MainState state;
        FakeMessageBox messages;
        QWidget host;
        sPassWord prompt(check, state, messages, QStringLiteral("806179"), QStringLiteral("v10.12.1"), &host);
        prompt.show();
        prompt.pText()->setText(c.typed);
        EXPECT_LE(prompt.pText()->text().size(), 15);
        // Emitting the signal stands in for pressing Enter.
        emit prompt.pText()->returnPressed();
        const std::string name = c.typed.toStdString();
        EXPECT_TRUE(prompt.pText()->text().isEmpty()) << name;
        // The parent is never shown, so isVisible() would be false in each case; isVisibleTo asks
        // whether the prompt itself was hidden.
        EXPECT_EQ(prompt.isVisibleTo(&host), c.outcome != Unlocked) << name;
        if (c.outcome == Unlocked) {
            EXPECT_TRUE(messages.shown.isEmpty()) << name;
            EXPECT_EQ(state.mfp(MainState::LockMark), "0") << name;
        } else {
            ASSERT_EQ(messages.shown.size(), 1) << name;
            EXPECT_EQ(messages.shown[0].title, "错误") << name;
            EXPECT_EQ(messages.shown[0].text, c.outcome == Empty ? "请输入密码！" : "密码不正确！") << name;
        }
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "checking writes nothing";
}

} // namespace
} // namespace qm
