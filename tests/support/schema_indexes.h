#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace qm::test {

// The CREATE INDEX statements of the build's schema `assets/db/<schemaFile>`, in file order, each
// with every run of blanks made one space and ended by ";\n" (a text that shows its difference).
std::string schemaIndexes(const QString& schemaFile);

// `statements` written as schemaIndexes() writes them, for comparing with it.
std::string oneSpaced(const QStringList& statements);

} // namespace qm::test
