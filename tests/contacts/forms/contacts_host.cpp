// Fills a throw-away copy of a program folder with a few contacts through the address-book panel
// itself (a photo and a leap-month birthday among them), then saves pictures of the panel: the
// card, the table view and the editor. The filled program folder stays for the real program.
//
//   contacts_host --program-dir BUILT --work-dir DIR --out-dir DIR
//
// Pictures: contacts_card.png, contacts_table.png, contacts_editor.png. The program folder with
// the contacts: DIR/QmOrbel.

#include "calendar_control/widget/selvane1.h"
#include "contacts/forms/contact_editor_page.h"
#include "contacts/forms/p_tong_xun.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/item_views.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

namespace {

bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

// A drawn portrait (ours): a smiling face with dark hair on a sky-blue ground.
QImage portrait(const QColor& shirt)
{
    QImage img(240, 300, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(0xBF, 0xDD, 0xF7));
    sky.setColorAt(1, QColor(0xF2, 0xF8, 0xFE));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(30, 300);
    body.cubicTo(36, 214, 204, 214, 210, 300);
    p.drawPath(body);
    p.setBrush(QColor(0xF6, 0xD2, 0xB0));
    p.drawRect(QRectF(104, 178, 32, 40));
    p.drawEllipse(QRectF(66, 70, 108, 128));
    p.setBrush(QColor(0x2B, 0x22, 0x1C));
    QPainterPath hair;
    hair.moveTo(64, 130);
    hair.cubicTo(56, 50, 184, 50, 176, 130);
    hair.cubicTo(160, 96, 90, 96, 64, 130);
    p.drawPath(hair);
    p.drawEllipse(QRectF(96, 128, 10, 12));
    p.drawEllipse(QRectF(134, 128, 10, 12));
    p.setPen(QPen(QColor(0xB0, 0x4A, 0x3A), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(100, 146, 40, 26), 200 * 16, 140 * 16);
    return img;
}

struct Sample
{
    const char* name;
    int group; // editor list position, -1 none
    int sex;
    const char* phone;
    const char* qq;
    const char* city;
    const char* employer;
    const char* mail;
    int ethnic;
    const char* birth;
    int reminder;
    int marital;
    const char* notes;
    QColor photo; // invalid: no photo
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qm::installFontSubstitutions();
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("program-dir"), QStringLiteral("Built program folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("work-dir"), QStringLiteral("Folder for the filled copy"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("out-dir"), QStringLiteral("Folder of the pictures"), QStringLiteral("dir")});
    parser.process(app);
    const QString programDir = parser.value(QStringLiteral("work-dir")) + QStringLiteral("/QmOrbel");
    const QString out = parser.value(QStringLiteral("out-dir"));
    QDir().mkpath(out);
    if (!copyTree(parser.value(QStringLiteral("program-dir")), programDir)) {
        std::fprintf(stderr, "contacts_host: cannot copy the program folder\n");
        return 1;
    }
    const qm::AppPaths paths(programDir);
    const qm::DataCycle db(paths.mainDbPath());
    for (const QString& g : {QStringLiteral("同学"), QStringLiteral("同事"), QStringLiteral("家人")})
        db.insert(QStringLiteral("Class"),
                  {{QStringLiteral("mfp"), QStringLiteral("2")}, {QStringLiteral("mclass"), g}});

    qm::FakeClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    qm::FakeMessageBox messages;
    qm::FakePictureFileDialog pictures;
    qm::selvane::Selvane1 calendar(std::make_unique<qm::FakeClock>(clock.now()));
    qm::contacts::pTongXun panel(paths, clock, messages, calendar, pictures);
    panel.setWindowTitle(QStringLiteral("pTongXun"));
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;

    const Sample samples[] = {
        {"林小雨",
         0,
         1,
         "13807910001",
         "52013140",
         "江西南昌",
         "南昌第一中学",
         "xiaoyu@example.com",
         0,
         "20200601",
         1,
         1,
         "大学同窗，喜欢摄影。\n每年六月聚会。",
         QColor(0xE8, 0x6A, 0x9A)},
        {"王建国",
         1,
         0,
         "13900002222",
         "10086",
         "北京",
         "星辰软件公司",
         "jianguo@example.com",
         2,
         "19780312",
         0,
         2,
         "项目合作伙伴。",
         QColor(0x3F, 0x6F, 0xB4)},
        {"张三", 2, 0, "0791-8888666", "", "上海", "", "", 0, "19850307", 1, 2, "", QColor()},
        {"李四", -1, 2, "13512345678", "", "广州", "", "", 11, "", 0, 0, "", QColor()},
        {"Anna", 0, 1, "13600000000", "anna_qq", "深圳", "", "anna@example.com", 0, "19920815", 0, 1, "", QColor()},
    };
    const QString photoFile = parser.value(QStringLiteral("work-dir")) + QStringLiteral("/portrait.png");
    for (const Sample& s : samples) {
        panel.tButtonAction(2);
        qm::contacts::ContactEditorPage* e = panel.editor();
        const char* texts[] = {s.name, s.phone, s.qq, s.city, s.employer, s.mail, s.birth};
        for (int i = 0; i < 7; ++i)
            e->tMdTxt(i)->setText(QString::fromUtf8(texts[i]));
        e->notes()->setPlainText(QString::fromUtf8(s.notes));
        const int chosen[] = {s.group, s.sex, s.ethnic, s.reminder, s.marital};
        for (int i = 0; i < 5; ++i)
            e->tMdCmb(i)->setCurrentIndex(chosen[i]);
        if (s.photo.isValid()) {
            portrait(s.photo).save(photoFile);
            pictures.answer = photoFile;
            panel.tButtonAction(5);
        }
        panel.tButtonAction(7);
    }
    for (const qm::FakeMessageBox::Shown& m : messages.shown) {
        if (m.text != QStringLiteral("保存成功！")) {
            std::fprintf(stderr, "contacts_host: %s\n", qPrintable(m.text));
            return 1;
        }
    }

    const auto shot = [&](const QString& name) {
        QApplication::processEvents();
        if (!panel.grab().save(out + QLatin1Char('/') + name))
            std::fprintf(stderr, "contacts_host: cannot write %s\n", qPrintable(name));
    };
    qm::test::setCurrentRow(panel.tList(), int(panel.book().names().indexOf(QStringLiteral("林小雨"))));
    shot(QStringLiteral("contacts_card.png"));
    QTest::mouseClick(panel.tbtImg(), Qt::LeftButton);
    shot(QStringLiteral("contacts_table.png"));
    QTest::mouseClick(panel.tbtImg(), Qt::LeftButton);
    panel.tButtonAction(3);
    panel.editor()->tMdTxt(1)->setFocus();
    shot(QStringLiteral("contacts_editor.png"));
    panel.tButtonAction(8);
    return 0;
}
