#pragma once

#include "leisure/leisure_records.h"
#include "shell/common/storage/records/set_file.h"

#include <functional>

namespace qm {

// The leisure records as the centre and the games reach them. Every operation is one step on the
// settings record file: the records it changes are read, changed and written together, so a fee
// and its counter, a flag and its coins, or a booking and its statistics change together or not
// at all. A file that cannot be read refuses every change and writes nothing.
class LeisureStore
{
public:
    // `setFilePath` comes from AppPaths::setFilePath().
    explicit LeisureStore(QString setFilePath);

    const QString& path() const { return m_file.path(); }

    // Record 21 and, when `gameRecord` is given (22-26), that record, as a statistics page reads
    // them. A file that cannot be read gives the zero records (read as never written) and the
    // message in `error`.
    struct Page
    {
        SetRec leisure;
        SetRec game;
        QString error;
    };
    Page read(int gameRecord = 0) const;

    // Changes record 21 alone (the roulette's history step).
    SetFile::Status changeLeisure(const std::function<void(LeisureRecord&)>& change);

    // Changes record 21 and the game's record `record` together (fees, rewards, exchanges,
    // settlements). `GameRecord` is the typed record of `record`.
    template <class GameRecord>
    SetFile::Status changeWithGame(int record, const std::function<void(LeisureRecord&, GameRecord&)>& change)
    {
        return m_file.update({RecLeisure, record}, [&](SetFile::Records& recs) {
            LeisureRecord leisure = LeisureRecord::fromRec(recs[RecLeisure]);
            GameRecord game = GameRecord::fromRec(recs[record]);
            change(leisure, game);
            leisure.writeTo(recs[RecLeisure]);
            game.writeTo(recs[record]);
        });
    }

    // Changes the game's record `record` alone (a puzzle round lost on time).
    template <class GameRecord>
    SetFile::Status changeGame(int record, const std::function<void(GameRecord&)>& change)
    {
        return m_file.update({record}, [&](SetFile::Records& recs) {
            GameRecord game = GameRecord::fromRec(recs[record]);
            change(game);
            game.writeTo(recs[record]);
        });
    }

    // A quiz answer worth `points`, booked into the total and into the quiz's record
    // (RecTrafficQuiz or RecKnowledgeQuiz). On success `leisure` and `stats` hold what was stored.
    SetFile::Status bookQuiz(int statsRecord, qint64 points, LeisureRecord& leisure, QuizStatsRecord& stats);

private:
    SetFile m_file;
};

} // namespace qm
