#include "leisure/quiz/quiz_config.h"

#include "shell/common/storage/records/set_rec.h"

namespace qm {

const QuizConfig& QuizConfig::traffic()
{
    static const QuizConfig config{Kind::Traffic,
                                   QStringLiteral("xJiaoTong"),
                                   0,
                                   QStringLiteral("JiaoTong"),
                                   RecTrafficQuiz,
                                   QStringLiteral("交通知识问答"),
                                   {QStringLiteral("遵守交通法规 关爱生命旅程"),
                                    QStringLiteral("红灯停、绿灯行，不超车、不抢道。"),
                                    QStringLiteral("珍爱生命、关爱他人，请安全驾驶！")}};
    return config;
}

const QuizConfig& QuizConfig::knowledge()
{
    static const QuizConfig config{
        Kind::Knowledge,
        QStringLiteral("xBaiKe"),
        1,
        QStringLiteral("BaiKe"),
        RecKnowledgeQuiz,
        QStringLiteral("百科知识问答"),
        {QStringLiteral("通天文、晓地理、做问答、知百科"),
         QStringLiteral("内容涵盖：天文/地理/历史/政治/音乐/艺术/体育/自然/旅游/文学/电脑")}};
    return config;
}

QString QuizConfig::query() const
{
    return QStringLiteral("select * from %1 Order by bh ASC").arg(table);
}

QString QuizConfig::bankSizeLabel(qsizetype questions) const
{
    return QStringLiteral("(%1 共%2题)").arg(title).arg(questions);
}

QStringList QuizConfig::ruleLines()
{
    return {QStringLiteral("答题积分规则：每题限时15秒，答对加1分、答错减1分、不答不计分。"),
            QStringLiteral("额外奖励积分：每连续答对5题 +(当前连续答对题数*0.2)分。")};
}

} // namespace qm
