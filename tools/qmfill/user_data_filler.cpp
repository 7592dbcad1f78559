#include "tools/qmfill/user_data_filler.h"

#include "contacts/contact_store.h"
#include "diary/journal_store.h"
#include "platform/message_box.h"
#include "settings/group_editor.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/rich_text/rtf_picture.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tools/qmfill/sample_text.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace qm::fill {

namespace {

constexpr int kPhotoWidth = 410;
constexpr int kPhotoHeight = 300;
constexpr int kPhotoKinds = 8;

// The group editor tells refusals in boxes; a filler has nobody to tell.
class NoMessages final : public MessageBoxService
{
public:
    void inform(const QString& title, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool askYesNo(const QString&, const QString&) override { return true; }
};

// A picture that looks like a photo to an encoder: soft light, a few shapes and grain.
QImage photo(SampleText& sample)
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient sky(sample.between(0, kPhotoWidth), sample.between(0, kPhotoHeight / 2), kPhotoWidth);
    sky.setColorAt(0, QColor::fromHsv(sample.between(0, 359), 60, 250));
    sky.setColorAt(1, QColor::fromHsv(sample.between(0, 359), 160, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int n = 0; n < 24; ++n) {
        painter.setBrush(
            QColor::fromHsv(sample.between(0, 359), sample.between(40, 200), sample.between(60, 240), 140));
        painter.drawEllipse(QPoint(sample.between(0, kPhotoWidth), sample.between(0, kPhotoHeight)),
                            sample.between(10, 90),
                            sample.between(10, 70));
    }
    painter.end();
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            const QRgb p = line[x];
            const auto grainy = [&sample](int channel) { return qBound(0, channel + sample.between(-64, 64), 255); };
            line[x] = qRgb(grainy(qRed(p)), grainy(qGreen(p)), grainy(qBlue(p)));
        }
    }
    return image;
}

// A picture as the editor holds one it inserted: the image, and the bytes the writer stores.
struct Photo
{
    QString name;
    QImage image;
    QByteArray data;
};

QList<Photo> photos(SampleText& sample)
{
    QList<Photo> list;
    for (int n = 0; n < kPhotoKinds; ++n) {
        Photo p;
        p.image = photo(sample);
        p.data = rich_text::encodePicture(p.image).data;
        p.name = rich_text::pictureResourceName(p.data);
        list.append(std::move(p));
    }
    return list;
}

// A document as the editor would hold it: a first paragraph in bold, then plain ones, with the
// photo after the first paragraph; written by the program's RTF writer.
QString richText(SampleText& sample, int paragraphs, int characters, const Photo* picture)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    for (int n = 0; n < paragraphs; ++n) {
        if (n > 0)
            cursor.insertBlock();
        cursor.insertText(sample.paragraph(characters / paragraphs), n == 0 ? bold : plain);
        if (n == 0 && picture) {
            doc.addResource(QTextDocument::ImageResource, QUrl(picture->name), picture->image);
            doc.addResource(QTextDocument::UserResource, rich_text::pictureDataUrl(picture->name), picture->data);
            cursor.insertBlock();
            QTextImageFormat image;
            image.setName(picture->name);
            image.setWidth(picture->image.width());
            image.setHeight(picture->image.height());
            cursor.insertImage(image);
        }
    }
    return rich_text::writeRtf(doc);
}

// Adds `rows` to `table` in one transaction; the rows are used up.
QString flush(const DataCycle& db, const QString& table, QList<QVariantMap>& rows)
{
    if (rows.isEmpty())
        return {};
    const DbResult added = db.insertAll(table, rows);
    rows.clear();
    return added.ok() ? QString() : added.error;
}

template <class MakeRow>
QString fillTable(const DataCycle& db,
                  const QString& table,
                  int count,
                  int batch,
                  const UserDataFiller::Progress& progress,
                  MakeRow makeRow)
{
    QList<QVariantMap> rows;
    rows.reserve(batch);
    for (int i = 0; i < count; ++i) {
        rows.append(makeRow(i));
        if (rows.size() >= batch) {
            if (QString error = flush(db, table, rows); !error.isEmpty())
                return error;
            if (progress)
                progress(QStringLiteral("%1: %2 of %3").arg(table).arg(i + 1).arg(count));
        }
    }
    return flush(db, table, rows);
}

} // namespace

UserDataFiller::UserDataFiller(const AppPaths& paths, FillPlan plan)
    : m_paths(paths)
    , m_plan(std::move(plan))
{
}

QString UserDataFiller::fill(const Progress& progress)
{
    if (QString error = addGroups(); !error.isEmpty())
        return error;
    for (auto step : {&UserDataFiller::fillDiary, &UserDataFiller::fillArticles, &UserDataFiller::fillContacts}) {
        if (QString error = (this->*step)(progress); !error.isEmpty())
            return error;
    }
    return {};
}

QString UserDataFiller::addGroups()
{
    const DataCycle mainDb(m_paths.mainDbPath());
    NoMessages messages;
    const GroupEditor editor(mainDb, messages);
    const auto add = [&](int option, const QStringList& names, QStringList& ids) {
        for (const QString& name : names) {
            const DbResult added = editor.sClassEdit(0, 0, GroupEditor::ownerOf(option), name);
            if (!added.ok())
                return added.error;
            ids.append(QString::number(added.id));
        }
        return QString();
    };
    if (QString error = add(0, QStringLiteral("随笔 读书 旅行 工作 生活 收藏").split(u' '), m_articleGroups);
        !error.isEmpty())
        return error;
    return add(1, QStringLiteral("家人 同学 同事 朋友 邻居 客户").split(u' '), m_contactGroups);
}

QString UserDataFiller::fillDiary(const Progress& progress)
{
    SampleText sample(m_plan.seed);
    const int count = m_plan.diary;
    return fillTable(DataCycle(m_paths.journalDbPath()),
                     journalTable(JournalKind::Diary),
                     count,
                     m_plan.batch,
                     progress,
                     [&](int i) {
                         JournalStore::EditorFields fields;
                         fields.author = sample.weather();
                         fields.rtf = richText(sample, sample.between(1, 3), sample.between(120, 240), nullptr);
                         const QDateTime day = m_plan.now.addDays(-(count - 1 - i));
                         return JournalStore::fieldsOf(0, JournalKind::Diary, fields, day);
                     });
}

QString UserDataFiller::fillArticles(const Progress& progress)
{
    SampleText sample(m_plan.seed + 1);
    const QList<Photo> pool = photos(sample);
    const int count = m_plan.articles;
    return fillTable(DataCycle(m_paths.journalDbPath()),
                     journalTable(JournalKind::Article),
                     count,
                     m_plan.batch,
                     progress,
                     [&](int i) {
                         const bool withPhoto = m_plan.photoEvery > 0 && i % m_plan.photoEvery == 0;
                         JournalStore::EditorFields fields;
                         fields.title = sample.title();
                         fields.author = sample.personName();
                         fields.classField =
                             sample.between(0, 3) == 0 ? QStringLiteral("00") : sample.pick(m_articleGroups);
                         fields.rtf = richText(sample,
                                               3,
                                               sample.between(200, 260),
                                               withPhoto ? &pool.at(i / m_plan.photoEvery % pool.size()) : nullptr);
                         const QDateTime written = m_plan.now.addSecs(-qint64(count - 1 - i) * 37 * 60);
                         return JournalStore::fieldsOf(0, JournalKind::Article, fields, written);
                     });
}

QString UserDataFiller::fillContacts(const Progress& progress)
{
    SampleText sample(m_plan.seed + 2);
    using E = contacts::EditorValues;
    return fillTable(DataCycle(m_paths.mainDbPath()),
                     contacts::ContactStore::table(),
                     m_plan.contacts,
                     m_plan.batch,
                     progress,
                     [&](int) {
                         E v;
                         v.texts[E::Name] = sample.personName();
                         v.texts[E::Phone] = sample.mobile();
                         v.texts[E::Messenger] = sample.messenger();
                         v.texts[E::City] = sample.city();
                         v.texts[E::Employer] = sample.employer();
                         v.texts[E::Mail] = sample.mail();
                         v.texts[E::Birth] = sample.birthday();
                         v.texts[E::Notes] = sample.paragraph(sample.between(0, 40));
                         v.chosen[E::Group] = sample.between(-1, int(m_contactGroups.size()) - 1);
                         v.chosen[E::Sex] = sample.between(0, 1);
                         v.chosen[E::Ethnic] = sample.between(0, 3) == 0 ? sample.between(0, 10) : 0;
                         v.chosen[E::Reminder] = sample.between(0, 1);
                         v.chosen[E::Marital] = sample.between(0, 3);
                         return contacts::ContactStore::fieldsOf(v, m_contactGroups, m_plan.now.date());
                     });
}

} // namespace qm::fill
