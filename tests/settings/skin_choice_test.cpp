#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_random.h"
#include "settings/skin_choice.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(SkinChoiceTest, ChooseIndexRules)
{
    const QStringList files{"a.jpg", "b.gif", "c.bmp"};
    const struct
    {
        QStringList files;
        QString stored;
        bool random;
        double draw;
        int expected;
    } cases[] = {
        {files, "b.gif", false, 0.9, 1},
        {files, "  c.bmp        ", false, 0.0, 2}, // padding trimmed
        {files, "B.GIF", false, 0.0, 0}, // exact, case-sensitive
        {files, "gone.jpg", false, 0.0, 0}, // deleted file: the first
        {files, "", false, 0.0, 0}, // never written
        {files, QString(41, u'x'), false, 0.0, 0}, // only 40 characters count
        {files, "b.gif", true, 0.0, 0}, // random ignores the name
        {files, "a.jpg", true, 0.999, 2},
        {files, "a.jpg", true, 0.5, 1},
        {{}, "a.jpg", false, 0.0, -1},
        {{}, "a.jpg", true, 0.5, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkinChoice::chooseIndex(c.files, c.stored, c.random, c.draw), c.expected) << c.stored.toStdString();
}

TEST(SkinChoiceTest, ReadsRecordsFoldersAndAutostart)
{
    test::TempProgramFolder folder;
    const AppPaths& paths = folder.paths();
    for (const char* f : {"Skins/Bgimg/b2.jpg",
                          "Skins/Bgimg/B1.bmp",
                          "Skins/Bgimg/notes.txt",
                          "Skins/Label/l1.gif",
                          "Skins/Label/l2.gif",
                          "Skins/Label/l3.gif"})
        touch(paths.file(QString::fromLatin1(f)));
    QDir(paths.file(QStringLiteral("Skins/Fpage"))).removeRecursively(); // a missing folder

    SetRec skin;
    skin.nVal = 0;
    skin.sFlag = QStringLiteral("100000000000");
    skin.sText50 = QStringLiteral("b2.jpg");
    skin.sText100 = QStringLiteral("l1.gif");
    SetRec front;
    front.nVal = 1;
    ASSERT_TRUE(SetFile(paths.setFilePath()).write({{RecSkin, skin}, {RecFrontPage, front}}).ok());

    FakeAutostart autostart;
    FakeRandom random{0.7};
    const SkinChoice choice(paths, random);
    SkinChoice::State s = choice.read(autostart);
    EXPECT_FALSE(s.autostart);
    EXPECT_EQ(s.choices[0].files, (QStringList{"B1.bmp", "b2.jpg"}));
    EXPECT_EQ(s.choices[0].path(), paths.file("Skins/Bgimg/b2.jpg"));
    EXPECT_TRUE(s.choices[1].random);
    EXPECT_EQ(s.choices[1].index, 2);
    EXPECT_TRUE(s.choices[2].random);
    EXPECT_EQ(s.choices[2].index, -1);
    EXPECT_TRUE(s.choices[2].path().isEmpty()); // the home page keeps its own picture
    EXPECT_EQ(random.taken(), 2);

    autostart.value = QStringLiteral("/opt/QmOrbel/QmOrbel");
    EXPECT_TRUE(choice.read(autostart).autostart);
}

TEST(SkinChoiceTest, FirstStartWithoutSettingsFileTakesTheFirstPictures)
{
    test::TempProgramFolder folder;
    touch(folder.paths().file("Skins/Fpage/z.jpg"));
    touch(folder.paths().file("Skins/Fpage/m.jpg"));
    FakeAutostart autostart;
    FakeRandom random{0.9};
    const SkinChoice::State s = SkinChoice(folder.paths(), random).read(autostart);
    for (const auto& slot : s.choices)
        EXPECT_FALSE(slot.random);
    EXPECT_EQ(s.choices[2].path(), folder.paths().file("Skins/Fpage/m.jpg"));
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath()));
}

} // namespace
} // namespace qm
