#pragma once

#include "leisure/quiz/quiz_config.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qm {

// One question as the quiz shows it.
struct QuizQuestion
{
    QString line; // the question line: "※ " + jtitle, or "[" + bkclass + "题]" + bktm
    int answer = 0; // the number (1-4) of the right option; 0 or out of range: no right option
    QStringList options; // the shown options, as stored (2-4 of them in the shipped banks)
};

// A quiz's question bank, read once when its window opens: the whole table in ascending bh
// order, in one query of the quiz database; nothing stays open. A bank that cannot be read (file
// missing, no database, no table) has no questions and an error.
struct QuizBank
{
    QList<QuizQuestion> questions;
    QString error;

    bool usable() const { return error.isEmpty() && !questions.isEmpty(); }

    static QuizBank load(const QString& quizDbPath, const QuizConfig& config);
};

} // namespace qm
