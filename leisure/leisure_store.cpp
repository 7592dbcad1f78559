#include "leisure/leisure_store.h"

namespace qm {

LeisureStore::LeisureStore(QString setFilePath)
    : m_file(std::move(setFilePath))
{
}

LeisureStore::Page LeisureStore::read(int gameRecord) const
{
    Page page;
    page.leisure = m_file.read(RecLeisure, &page.error);
    if (gameRecord != 0 && page.error.isEmpty())
        page.game = m_file.read(gameRecord, &page.error);
    if (!page.error.isEmpty()) {
        page.leisure = {};
        page.game = {};
    }
    return page;
}

SetFile::Status LeisureStore::changeLeisure(const std::function<void(LeisureRecord&)>& change)
{
    return m_file.update({RecLeisure}, [&](SetFile::Records& recs) {
        LeisureRecord leisure = LeisureRecord::fromRec(recs[RecLeisure]);
        change(leisure);
        leisure.writeTo(recs[RecLeisure]);
    });
}

SetFile::Status LeisureStore::bookQuiz(int statsRecord, qint64 points, LeisureRecord& leisure, QuizStatsRecord& stats)
{
    LeisureRecord newLeisure;
    QuizStatsRecord newStats;
    const SetFile::Status status =
        changeWithGame<QuizStatsRecord>(statsRecord, [&](LeisureRecord& l, QuizStatsRecord& s) {
            l.points += points;
            s.book(points);
            newLeisure = l;
            newStats = s;
        });
    if (status) {
        leisure = newLeisure;
        stats = newStats;
    }
    return status;
}

} // namespace qm
