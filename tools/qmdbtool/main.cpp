// qmdbtool <output.db> <schema.sql> [seed.sql ...] [--vcity <area_post_codes.csv>]
// Builds a database file of the program folder; see assets/db/README.md.
#include "tools/qmdbtool/database_builder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);

    qm::dbtool::DatabaseBuilder::Inputs inputs;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--vcity") && i + 1 < args.size())
            inputs.vcityCsvPath = args.at(++i);
        else
            positional.append(args.at(i));
    }
    if (positional.size() < 2) {
        err << "usage: qmdbtool <output.db> <schema.sql> [seed.sql ...] [--vcity <csv>]\n";
        return 2;
    }
    inputs.outputPath = positional.at(0);
    inputs.schemaPath = positional.at(1);
    inputs.seedPaths = positional.mid(2);

    const QString error = qm::dbtool::DatabaseBuilder::build(inputs);
    if (!error.isEmpty()) {
        err << "qmdbtool: " << error << '\n';
        return 1;
    }
    return 0;
}
