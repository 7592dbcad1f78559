#include "calendar_control/widget/selvane1.h"
#include "contacts/contact_book.h"
#include "contacts/contact_card.h"
#include "contacts/forms/contact_card_view.h"
#include "contacts/forms/p_tong_xun.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The address book over 10,000 contacts, each with a photo: filling the list and the table, one
// two-word search, filling the card.

namespace {

constexpr int kContacts = 10000;

// A copy of the built main database with the contacts, made once.
class Book
{
public:
    static Book& get()
    {
        static Book book;
        return book;
    }
    const qm::AppPaths& paths() const { return m_paths; }

private:
    Book()
        : m_paths(m_dir.path())
    {
        const qm::AppPaths built(QStringLiteral(QM_PROGRAM_DIR));
        QFile::copy(built.mainDbPath(), m_paths.mainDbPath());
        QFile::setPermissions(m_paths.mainDbPath(), QFile::ReadOwner | QFile::WriteOwner);
        fill();
    }

    static QString photoRtf()
    {
        QImage photo(120, 150, QImage::Format_RGB32);
        photo.fill(QColor(0xBF, 0xDD, 0xF7));
        QPainter p(&photo);
        p.setBrush(QColor(0xF6, 0xD2, 0xB0));
        p.drawEllipse(QRect(30, 30, 60, 72));
        p.end();
        qm::RichTextBox box;
        box.insertPicture(photo);
        return box.rtf();
    }

    void fill()
    {
        const QString family = QStringLiteral("张王李赵刘陈杨黄周吴");
        const QString given = QStringLiteral("三四伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀");
        const QString photo = photoRtf();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
            db.setDatabaseName(m_paths.mainDbPath());
            db.open();
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Tongxun (tname, tclass, tsex, tmobel, tqq, tcity, tdanwei, tmail, "
                                     "tminzhu, tsr, tsrtx, tfunfo, tinfo, tphoto, tdate) "
                                     "VALUES (?, '0', ?, ?, ?, ?, '某公司', 'a@example.com', '汉族', ?, '1', '2', "
                                     "'备注', ?, '20101101')"));
            for (int i = 0; i < kContacts; ++i) {
                q.addBindValue(QString(family.at(i % 10)) + given.at((i / 10) % 20) + given.at((i / 200) % 20));
                q.addBindValue(QString::number(i % 3 + 1));
                q.addBindValue(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
                q.addBindValue(QString::number(100000 + i));
                q.addBindValue(QStringLiteral("城市%1").arg(i % 50));
                q.addBindValue(QStringLiteral("19%1%2%3")
                                   .arg(50 + i % 50)
                                   .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                   .arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
                q.addBindValue(photo);
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
    }

    QTemporaryDir m_dir;
    qm::AppPaths m_paths;
};

} // namespace

// The list model: groups, every contact's listed fields, name order, table rows in sort order.
static void BM_LoadListModel(benchmark::State& state)
{
    const qm::DataCycle db(Book::get().paths().mainDbPath());
    qm::contacts::ContactBook book(db);
    for (auto _ : state) {
        book.reset();
        benchmark::DoNotOptimize(book.tableRowCount());
    }
    state.counters["contacts"] = double(book.count());
}
BENCHMARK(BM_LoadListModel)->Unit(benchmark::kMillisecond);

// The panel's reset as the user sees it: the model, the name list and the table filled, the first
// contact's card shown.
static void BM_PanelReset(benchmark::State& state)
{
    qm::FakeClock clock;
    qm::FakeMessageBox messages;
    qm::FakePictureFileDialog pictures;
    qm::selvane::Selvane1 calendar(std::make_unique<qm::FakeClock>());
    qm::contacts::pTongXun panel(Book::get().paths(), clock, messages, calendar, pictures);
    for (auto _ : state)
        panel.tbnPicReset();
    state.counters["listed"] = double(panel.book().count());
}
BENCHMARK(BM_PanelReset)->Unit(benchmark::kMillisecond);

// One search of two words in the names.
static void BM_TwoWordSearch(benchmark::State& state)
{
    const qm::DataCycle db(Book::get().paths().mainDbPath());
    qm::contacts::ContactBook book(db);
    for (auto _ : state)
        book.search(0, QStringLiteral("张 三"));
    state.counters["found"] = double(book.count());
}
BENCHMARK(BM_TwoWordSearch)->Unit(benchmark::kMillisecond);

// The card of one contact: its row and the groups read, the texts with the lunar birthday, the
// card's controls filled and the photo shown.
static void BM_FillCard(benchmark::State& state)
{
    const qm::DataCycle db(Book::get().paths().mainDbPath());
    qm::selvane::Selvane1 calendar(std::make_unique<qm::FakeClock>());
    QWidget page;
    qm::contacts::ContactCardView card(&page);
    qint64 id = 1;
    for (auto _ : state) {
        card.showCard(qm::contacts::readCard(db, id, calendar));
        id = id % kContacts + 1;
    }
}
BENCHMARK(BM_FillCard)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Book::get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
