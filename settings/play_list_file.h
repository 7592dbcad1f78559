#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qm {

class PlayList;
class Random;

// The play-list file as the music page writes it: GB18030, one full path per line, CR LF after
// each line, no header. PlayList::load reads it back.
namespace play_list_file {

QByteArray encode(const QStringList& paths);
// Replaces the file by `paths` in one step: a failure leaves the old file as it was. Returns the
// message for the user ("错误") of a failure, else the empty text.
QString save(const QString& file, const QStringList& paths);
// Every position of a list of `count` entries once, in a uniformly random order.
QList<int> shuffledOrder(int count, Random& random);

// The music page's edits of the play list; names and paths stay aligned.
// Appends `names` of `folder` in the order given (duplicates allowed).
void addFiles(PlayList& list, const QString& folder, const QStringList& names);
// Removes the entries at `rows`, from the last to the first.
void removeRows(PlayList& list, QList<int> rows);

} // namespace play_list_file
} // namespace qm
