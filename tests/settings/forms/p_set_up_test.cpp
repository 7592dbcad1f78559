#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_folder_browser.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_shell_open.h"
#include "reminders/notice_sink.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/sound_queue.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace qm {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RecordingNotices final : public NoticeSink
{
public:
    void showNotice(const QString& dateLine, const QString& message) override { shown.append({dateLine, message}); }
    QList<QStringList> shown;
};

// The panel over a temporary program folder with a fake for every service.
struct Rig
{
    Rig()
        : sounds(alarmPlayer, musicPlayer)
    {
    }
    std::unique_ptr<pSetUp> make()
    {
        pSetUp::Services s;
        s.paths = &folder.paths();
        s.clock = &clock;
        s.random = &random;
        s.messages = &messages;
        s.autostart = &autostart;
        s.shellOpen = &shell;
        s.folders = &folders;
        s.alarmSounds = &sounds;
        s.notices = &notices;
        s.programPath = QStringLiteral("/opt/QmOrbel/QmOrbel");
        s.initialPassword = QStringLiteral("806179");
        return std::make_unique<pSetUp>(std::move(s));
    }

    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2026, 3, 3), QTime(18, 29, 59, 900))};
    FakeRandom random;
    FakeMessageBox messages;
    FakeAutostart autostart;
    FakeShellOpen shell;
    FakeFolderBrowser folders;
    FakeMediaPlayer alarmPlayer;
    FakeMediaPlayer musicPlayer;
    AlarmSoundQueue sounds;
    RecordingNotices notices;
};

TEST(SetUpPanelTest, PlayListReadingRules)
{
    Rig rig;
    const test::TempProgramFolder& folder = rig.folder;
    auto panel = rig.make();
    pSetUp& setUp = *panel;
    setUp.sGetPyList();
    EXPECT_TRUE(setUp.playList().isEmpty()) << "no play-list file: an empty list";

    const QString a = folder.paths().file("Music/歌 一.mp3");
    const QString b = folder.paths().file("Music/b.wav");
    writeFile(a, "x");
    writeFile(b, "x");
    QByteArray list;
    QStringEncoder gb18030("GB18030");
    for (const QString& line : {QStringLiteral("#") + a,
                                b,
                                QString(),
                                QStringLiteral(";x"),
                                QStringLiteral("[x]"),
                                QStringLiteral("@") + b,
                                folder.paths().file("Music/gone.mp3"),
                                a})
        list += QByteArray(gb18030.encode(line)) + "\r\n";
    writeFile(folder.paths().playListPath(), list);
    setUp.sGetPyList();
    EXPECT_EQ(setUp.playList().paths(), (QStringList{b, a}));
    EXPECT_EQ(setUp.playList().names(), (QStringList{"b.wav", "歌 一.mp3"}));
}

} // namespace
} // namespace qm
