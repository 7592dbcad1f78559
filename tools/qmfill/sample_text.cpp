#include "tools/qmfill/sample_text.h"

namespace qm::fill {

namespace {

const QStringList& surnames()
{
    static const QStringList list =
        QStringLiteral("王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 高 林 罗 郑 梁 谢 宋 唐").split(u' ');
    return list;
}

const QStringList& givenNames()
{
    static const QStringList list =
        QStringLiteral(
            "伟 芳 娜 秀英 敏 静 丽 强 磊 军 洋 勇 艳 杰 娟 涛 明 超 秀兰 霞 平 刚 桂英 建华 晓东 文博 雨轩 子涵")
            .split(u' ');
    return list;
}

const QStringList& cities()
{
    static const QStringList list =
        QStringLiteral(
            "北京市海淀区 上海市浦东新区 天津市和平区 重庆市渝中区 南昌市东湖区 杭州市西湖区 广州市天河区 成都市武侯区 "
            "武汉市江汉区 西安市雁塔区 南京市鼓楼区 长沙市岳麓区")
            .split(u' ');
    return list;
}

const QStringList& employers()
{
    static const QStringList list =
        QStringLiteral("第一中学 人民医院 市图书馆 电力公司 建设银行 农业科学院 出版社 自来水公司 "
                       "设计研究院 软件园 铁路局 报社")
            .split(u' ');
    return list;
}

const QStringList& weathers()
{
    static const QStringList list = QStringLiteral("晴 多云 阴 小雨 中雨 大雨 雷阵雨 小雪 雾 大风").split(u' ');
    return list;
}

} // namespace

const QStringList& SampleText::words()
{
    static const QStringList list =
        QStringLiteral("今天 早上 下午 晚上 朋友 家里 公园 学校 工作 会议 读书 写字 散步 天气 春天 夏天 秋天 冬天 "
                       "花开 下雨 阳光 月亮 星星 山水 河流 城市 乡村 火车 旅行 照片 电影 音乐 唱歌 吃饭 做饭 "
                       "饺子 茶叶 咖啡 水果 蔬菜 医院 身体 锻炼 跑步 游泳 孩子 父母 老师 同学 邻居 节日 春节 "
                       "中秋 生日 礼物 书信 电话 计划 明天 回忆 心情 高兴 安静 忙碌 休息 历史 故事 文章 诗歌")
            .split(u' ');
    return list;
}

SampleText::SampleText(quint32 seed)
    : m_random(seed)
{
}

int SampleText::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

const QString& SampleText::pick(const QStringList& items)
{
    return items.at(between(0, int(items.size()) - 1));
}

QString SampleText::paragraph(int characters)
{
    QString text;
    int sentence = 0;
    while (text.size() < characters) {
        text += pick(words());
        sentence += 1;
        if (sentence >= between(4, 9)) {
            text += QStringLiteral("。");
            sentence = 0;
        } else if (between(0, 3) == 0) {
            text += QStringLiteral("，");
        }
    }
    if (!text.endsWith(u'。'))
        text += QStringLiteral("。");
    return text;
}

QString SampleText::title()
{
    QString text;
    for (int n = between(2, 4); n > 0; --n)
        text += pick(words());
    return text;
}

QString SampleText::personName()
{
    return pick(surnames()) + pick(givenNames());
}

QString SampleText::mobile()
{
    return QStringLiteral("1%1%2").arg(between(30, 89)).arg(between(0, 99999999), 8, 10, QLatin1Char('0'));
}

QString SampleText::messenger()
{
    return QString::number(between(10000, 999999999));
}

QString SampleText::city()
{
    return pick(cities());
}

QString SampleText::employer()
{
    return city().left(3) + pick(employers());
}

QString SampleText::mail()
{
    return QStringLiteral("user%1@example.com").arg(between(1, 9999999));
}

QString SampleText::birthday()
{
    const QDate date = QDate(1940, 1, 1).addDays(between(0, 365 * 65));
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString SampleText::weather()
{
    return pick(weathers());
}

} // namespace qm::fill
