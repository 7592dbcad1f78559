#pragma once

#include <QStringList>

namespace qm::dbtool {

// Cuts an SQL script into its statements at the semicolons that end them. Semicolons inside
// quoted texts ('…', "…", `…`, […]) and comments (-- … and /* … */) do not end a statement, so
// seed rows may hold any text (rich text is full of semicolons). Statements holding only
// comments are dropped. Trigger bodies (BEGIN … END) are not supported.
class SqlScript
{
public:
    static QStringList statements(const QString& script);
};

} // namespace qm::dbtool
