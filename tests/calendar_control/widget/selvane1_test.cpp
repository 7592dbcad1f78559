#include "calendar_control/widget/selvane1.h"
#include "platform/fake/fake_clock.h"
#include "tests/calendar_control/widget/fake_repeat_timer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace qm::selvane {
namespace {

using automation::InvokeKind;
using automation::InvokeStatus;
using automation::PropertyBag;
namespace ids = automation::selvane1;

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

QColor rgb(quint32 ole)
{
    return QColor(int(ole & 0xFF), int((ole >> 8) & 0xFF), int((ole >> 16) & 0xFF));
}

struct RecordingSink final : automation::EventSink
{
    void onEvent(automation::DispId event) override { events.push_back(event); }
    void onPropertyChanged(automation::DispId, const QString& name) override { changed << name; }
    std::vector<automation::DispId> events;
    QStringList changed;
};

void mouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class Selvane1Test : public testing::Test
{
protected:
    Selvane1Test()
    {
        auto clock = std::make_unique<FakeClock>(at(2004, 1, 22, 8));
        auto timer = std::make_unique<test::FakeRepeatTimer>();
        clock_ = clock.get();
        timer_ = timer.get();
        control = std::make_unique<Selvane1>(std::move(clock), std::move(timer));
        control->initProperties();
        control->advise(&sink);
    }

    QVariant get(automation::DispId id) { return control->invoke(id, InvokeKind::PropertyGet).value; }
    automation::InvokeResult put(automation::DispId id, const QVariant& v)
    {
        return control->invoke(id, InvokeKind::PropertyPut, {v});
    }
    QDate value() { return get(ids::Value).toDateTime().date(); }
    QString label(const char* name) { return control->findChild<QLabel*>(QLatin1String(name))->text(); }
    QComboBox* list(const char* name) { return control->findChild<QComboBox*>(QLatin1String(name)); }
    QWidget* box(const char* name) { return control->findChild<QWidget*>(QLatin1String(name)); }

    FakeClock* clock_ = nullptr;
    test::FakeRepeatTimer* timer_ = nullptr;
    RecordingSink sink;
    std::unique_ptr<Selvane1> control;
};

TEST_F(Selvane1Test, NewInstanceDefaults)
{
    const struct
    {
        automation::DispId id;
        QVariant expected;
    } cases[] = {
        {ids::BottomBackColor, 0xC0C0C0u},
        {ids::DateBackColor, 0xE0E0E0u},
        {ids::GridLinesColor, 0x800000u},
        {ids::SelectColor, 0xFFC0C0u},
        {ids::ShowVerticalGrid, true},
        {ids::ShowHorizontalGrid, true},
        {ids::TitleBackColor, 0xC0C0C0u},
        {ids::WeekBackColor, 0xFFFFC0u},
        {ids::Value, at(2004, 1, 22)}, // today's date
        {ids::Big, QVariant::fromValue<qint16>(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get(c.id), c.expected) << std::hex << c.id;
    EXPECT_EQ(label("Label1"), QStringLiteral("2004"));
    EXPECT_EQ(label("Label2"), QStringLiteral("1"));
    EXPECT_EQ(control->size(), QSize(290, 235));
}

TEST_F(Selvane1Test, PutsStoreTheValueAndTellTheHost)
{
    sink.changed.clear();
    EXPECT_TRUE(put(ids::SelectColor, 0x80000005u).ok()); // a system colour is stored as given
    EXPECT_TRUE(put(ids::Big, 5).ok());
    EXPECT_TRUE(put(ids::ShowVerticalGrid, false).ok());
    EXPECT_TRUE(put(ids::Value, at(2020, 5, 23, 18)).ok());
    EXPECT_EQ(get(ids::SelectColor).toUInt(), 0x80000005u);
    EXPECT_EQ(get(ids::Big).toInt(), 5);
    EXPECT_FALSE(get(ids::ShowVerticalGrid).toBool());
    EXPECT_EQ(get(ids::Value).toDateTime(), at(2020, 5, 23, 18));
    EXPECT_EQ(sink.changed,
              (QStringList{QStringLiteral("SelectColor"),
                           QStringLiteral("Big"),
                           QStringLiteral("ShowVerticalGrid"),
                           QStringLiteral("Value")}));
    EXPECT_TRUE(sink.events.empty()); // puts never raise Click
}

TEST_F(Selvane1Test, InvokeRejectsUnknownMembersAndBadArguments)
{
    const struct
    {
        automation::DispId id;
        InvokeKind kind;
        QVariantList args;
        InvokeStatus status;
    } cases[] = {
        {0x6803000A, InvokeKind::PropertyGet, {}, InvokeStatus::UnknownMember},
        {0x60030029, InvokeKind::Method, {at(2004, 1, 22)}, InvokeStatus::UnknownMember},
        {ids::Value, InvokeKind::Method, {at(2004, 1, 22)}, InvokeStatus::UnknownMember},
        {ids::Big, InvokeKind::PropertyPut, {70000}, InvokeStatus::BadArgument},
        {ids::Big, InvokeKind::PropertyPut, {}, InvokeStatus::BadArgument},
        {ids::DateBackColor, InvokeKind::PropertyPut, {QStringLiteral("blue")}, InvokeStatus::BadArgument},
        {ids::Value, InvokeKind::PropertyPut, {QDateTime()}, InvokeStatus::BadArgument},
        {ids::Value, InvokeKind::PropertyGet, {1}, InvokeStatus::BadArgument},
        {ids::GetChineseDate, InvokeKind::Method, {}, InvokeStatus::BadArgument},
        {ids::GetChineseDate, InvokeKind::Method, {QStringLiteral("2004-01-22")}, InvokeStatus::BadArgument},
    };
    for (const auto& c : cases) {
        const auto result = control->invoke(c.id, c.kind, c.args);
        EXPECT_EQ(result.status, c.status) << std::hex << c.id;
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(result.value.isValid());
    }
    EXPECT_EQ(get(ids::Big).toInt(), 0);
    EXPECT_EQ(get(ids::DateBackColor).toUInt(), 0xE0E0E0u);
}

TEST_F(Selvane1Test, PropertyBagRoundTripKeepsOnlyWhatDiffersFromTheDefaults)
{
    PropertyBag empty;
    control->writeProperties(empty);
    EXPECT_TRUE(empty.values().isEmpty()); // every default, today's date included, is left out

    const std::pair<automation::DispId, QVariant> changes[] = {
        {ids::BottomBackColor, 0xFFFFFFu},
        {ids::DateBackColor, 0xC0FFFFu},
        {ids::GridLinesColor, 0x9D673Bu},
        {ids::SelectColor, 0xFFC0FFu},
        {ids::ShowVerticalGrid, false},
        {ids::ShowHorizontalGrid, false},
        {ids::TitleBackColor, 0x00FF00u},
        {ids::WeekBackColor, 0xFFC0C0u},
        {ids::Value, at(1995, 10, 9, 13)},
        {ids::Big, QVariant::fromValue<qint16>(1)},
    };
    for (const auto& [id, v] : changes)
        ASSERT_TRUE(put(id, v).ok());
    PropertyBag bag;
    control->writeProperties(bag);
    EXPECT_EQ(bag.values().size(), 10);

    const auto restored = PropertyBag::fromBytes(bag.toBytes());
    ASSERT_TRUE(restored);
    Selvane1 other(std::make_unique<FakeClock>(at(2010, 3, 3)), std::make_unique<test::FakeRepeatTimer>());
    ASSERT_TRUE(other.readProperties(*restored).ok());
    for (const auto& [id, v] : changes)
        EXPECT_EQ(other.invoke(id, InvokeKind::PropertyGet).value, v) << std::hex << id;
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("1995"));

    EXPECT_FALSE(PropertyBag::fromBytes(QByteArray("not a bag")));
}

TEST_F(Selvane1Test, ValueSavedAsThatDaysDateLoadsAsTheLoadingDay)
{
    PropertyBag bag;
    control->writeProperties(bag); // Value is 2004-01-22, today's date: not written
    clock_->set(at(2004, 3, 1, 9));
    Selvane1 later(std::make_unique<FakeClock>(at(2004, 3, 1, 9)), std::make_unique<test::FakeRepeatTimer>());
    ASSERT_TRUE(later.readProperties(bag).ok());
    EXPECT_EQ(later.invoke(ids::Value, InvokeKind::PropertyGet).value.toDateTime(), at(2004, 3, 1));
}

TEST_F(Selvane1Test, HostColoursLoadFromTheBagAndABadEntryStopsTheLoad)
{
    // The hidden calculator instance of the program's resource form.
    PropertyBag host;
    const std::pair<const char*, quint32> colours[] = {{"BottomBackColor", 0xFFFFFF},
                                                       {"DateBackColor", 0xC0FFFF},
                                                       {"GridLinesColor", 0x9D673B},
                                                       {"SelectColor", 0xFFC0FF},
                                                       {"TitleBackColor", 0xFFFFFF},
                                                       {"WeekBackColor", 0xFFC0C0}};
    for (const auto& [name, colour] : colours)
        host.write(QLatin1String(name), colour, 0u);
    ASSERT_TRUE(control->readProperties(host).ok());
    EXPECT_EQ(get(ids::GridLinesColor).toUInt(), 0x9D673Bu);
    EXPECT_EQ(get(ids::WeekBackColor).toUInt(), 0xFFC0C0u);
    EXPECT_TRUE(get(ids::ShowHorizontalGrid).toBool());

    PropertyBag bad;
    bad.write(QStringLiteral("BottomBackColor"), 1u, 0u);
    bad.write(QStringLiteral("DateBackColor"), QStringLiteral("blue"), 0u);
    bad.write(QStringLiteral("GridLinesColor"), 2u, 0u);
    Selvane1 fresh(std::make_unique<FakeClock>(at(2004, 1, 22)), std::make_unique<test::FakeRepeatTimer>());
    const auto result = fresh.readProperties(bad);
    EXPECT_EQ(result.status, InvokeStatus::BadArgument);
    EXPECT_TRUE(result.error.contains(QStringLiteral("DateBackColor")));
    EXPECT_EQ(fresh.invoke(ids::BottomBackColor, InvokeKind::PropertyGet).value.toUInt(), 1u);
    EXPECT_EQ(fresh.invoke(ids::GridLinesColor, InvokeKind::PropertyGet).value.toUInt(), 0x800000u);
}

TEST_F(Selvane1Test, ValuePutMovesTheSelectorsWhenTheYearIsListed)
{
    ASSERT_TRUE(put(ids::Value, at(2090, 5, 3)).ok());
    EXPECT_EQ(label("Label1"), QStringLiteral("2090"));
    EXPECT_EQ(list("Combo1")->currentIndex(), 2090 - 1901);
    EXPECT_EQ(label("Label2"), QStringLiteral("5"));
    EXPECT_EQ(list("Combo2")->currentIndex(), 4);

    ASSERT_TRUE(put(ids::Value, at(1850, 6, 15)).ok()); // no such year in the list
    EXPECT_EQ(label("Label1"), QStringLiteral("2090"));
    EXPECT_EQ(list("Combo1")->currentIndex(), 2090 - 1901);
    EXPECT_EQ(label("Label2"), QStringLiteral("6"));
}

// Holding an arrow: press, some ticks of the repeat timer, release.
TEST_F(Selvane1Test, ArrowsStepWithTheRepeatTimer)
{
    const struct
    {
        QDateTime start;
        const char* box;
        QPoint button;
        int ticks;
        QDate expected;
        bool timerRunning; // before the release
    } cases[] = {
        {at(2004, 1, 31), "Picture2", {44, 10}, 1, QDate(2004, 2, 29), true},
        {at(2003, 1, 31), "Picture2", {44, 10}, 1, QDate(2003, 2, 28), true},
        {at(2004, 3, 31), "Picture2", {44, 10}, 1, QDate(2004, 4, 30), true},
        {at(2004, 1, 15), "Picture2", {6, 10}, 1, QDate(2003, 12, 15), true},
        {at(2004, 1, 15), "Picture2", {44, 10}, 3, QDate(2004, 4, 15), true},
        {at(2004, 2, 29), "Picture1", {6, 10}, 1, QDate(2003, 2, 28), true},
        {at(2099, 6, 1), "Picture1", {44, 10}, 1, QDate(2100, 6, 1), true},
        {at(2099, 6, 1), "Picture1", {44, 10}, 2, QDate(2100, 6, 1), false}, // stops on the next tick
        {at(1902, 6, 1), "Picture1", {6, 10}, 3, QDate(1901, 6, 1), false},
        {at(1901, 1, 20), "Picture2", {6, 10}, 1, QDate(1901, 1, 20), false},
        {at(2100, 11, 30), "Picture2", {44, 10}, 1, QDate(2100, 12, 30), false}, // stops on reaching it
        {at(2004, 1, 15), "Picture2", {44, 10}, 0, QDate(2004, 1, 15), true}, // released before a tick
        {at(2004, 1, 15), "Picture2", {50, 10}, 2, QDate(2004, 1, 15), false}, // between buttons 2 and 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.toString(Qt::ISODate).toStdString() << " " << c.box << " "
                                        << c.button.x() << " x" << c.ticks);
        ASSERT_TRUE(put(ids::Value, c.start).ok());
        QWidget* target = box(c.box);
        mouse(target, QEvent::MouseButtonPress, c.button, Qt::RightButton); // any button
        for (int i = 0; i < c.ticks; ++i)
            timer_->tick();
        EXPECT_EQ(timer_->isActive(), c.timerRunning);
        mouse(target, QEvent::MouseButtonRelease, c.button, Qt::RightButton);
        EXPECT_FALSE(timer_->isActive());
        timer_->tick(); // released: no more steps
        EXPECT_EQ(value(), c.expected);
        EXPECT_EQ(label("Label1"), QString::number(c.expected.year()));
        EXPECT_EQ(label("Label2"), QString::number(c.expected.month()));
        EXPECT_EQ(list("Combo1")->currentIndex(), c.expected.year() - 1901);
        EXPECT_EQ(list("Combo2")->currentIndex(), c.expected.month() - 1);
    }
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(Selvane1Test, DropDownButtonAndLabelsOpenTheLists)
{
    control->show();
    const struct
    {
        const char* box;
        const char* label; // nullptr: the drop-down button
        const char* list;
    } cases[] = {{"Picture1", nullptr, "Combo1"},
                 {"Picture2", nullptr, "Combo2"},
                 {"Picture1", "Label1", "Combo1"},
                 {"Picture2", "Label2", "Combo2"},
                 {"Picture2", "Label3", "Combo2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label ? c.label : c.box);
        QWidget* target =
            c.label ? static_cast<QWidget*>(control->findChild<QLabel*>(QLatin1String(c.label))) : box(c.box);
        const QPoint at = c.label ? QPoint(2, 2) : QPoint(56, 10);
        mouse(target, QEvent::MouseButtonPress, at);
        EXPECT_TRUE(list(c.list)->view()->isVisible());
        EXPECT_FALSE(timer_->isActive());
        list(c.list)->hidePopup();
    }
    EXPECT_EQ(value(), QDate(2004, 1, 22));
}

TEST_F(Selvane1Test, ChoosingFromTheListsClampsTheDay)
{
    ASSERT_TRUE(put(ids::Value, at(2004, 2, 29)).ok());
    sink.changed.clear();
    list("Combo1")->setCurrentIndex(2050 - 1901);
    EXPECT_EQ(value(), QDate(2050, 2, 28));
    EXPECT_EQ(label("Label1"), QStringLiteral("2050"));
    list("Combo2")->setCurrentIndex(11);
    EXPECT_EQ(value(), QDate(2050, 12, 28));
    EXPECT_EQ(label("Label2"), QStringLiteral("12"));
    EXPECT_TRUE(sink.changed.isEmpty()); // list choices store Value without a notification
}

TEST_F(Selvane1Test, ChoosingADayRaisesClickAfterThePress)
{
    // January 2004: the 15th is cell 18 (row 2, column 4).
    mouse(control.get(), QEvent::MouseButtonPress, {171, 107});
    EXPECT_EQ(value(), QDate(2004, 1, 15));
    EXPECT_TRUE(sink.events.empty());
    mouse(control.get(), QEvent::MouseButtonRelease, {400, 107}); // released outside: no click yet
    EXPECT_TRUE(sink.events.empty());
    mouse(control.get(), QEvent::MouseButtonPress, {171, 107});
    mouse(control.get(), QEvent::MouseButtonRelease, {171, 107});
    EXPECT_EQ(sink.events, std::vector<automation::DispId>{ids::Click});

    // An empty cell, the weekday header and the bar choose nothing and raise nothing.
    for (const QPoint p : {QPoint(10, 50), QPoint(171, 30), QPoint(171, 220)}) {
        mouse(control.get(), QEvent::MouseButtonPress, p);
        mouse(control.get(), QEvent::MouseButtonRelease, p);
    }
    EXPECT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(value(), QDate(2004, 1, 15));

    control->unadvise(&sink);
    mouse(control.get(), QEvent::MouseButtonPress, {171, 107});
    mouse(control.get(), QEvent::MouseButtonRelease, {171, 107});
    EXPECT_EQ(sink.events.size(), 1u);
}

TEST_F(Selvane1Test, PaintsRegionsInThePropertyColours)
{
    const QImage& image = control->image();
    const int cw = 41;
    const QRect selected(2 + 4 * cw, 46 + 28 * 3, cw - 1, 27); // the 22nd: row 3, column 4
    EXPECT_EQ(image.pixelColor(selected.bottomRight()), rgb(0xFFC0C0));
    EXPECT_EQ(image.pixelColor(selected.bottomRight() + QPoint(cw, 0)), rgb(0xE0E0E0));
    EXPECT_EQ(image.pixelColor(10, 73), rgb(0x800000)); // horizontal grid line
    EXPECT_EQ(image.pixelColor(1 + cw, 100), rgb(0x800000)); // vertical grid line
    EXPECT_EQ(image.pixelColor(10, 213), QColor(Qt::black)); // separator
    EXPECT_EQ(image.pixelColor(100, 23), rgb(0xC0C0C0)); // title
    EXPECT_EQ(image.pixelColor(100, 228), rgb(0xC0C0C0)); // bar
    EXPECT_EQ(image.pixelColor(10, 44), rgb(0xFFFFC0)); // weekday header

    // The festival line of the 22nd (春节) is red.
    int red = 0;
    for (int y = selected.top() + 13; y <= selected.bottom(); ++y)
        for (int x = selected.left(); x <= selected.right(); ++x)
            red += image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 10);

    ASSERT_TRUE(put(ids::ShowHorizontalGrid, false).ok());
    ASSERT_TRUE(put(ids::DateBackColor, 0x00FFFFu).ok());
    EXPECT_EQ(control->image().pixelColor(10, 73), rgb(0x00FFFF));
    EXPECT_EQ(control->image().pixelColor(1 + cw, 100), rgb(0x800000));
    EXPECT_EQ(control->image().pixelColor(10, 213), QColor(Qt::black));
}

TEST_F(Selvane1Test, ResizeKeepsWholeColumnsAndTheHeight)
{
    control->show();
    const struct
    {
        QSize requested, result;
    } cases[] = {{{300, 235}, {297, 235}}, {{302, 100}, {304, 235}}, {{200, 300}, {290, 235}}};
    for (const auto& c : cases) {
        control->resize(c.requested);
        EXPECT_EQ(control->size(), c.result);
        EXPECT_EQ(control->image().size(), c.result);
        EXPECT_EQ(box("Picture1")->pos(), QPoint(c.result.width() - 138, 3));
        EXPECT_EQ(box("Picture2")->pos(), QPoint(c.result.width() - 70, 3));
    }
}

} // namespace
} // namespace qm::selvane
