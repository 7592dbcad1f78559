#include "contacts/contact_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qm::contacts {
namespace {

using Cells = std::array<QString, ContactList::ColumnCount>;

struct Contact
{
    qint64 id;
    Cells cells;
};

// Contacts with every kind of cell the list must give back exactly: empty ones, Chinese, symbols
// outside the basic plane, mixed ASCII and Chinese, and cells too long for short bookkeeping
// (alone, after short ones, and several in one contact), ids that do not fit in 32 bits.
std::vector<Contact> samples()
{
    const QString longCell(70000, QChar(u'长'));
    const QString longer = QString(40000, QChar(u'a')) + QStringLiteral("尾");
    return {
        {1,
         {QStringLiteral("张三"),
          QStringLiteral("男"),
          QStringLiteral("13812345678"),
          QStringLiteral("10001"),
          QStringLiteral("北京市")}},
        {2, {QString(), QString(), QString(), QString(), QString()}},
        {3, {QStringLiteral("Anna 李"), QStringLiteral("另类"), QString(), QStringLiteral("a@b.c"), QString()}},
        {4,
         {QStringLiteral("😀王五𠀋"), QStringLiteral("女"), QStringLiteral("0%_*?#['"), QString(), QStringLiteral("é")}},
        {5, {QStringLiteral("长"), QString(), longCell, QString(), QStringLiteral("后")}},
        {6, {longer, longer, QStringLiteral("中"), longer, QString()}},
        {7, {QString(), QString(), QString(), QString(), longCell}},
        // 255 bytes in all, and one more: the most a contact's short bookkeeping holds.
        {qint64(1) << 40, {QString(85, QChar(u'满')), QString(), QString(), QString(), QString()}},
        {9, {QString(85, QChar(u'满')), QString(), QString(), QString(), QStringLiteral("1")}},
        {-8,
         {QStringLiteral("最后"), QStringLiteral("男"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
    };
}

void expectCells(const ContactList& list, qsizetype row, const Contact& contact)
{
    EXPECT_EQ(list.id(row), contact.id) << "row " << row;
    for (int c = 0; c < ContactList::ColumnCount; ++c)
        EXPECT_EQ(list.cell(row, c).toString(), contact.cells[std::size_t(c)]) << "row " << row << " cell " << c;
}

TEST(ContactListTest, CellsReadBackExactlyAsTextOrAsUtf8)
{
    const std::vector<Contact> contacts = samples();
    for (const bool utf8 : {false, true}) {
        ContactList list;
        for (const Contact& contact : contacts) {
            list.beginRow(contact.id);
            for (const QString& cell : contact.cells) {
                if (utf8)
                    list.addCellUtf8(cell.toUtf8());
                else
                    list.addCell(cell);
            }
        }
        ASSERT_EQ(list.size(), qsizetype(contacts.size()));
        for (std::size_t i = 0; i < contacts.size(); ++i)
            expectCells(list, qsizetype(i), contacts[i]);
        EXPECT_EQ(list.name(3).toString(), QStringLiteral("😀王五𠀋"));
    }
}

TEST(ContactListTest, Utf8IsDecodedAsQtDecodesIt)
{
    // Broken sequences are shown as replacement characters, as QString::fromUtf8 makes them, and
    // never disturb the cells around them.
    const QByteArray cells[] = {"ok",
                                "\xE5\xBC",
                                "a\xFF"
                                "b",
                                "\xF0\x9F\x98\x80x",
                                "\xC0\x80",
                                "\xED\xA0\x80"
                                "z"};
    ContactList list;
    list.beginRow(1);
    for (int c = 0; c < ContactList::ColumnCount; ++c)
        list.addCellUtf8(cells[c]);
    list.beginRow(2);
    list.addCellUtf8(cells[5]);
    for (int c = 1; c < ContactList::ColumnCount; ++c)
        list.addCellUtf8("after");
    for (int c = 0; c < ContactList::ColumnCount; ++c)
        EXPECT_EQ(list.cell(0, c).toString(), QString::fromUtf8(cells[c])) << c;
    EXPECT_EQ(list.cell(1, 0).toString(), QString::fromUtf8(cells[5]));
    EXPECT_EQ(list.cell(1, 4).toString(), QStringLiteral("after"));
}

// Counts what is logged under qm.storage while it lives.
class StorageLog
{
public:
    StorageLog()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString&) {
            if (QByteArrayView(context.category) == "qm.storage")
                ++count();
        }))
    {
        count() = 0;
    }
    ~StorageLog() { qInstallMessageHandler(m_previous); }
    StorageLog(const StorageLog&) = delete;
    StorageLog& operator=(const StorageLog&) = delete;

    static int& count()
    {
        static int logged = 0;
        return logged;
    }

private:
    QtMessageHandler m_previous;
};

// A contact not handed one cell for each column is refused whole (it would read or write the
// bookkeeping of a column it does not have), and logged; the contacts around it stay as they were.
// A contact left short at the end does not count, and the reorder refuses it.
TEST(ContactListTest, AContactWithTooFewOrTooManyCellsIsRefused)
{
    enum class Op {
        Begin, // a contact begun with id 1, or 1 << 40 for Big
        Big,
        Cell, // a short cell, as UTF-8
        Long, // a cell too long for short bookkeeping, as UTF-8
        Whole2, // contact 2 or 3 begun and given all its cells, as text
        Whole3,
    };
    using enum Op;
    const struct
    {
        const char* what;
        std::vector<Op> ops;
        std::vector<qint64> kept; // the ids the list holds at the end
        int refusedCells; // cells addCell refuses
    } cases[] = {
        {"a contact short of a cell", {Begin, Cell, Cell, Cell, Cell, Whole2}, {2}, 0},
        {"a contact with no cell", {Begin, Whole2}, {2}, 0},
        {"a contact with two cells too many", {Begin, Cell, Cell, Cell, Cell, Cell, Cell, Cell, Whole2}, {2}, 2},
        {"a cell of no contact", {Cell, Whole2}, {2}, 1},
        {"a long contact short of a cell", {Whole2, Big, Long, Cell, Long, Whole3}, {2, 3}, 0},
        {"a long contact with a cell too many", {Whole2, Begin, Long, Cell, Cell, Cell, Cell, Long}, {2}, 1},
        {"a contact left short at the end", {Whole2, Begin, Cell, Cell}, {2}, 0},
        {"a whole contact given one more cell", {Whole2, Whole3, Cell}, {2}, 1},
    };
    const Contact whole = samples()[4]; // a long cell among short ones
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StorageLog log;
        ContactList list;
        int refused = 0;
        const auto add = [&](bool taken) { refused += taken ? 0 : 1; };
        for (const Op op : c.ops) {
            switch (op) {
            case Begin:
            case Big:
                list.beginRow(op == Big ? qint64(1) << 40 : 1);
                break;
            case Cell:
                add(list.addCellUtf8("格"));
                break;
            case Long:
                add(list.addCellUtf8(QByteArray(300, 'x')));
                break;
            case Whole2:
            case Whole3:
                list.beginRow(op == Whole2 ? 2 : 3);
                for (const QString& cell : whole.cells)
                    add(list.addCell(cell));
                break;
            }
        }
        std::vector<qsizetype> order(std::size_t(list.size()));
        std::iota(order.begin(), order.end(), 0);
        list.reorder(order);
        EXPECT_EQ(refused, c.refusedCells);
        EXPECT_EQ(StorageLog::count(), 1);
        ASSERT_EQ(list.size(), qsizetype(c.kept.size()));
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            expectCells(list, qsizetype(i), {c.kept[i], whole.cells});
    }
}

TEST(ContactListTest, AReorderedListHoldsEveryContactAtItsNewPlace)
{
    const std::vector<Contact> contacts = samples();
    // The same order, reversed, one cycle through all, and cycles of one, two and more.
    const std::vector<std::vector<qsizetype>> orders{
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
        {0, 2, 1, 5, 3, 4, 6, 9, 7, 8},
    };
    for (const std::vector<qsizetype>& order : orders) {
        ContactList list;
        for (const Contact& contact : contacts) {
            std::array<QStringView, ContactList::ColumnCount> cells;
            for (std::size_t c = 0; c < cells.size(); ++c)
                cells[c] = contact.cells[c];
            list.append(contact.id, cells);
        }
        const char* text = list.cell(0, 0).data();
        list.reorder(order);
        ASSERT_EQ(list.size(), qsizetype(contacts.size()));
        for (std::size_t i = 0; i < order.size(); ++i)
            expectCells(list, qsizetype(i), contacts[std::size_t(order[i])]);
        // The cells stay where they were: only the records moved.
        EXPECT_EQ(list.cell(qsizetype(std::find(order.begin(), order.end(), 0) - order.begin()), 0).data(), text);
    }
}

} // namespace
} // namespace qm::contacts
