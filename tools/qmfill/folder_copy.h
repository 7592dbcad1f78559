#pragma once

#include <QString>

namespace qm::fill {

// Copies the folder `from` with everything below it to `to`, which must not exist yet: files
// with their permissions, links as links. False (and `error`) when anything could not be copied.
bool copyFolder(const QString& from, const QString& to, QString* error);

} // namespace qm::fill
