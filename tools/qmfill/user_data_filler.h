#pragma once

#include "shell/common/app_paths.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace qm::fill {

// How much of a long-time user's data to write.
struct FillPlan
{
    int diary = 1000; // diary entries, one a day back from `now`
    int articles = 1000; // articles of about 2 KB of RTF
    int contacts = 1000;
    int photoEvery = 20; // every n-th article shows a 410 x 300 photo; 0: none
    quint32 seed = 1; // the same seed writes the same rows
    int batch = 500; // rows per transaction
    QDateTime now = QDateTime::currentDateTime();
};

// Writes the rows of a plan into the databases of a program folder the way the program writes
// them: the fields come from the program's own stores (the journal's and the address book's),
// the texts are documents written by the program's RTF writer, a diary text is scrambled by the
// store, and the groups are added by the group editor. Only the commit is batched: rows are
// added in transactions of `batch` rows instead of one cycle each.
class UserDataFiller
{
public:
    using Progress = std::function<void(const QString&)>;

    UserDataFiller(const AppPaths& paths, FillPlan plan);

    // Empty when every row was written; otherwise what failed (rows of earlier batches stay).
    QString fill(const Progress& progress = {});

private:
    QString addGroups();
    QString fillDiary(const Progress& progress);
    QString fillArticles(const Progress& progress);
    QString fillContacts(const Progress& progress);

    AppPaths m_paths;
    FillPlan m_plan;
    QStringList m_articleGroups;
    QStringList m_contactGroups;
};

} // namespace qm::fill
