#include "contacts/contact_list.h"

#include <gtest/gtest.h>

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
// (alone, after short ones, and several in one contact).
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
    // Broken sequences become replacement characters, as QString::fromUtf8 makes them, and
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

TEST(ContactListTest, AReorderedListSharesTheTextAndLeavesTheOriginalAsItWas)
{
    const std::vector<Contact> contacts = samples();
    ContactList list;
    for (const Contact& contact : contacts) {
        std::array<QStringView, ContactList::ColumnCount> cells;
        for (std::size_t c = 0; c < cells.size(); ++c)
            cells[c] = contact.cells[c];
        list.append(contact.id, cells);
    }
    const std::vector<qsizetype> order{6, 0, 5, 2, 7, 4, 1, 3};
    const ContactList sorted = list.reordered(order);
    ASSERT_EQ(sorted.size(), list.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        expectCells(sorted, qsizetype(i), contacts[std::size_t(order[i])]);
    EXPECT_EQ(sorted.cell(0, 0).utf16(), list.cell(6, 0).utf16()); // the same text, not a copy
    for (std::size_t i = 0; i < contacts.size(); ++i)
        expectCells(list, qsizetype(i), contacts[i]);

    // A part of the list, and the list cleared: the reordered one keeps its contacts.
    const ContactList some = list.reordered({5, 5});
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    ASSERT_EQ(some.size(), 2);
    expectCells(some, 1, contacts[5]);
    expectCells(sorted, 2, contacts[5]);
}

} // namespace
} // namespace qm::contacts
