#pragma once

#include "platform/fake/fake_clock.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QString>

namespace qm::test {

// A throw-away program folder with the built databases, rows written straight into them and a
// fixed clock.
class JournalFixture
{
public:
    JournalFixture();

    qint64 addDiary(const QString& ddate, const QString& weather, const QString& rtf);
    qint64 addArticle(const QString& title,
                      const QString& wtime,
                      const QString& wclass = QStringLiteral("00"),
                      const QString& rtf = {},
                      const QString& author = {});
    qint64 addCategory(const QString& name, const QString& owner = QStringLiteral("1"));
    qint64 count(const QString& table) const;

    TempProgramFolder folder{true};
    DataCycle journal{folder.paths().journalDbPath()};
    DataCycle mainDb{folder.paths().mainDbPath()};
    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(9, 30))};
};

// A small RTF document holding `text` (characters outside ASCII as \u escapes), the way the
// editor writes one.
QString rtfOf(const QString& text);

} // namespace qm::test
