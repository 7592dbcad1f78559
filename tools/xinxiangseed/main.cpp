// xinxiangseed <source folder> <output .sql>
// Writes the seed rows of XinXiang from the readable sources; see assets/db/seed/xinxiang/.
#include "lookups/xin_xiang_seed.h"
#include "platform/whole_file_write.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: xinxiangseed <source folder> <output.sql>\n";
        return 2;
    }
    QString error;
    const QString sql = qm::lookups::XinXiangSeed::build(args.at(0), &error);
    if (sql.isEmpty()) {
        err << "xinxiangseed: " << error << '\n';
        return 1;
    }
    QString reason;
    if (!qm::writeWholeFile(args.at(1), sql.toUtf8(), &reason)) {
        err << "xinxiangseed: cannot write " << args.at(1) << ": " << reason << '\n';
        return 1;
    }
    return 0;
}
