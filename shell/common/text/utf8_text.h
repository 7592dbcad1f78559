#pragma once

#include <QByteArrayView>
#include <QString>

namespace qm {

// Appends `utf8` decoded to `out`, straight into its room (which grows as on any append): the
// lists and searches decode what the database hands over without a string of its own each time.
void appendDecoded(QString& out, QByteArrayView utf8);

} // namespace qm
