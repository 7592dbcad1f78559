/*
 * Checks how a password becomes a salted printable form and how typed text is compared with the
 * field that holds it. Each test takes a form from hash or from a literal and hands it to verify,
 * mostly padded by field to the width the record gives it. A blank field is a case of its own: it
 * stands for the initial password, which the constructor can replace. The last test takes the same
 * path through a settings file on disk, writing with update and reading back.
 */
#include "shell/common/security/password_hash.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/records/set_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

namespace {

// A password field of the settings record file as read: the stored form padded to 50 characters.
QString field(const QString& stored)
{
    // leftJustified pads but does not cut, so a form longer than 50 characters would come through
    // at full length.
    return stored.leftJustified(50, u' ');
}

const QString kInitial = QStringLiteral("806179");

} // namespace

TEST(PasswordVerifier, HashedPasswordOpensOnlyWithItself)
{
    const PasswordVerifier verifier(kInitial);
    const QString stored = verifier.hash(u"Secret12");
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$q1$")));
    EXPECT_LE(stored.size(), PasswordVerifier::MaxStoredLength);
    // Codes 0x21 to 0x7E leave out the blank, so padding around the form can be told from the form
    // itself.
    for (QChar c : stored)
        EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F) << stored.toStdString();

    EXPECT_TRUE(verifier.verify(u"Secret12", field(stored)));
    EXPECT_TRUE(verifier.verify(u"Secret12", QStringLiteral("  ") + stored)); // blanks around it
    // Near misses: other case, one character short, a trailing blank, the initial password once
    // another is set, and nothing typed.
    for (const char16_t* wrong : {u"secret12", u"Secret1", u"Secret12 ", u"806179", u""})
        EXPECT_FALSE(verifier.verify(wrong, field(stored))) << QString::fromUtf16(wrong).toStdString();
}

TEST(PasswordVerifier, EveryHashHasItsOwnSalt)
{
    const PasswordVerifier verifier(kInitial);
    const QString a = verifier.hash(u"abcdef");
    const QString b = verifier.hash(u"abcdef");
    // The salt makes equal passwords give unequal forms, so two forms cannot be compared to find
    // out whether the passwords match.
    EXPECT_NE(a, b);
    EXPECT_TRUE(verifier.verify(u"abcdef", a));
    EXPECT_TRUE(verifier.verify(u"abcdef", b));
}

TEST(PasswordVerifier, ReadsAStoredFormMadeElsewhere)
{
    // PBKDF2-HMAC-SHA256 of the UTF-8 of "Ab3密码x", salt bytes 1..12, 45000 rounds, 12 bytes,
    // computed with another implementation.
    const QString stored = QStringLiteral("$q1$AQIDBAUGBwgJCgsM$kloaS53sVMi7snLY");
    // The form is a 4-character prefix, 16 base64 characters for the 12 salt bytes, a dollar sign
    // and 16 characters for the 12 derived bytes, 37 in all. A changed round count would break
    // this test even while hash and verify still agreed with each other.
    const PasswordVerifier verifier(kInitial);
    EXPECT_TRUE(verifier.verify(u"Ab3密码x", field(stored)));
    EXPECT_FALSE(verifier.verify(u"ab3密码x", field(stored)));
}

TEST(PasswordVerifier, ABlankFieldStandsForTheInitialPassword)
{
    // The length 6 is needed in the last entry, as a view made from the bare literal would end at
    // its first NUL.
    const QString blanks[] = {
        QString(), QString(50, u' '), QString(50, QChar(0)), QStringView(u"  \0\0  ", 6).toString()};
    const PasswordVerifier standard;
    const PasswordVerifier changed(QStringLiteral("135790"));
    EXPECT_EQ(standard.initialPassword(), QStringLiteral("806179"));
    for (const QString& blank : blanks) {
        EXPECT_TRUE(standard.verify(u"806179", blank));
        EXPECT_FALSE(standard.verify(u"806179 ", blank)); // typed text is not trimmed
        EXPECT_FALSE(standard.verify(u"80617", blank));
        EXPECT_FALSE(standard.verify(u"", blank));
        EXPECT_TRUE(changed.verify(u"135790", blank));
        EXPECT_FALSE(changed.verify(u"806179", blank));
    }
}

TEST(PasswordVerifier, AFieldWithoutAWellFormedStoredFormMatchesNothing)
{
    const PasswordVerifier verifier(kInitial);
    const QString good = verifier.hash(u"Secret12");
    // In a good form, index 20 is the dollar sign between salt and derived bytes, and index 4 is
    // the first salt character.
    const QString fields[] = {
        *mdScramble(u"Secret12", 10), // a password kept in scrambled form
        QStringLiteral("Secret12"), // or in plain text
        good.chopped(1),
        good + u'A',
        QStringLiteral("$q2$") + good.mid(4),
        good.left(20) + u'#' + good.mid(21),
        good.left(4) + u'!' + good.mid(5), // not base64
    };
    for (const QString& stored : fields) {
        EXPECT_FALSE(verifier.verify(u"Secret12", field(stored))) << stored.toStdString();
        // A damaged field must not fall back to the initial password; that is kept for blank ones.
        EXPECT_FALSE(verifier.verify(u"806179", field(stored))) << stored.toStdString();
    }
    // Only the first 40 characters of a field are read.
    EXPECT_FALSE(verifier.verify(u"Secret12", QString(PasswordVerifier::FieldWindow, u' ') + good));
}

TEST(PasswordVerifier, WorksOnThePasswordRecordOfTheSettingsFile)
{
    QTemporaryDir dir;
    SetFile file(dir.filePath(QStringLiteral("msado32.qrs")));
    const PasswordVerifier verifier;

    // A record never written: both passwords are still the initial password.
    EXPECT_TRUE(verifier.verify(u"806179", file.read(RecPassword).sText50));
    EXPECT_TRUE(verifier.verify(u"806179", file.read(RecPassword).sText100));

    ASSERT_TRUE(file.update({RecPassword},
                            [&](SetFile::Records& records) {
                                records[RecPassword].sText100 = verifier.hash(u"Top.Level-15chr");
                            })
                    .ok());
    const SetRec rec = file.read(RecPassword);
    EXPECT_TRUE(verifier.verify(u"Top.Level-15chr", rec.sText100));
    EXPECT_FALSE(verifier.verify(u"806179", rec.sText100));
    EXPECT_TRUE(verifier.verify(u"806179", rec.sText50)); // written as blanks: still the initial one
}

} // namespace qm
