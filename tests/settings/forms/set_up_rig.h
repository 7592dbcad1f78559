#pragma once

#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_folder_browser.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_shell_open.h"
#include "reminders/notice_sink.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/temp_program_folder.h"

#include <QStringList>

#include <memory>

namespace qm::test {

class RecordingNotices final : public NoticeSink
{
public:
    void showNotice(const QString& dateLine, const QString& message) override { shown.append({dateLine, message}); }
    QList<QStringList> shown;
};

// The settings panel over a temporary program folder (with a copy of the built databases when
// asked) with a fake for every service.
struct SetUpRig
{
    explicit SetUpRig(bool withDatabases = false)
        : folder(withDatabases)
        , sounds(alarmPlayer, musicPlayer)
    {
    }
    std::unique_ptr<pSetUp> make(bool buildLater = false)
    {
        return std::make_unique<pSetUp>(pSetUp::Services{.paths = folder.paths(),
                                                         .clock = clock,
                                                         .random = random,
                                                         .messages = messages,
                                                         .autostart = autostart,
                                                         .shellOpen = shell,
                                                         .folders = folders,
                                                         .alarmSounds = sounds,
                                                         .notices = notices,
                                                         .programPath = QStringLiteral("/opt/QmOrbel/QmOrbel"),
                                                         .initialPassword = QStringLiteral("806179"),
                                                         .buildLater = buildLater});
    }

    TempProgramFolder folder;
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

} // namespace qm::test
