// One measurement of the diary or the address book on a filled program folder, in a fresh process
// (a panel's first open is what a user waits for once per run). bench/lists.sh runs it.
//
//   lists_probe <program folder> articles|diary|contacts
//       the panel made, shown and painted (for "diary", the panel open on its articles first and
//       then, measured, switched to the diary's entries; the address book with its table shown):
//       CPU time of the process, and its resident memory growth.
//   lists_probe <program folder> search-diary|search-articles|search-contacts <words>
//       the panel open, then one keyword search through its controls until the result is shown:
//       CPU time of all threads, the time until the result, and the longest gap between two ticks
//       of a 100 ms timer on the GUI thread meanwhile (what the window's repaint waits for).
#include "calendar_control/widget/selvane1.h"
#include "contacts/forms/p_tong_xun.h"
#include "diary/forms/p_ri_zhi.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// CPU time of every thread of the process so far, in milliseconds.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Resident memory in kilobytes: all of it, or only the process's own (not pages of files it maps,
// such as fonts and libraries, which other processes share).
long rssKb(bool ownOnly = false)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 3)
        return -1;
    const long pages = fields.at(1).toLong() - (ownOnly ? fields.at(2).toLong() : 0);
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The longest wait between two ticks of a 100 ms timer, from start() on.
class GapWatch
{
public:
    GapWatch()
    {
        m_timer.setInterval(100);
        QObject::connect(
            &m_timer, &QTimer::timeout, &m_timer, [this] { m_longest = std::max(m_longest, m_clock.restart()); });
    }
    void start()
    {
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::installFontSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: lists_probe <program folder> <step> [words]\n");
        return 2;
    }
    const qm::AppPaths paths(args.at(1));
    const QString step = args.at(2);
    const QString words = args.value(3);
    qm::FakeClock clock;
    qm::FakeMessageBox messages;
    qm::FakePictureFileDialog pictures;
    qm::selvane::Selvane1 calendar(std::make_unique<qm::FakeClock>());
    const auto diaryPanel = [&] {
        return std::make_unique<qm::pRiZhi>(qm::pRiZhi::Services{
            .paths = paths, .clock = clock, .messages = messages, .pictures = &pictures, .lunarDate = [](QDate) {
                return QString();
            }});
    };
    const auto contactsPanel = [&] {
        return std::make_unique<qm::contacts::pTongXun>(paths, clock, messages, calendar, pictures);
    };
    // The real program's main window shows Chinese text in its fonts (宋体 and 黑体) long before a
    // panel opens, so those fonts are mapped already; two labels do the same here, and the figures
    // are the panel's own.
    QWidget mainText;
    QLabel song(QStringLiteral("通讯录 日记 农历腊月初八"), &mainText);
    song.setFont(qm::pixelFont(qm::FontName::Song, 12));
    QLabel hei(QStringLiteral("星期五"), &mainText);
    hei.setFont(qm::pointFont(qm::FontName::Hei, 21.75, true));
    hei.move(0, 20);
    mainText.show();
    settle();
    mainText.hide();
    settle();

    std::unique_ptr<qm::pRiZhi> diary;
    if (step == QLatin1String("diary")) {
        // The panel opens on its articles (the step "articles"); what is measured is the diary's
        // own list, opened by choosing it.
        diary = diaryPanel();
        diary->show();
        settle();
    }

    const long rssBefore = rssKb();
    const long ownBefore = rssKb(true);
    const double cpuBefore = cpuMs();
    QElapsedTimer wall;
    wall.start();
    qsizetype listed = 0;
    qint64 gap = -1;
    std::unique_ptr<qm::contacts::pTongXun> contacts;
    if (step == QLatin1String("articles") || step == QLatin1String("diary")) {
        if (step == QLatin1String("diary")) {
            diary->rCmb()->setCurrentIndex(1);
        } else {
            diary = diaryPanel();
            diary->show();
        }
        settle();
        listed = diary->model().lineList().size();
    } else if (step == QLatin1String("contacts")) {
        contacts = contactsPanel();
        contacts->show();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(contacts->tbtImg(), &press); // the table shown
        settle();
        listed = contacts->book().count();
    } else if (step.startsWith(QLatin1String("search-"))) {
        GapWatch watch;
        if (step == QLatin1String("search-contacts")) {
            contacts = contactsPanel();
            contacts->show();
            settle();
            contacts->tCxTxt()->setText(words);
        } else {
            diary = diaryPanel();
            diary->show();
            settle();
        }
        const double cpuStart = cpuMs();
        wall.restart();
        watch.start();
        if (contacts) {
            contacts->tButtonAction(0);
            while (contacts->searching())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            listed = contacts->book().count();
        } else {
            qm::DiaryPanelModel::Input in;
            in.searchText = words;
            in.searchField = step == QLatin1String("search-diary") ? 2 : 1;
            diary->model().rDoCommand(4, in);
            while (diary->model().searching())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            listed = diary->model().lineList().size();
        }
        settle();
        gap = watch.stop();
        std::printf("%s cpu_ms=%.0f wall_ms=%lld gui_gap_ms=%lld listed=%lld\n",
                    qPrintable(step),
                    cpuMs() - cpuStart,
                    wall.elapsed(),
                    gap,
                    static_cast<long long>(listed));
        return 0;
    } else {
        std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
        return 2;
    }
    std::printf("%s cpu_ms=%.0f wall_ms=%lld rss_growth_kb=%ld own_growth_kb=%ld listed=%lld\n",
                qPrintable(step),
                cpuMs() - cpuBefore,
                wall.elapsed(),
                rssKb() - rssBefore,
                rssKb(true) - ownBefore,
                static_cast<long long>(listed));
    return 0;
}
