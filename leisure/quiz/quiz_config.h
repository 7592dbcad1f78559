#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// What tells the two quizzes apart: the traffic-rules quiz (game 0) and the general-knowledge quiz
// (game 1) are one engine and one window with these settings.
struct QuizConfig
{
    enum class Kind { Traffic, Knowledge };

    Kind kind;
    QString windowName; // xJiaoTong, xBaiKe
    int game; // the game's number in the leisure centre; its statistics page is game + 1
    QString table; // JiaoTong, BaiKe
    int statsRecord; // RecTrafficQuiz, RecKnowledgeQuiz
    QString title; // 交通知识问答, 百科知识问答
    QStringList slogans;

    static const QuizConfig& traffic();
    static const QuizConfig& knowledge();

    // The bank query: the whole table in ascending bh order.
    QString query() const;
    // "(交通知识问答 共N题)": the real number of questions.
    QString bankSizeLabel(qsizetype questions) const;
    // The two rule lines both quizzes show.
    static QStringList ruleLines();
};

} // namespace qm
