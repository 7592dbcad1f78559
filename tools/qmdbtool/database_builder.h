#pragma once

#include <QString>
#include <QStringList>

namespace qm::dbtool {

// Builds one database file: the schema, then the seed files in the order given, then (when a
// CSV is named) the VCity rows. The file is written under a temporary name beside the output
// and renamed over it only when everything succeeded, so a failed build never leaves a half
// database behind (nor touches an existing one).
class DatabaseBuilder
{
public:
    struct Inputs
    {
        QString outputPath;
        QString schemaPath;
        QStringList seedPaths;
        QString vcityCsvPath; // empty: no VCity rows
    };

    // Returns an empty text on success, else what went wrong.
    static QString build(const Inputs& inputs);
};

} // namespace qm::dbtool
