/*
 * Implements the calendar control as a widget that hosts drive through numbered properties and
 * methods, event sinks and a property bag. The state lives in m_properties; putProperty, the two
 * lists, the arrows and a press on a day change it and then call redraw, which paints the affected
 * regions into m_image for paintEvent to copy. The selected date, the shown year and month and the
 * lists' current entries have to move together, so code that sets a list entry blocks the list's
 * signals. onPropertyChanged is sent from putProperty alone, not for changes made with the mouse.
 */
#include "calendar_control/widget/selvane1.h"

#include "calendar_control/widget/chinese_date_texts.h"
#include "calendar_control/widget/library_objects.h"
#include "calendar_control/widget/month_painter.h"
#include "calendar_control/widget/nav_box.h"
#include "calendar_control/widget/ole_color.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace qm::selvane {

using namespace automation;
namespace ids = automation::selvane1;

namespace {

// Selects the converter that putProperty applies: toColor, toBoolean, toDate or toInt16.
enum class PropertyType { Color, Boolean, Date, Int16 };

// The name is both the key in the property bag and the name passed to the sinks, so renaming an
// entry would orphan values already stored under the old key.
struct PropertyInfo
{
    DispId id;
    const char* name;
    PropertyType type;
};

// In the order the property bag reads and writes them.
constexpr PropertyInfo kProperties[] = {
    {ids::BottomBackColor, "BottomBackColor", PropertyType::Color},
    {ids::DateBackColor, "DateBackColor", PropertyType::Color},
    {ids::GridLinesColor, "GridLinesColor", PropertyType::Color},
    {ids::SelectColor, "SelectColor", PropertyType::Color},
    {ids::ShowVerticalGrid, "ShowVerticalGrid", PropertyType::Boolean},
    {ids::ShowHorizontalGrid, "ShowHorizontalGrid", PropertyType::Boolean},
    {ids::TitleBackColor, "TitleBackColor", PropertyType::Color},
    {ids::WeekBackColor, "WeekBackColor", PropertyType::Color},
    {ids::Value, "Value", PropertyType::Date},
    {ids::Big, "Big", PropertyType::Int16},
};

// Returns nullptr for an unknown id. invoke relies on this to turn such ids away before
// putProperty, which uses the entry without checking it.
const PropertyInfo* findProperty(DispId id)
{
    for (const auto& info : kProperties) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

// Booleans, floating-point numbers and strings are not integers here, although QVariant could
// convert them.
bool isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Integers of any width; a negative 32-bit value keeps its bits (system colours as signed longs).
std::optional<quint32> toColor(const QVariant& v)
{
    if (!isInteger(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::ULongLong) {
        // An unsigned 64-bit value is checked before it is read as signed: 2^64 - 1 would turn
        // into -1 and be accepted as 0xFFFFFFFF.
        const qulonglong u = v.toULongLong();
        return u <= std::numeric_limits<quint32>::max() ? std::optional<quint32>(quint32(u)) : std::nullopt;
    }
    const qlonglong n = v.toLongLong();
    if (n < std::numeric_limits<qint32>::min() || n > qlonglong(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    // The conversion works modulo 2^32, so -2147483643 becomes 0x80000005, a system colour code
    // that colorFromOle understands.
    return quint32(n);
}

// Any non-zero integer is true, which includes the -1 that automation uses for true.
std::optional<bool> toBoolean(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isInteger(v))
        return v.toLongLong() != 0;
    return std::nullopt;
}

std::optional<qint16> toInt16(const QVariant& v)
{
    if (!isInteger(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint16>::max()))
        return std::nullopt;
    const qlonglong n = v.toLongLong();
    // Values that do not fit are refused rather than wrapped, so 40000 is an error and not -25536.
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(n);
}

// A QDateTime keeps its time of day, while a QDate becomes the start of that day. Strings and
// invalid dates are refused, so a stored value is a valid date.
std::optional<QDateTime> toDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid())
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate && v.toDate().isValid())
        return v.toDate().startOfDay();
    return std::nullopt;
}

// Keeps the selected day inside the new month: day 31 moved to February 2023 becomes 28. The
// original day is not remembered, so moving back to January gives 28 as well.
int clampDayToMonth(int year, int month, int day)
{
    return std::min(day, QDate(year, month, 1).daysInMonth());
}

// Uses startOfDay rather than 00:00 because a clock change can skip midnight in some time zones.
QDateTime dayOf(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

QString outOfRange(const QDate& date)
{
    return QStringLiteral("日期 %1 超出农历范围").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace

// A null clock or timer is replaced by the real one, so callers pass these just to substitute
// their own.
Selvane1::Selvane1(std::unique_ptr<Clock> clock, std::unique_ptr<RepeatTimer> repeatTimer, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock ? std::move(clock) : std::make_unique<SystemClock>())
    , m_timer(repeatTimer ? std::move(repeatTimer) : std::make_unique<QtRepeatTimer>())
{
    LibraryObjects::added();
    m_timer->setHandler([this] { step(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(MonthPainter::textFont());
    // Qt holds back the resize event of a widget that is not yet shown, so resizeEvent does not
    // run before the lists and boxes below exist.
    resize(MonthModel::kMinWidth, MonthModel::kHeight);

    m_yearList = new QComboBox(this);
    m_yearList->setObjectName(QStringLiteral("Combo1"));
    m_monthList = new QComboBox(this);
    m_monthList->setObjectName(QStringLiteral("Combo2"));
    m_yearBox = new NavBox(this);
    m_yearBox->setObjectName(QStringLiteral("Picture1"));
    m_monthBox = new NavBox(this);
    m_monthBox->setObjectName(QStringLiteral("Picture2"));
    m_yearLabel = new QLabel(m_yearBox);
    m_yearLabel->setObjectName(QStringLiteral("Label1"));
    m_yearLabel->move(14, 4);
    m_monthLabel = new QLabel(m_monthBox);
    m_monthLabel->setObjectName(QStringLiteral("Label2"));
    m_monthLabel->move(16, 4);
    auto* monthUnit = new QLabel(QStringLiteral("月"), m_monthBox);
    monthUnit->setObjectName(QStringLiteral("Label3"));
    monthUnit->move(26, 4);
    monthUnit->adjustSize();
    for (QComboBox* list : {m_yearList, m_monthList}) {
        list->setFixedSize(MonthModel::kBoxWidth, MonthModel::kBoxHeight);
        list->setFocusPolicy(Qt::NoFocus);
    }
    placeBoxes();

    // syncSelectors reads the month from the first two characters and the year from the first
    // four, so the zero padding must stay. The choice handlers also count on entry 0 being month 1
    // and year 1901.
    for (int m = 1; m <= 12; ++m)
        m_monthList->addItem(QStringLiteral("%1月").arg(m, 2, 10, QLatin1Char('0')));
    for (int y = 1901; y <= 2100; ++y)
        m_yearList->addItem(QStringLiteral("%1年").arg(y, 4, 10, QLatin1Char('0')));

    // Connected after the lists are filled: the first item added to an empty combo box becomes the
    // current one, and that signal would already select the year 1901.
    connect(m_yearList, &QComboBox::currentIndexChanged, this, [this](int p) {
        if (p >= 0)
            yearChoice(1901 + p);
    });
    connect(m_monthList, &QComboBox::currentIndexChanged, this, [this](int p) {
        if (p >= 0)
            monthChoice(m_shownYear, p + 1);
    });
    // The lambdas capture the box pointer by value because the loop variable is gone when the
    // signals arrive.
    for (NavBox* box : {m_yearBox, m_monthBox}) {
        connect(box, &NavBox::buttonPressed, this, [this, box](int b) { onNavPressed(box, b); });
        connect(box, &NavBox::released, this, [this, box] { onNavReleased(box); });
    }
    connect(m_yearBox, &NavBox::labelPressed, m_yearList, &QComboBox::showPopup);
    connect(m_monthBox, &NavBox::labelPressed, m_monthList, &QComboBox::showPopup);

    m_properties.value = m_clock->today().startOfDay();
    m_image = QImage(m_model.width(), MonthModel::kHeight, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    {
        // Paints just the frame and the separators. The other regions follow when properties are
        // put or when resizeEvent calls redrawAll.
        QPainter painter(&m_image);
        const MonthPainter view(m_model, m_properties);
        view.drawFrame(painter);
        view.drawSeparators(painter);
    }
    for (NavBox* box : {m_yearBox, m_monthBox})
        box->setBackground(colorFromOle(m_properties.titleBackColor));
    const QDate today = m_clock->today();
    showYear(today.year());
    showMonth(today.month());
}

Selvane1::~Selvane1()
{
    // Balances the added() call in the constructor; a missing call would keep the library's object
    // count above zero.
    LibraryObjects::removed();
}

QSize Selvane1::sizeHint() const
{
    return {m_model.width(), MonthModel::kHeight};
}

// ---------------------------------------------------------------------------------------------
// Automation

InvokeResult Selvane1::invoke(DispId id, InvokeKind kind, const QVariantList& args)
{
    // Methods and properties are looked up separately. In both, the id is checked before the
    // arguments, so an unknown id gives UnknownMember whatever was passed with it.
    if (kind == InvokeKind::Method)
        return callMethod(id, args);
    if (!findProperty(id))
        return InvokeResult::failure(
            InvokeStatus::UnknownMember,
            QStringLiteral("没有编号为 0x%1 的属性").arg(quint32(id), 8, 16, QLatin1Char('0')));
    if (kind == InvokeKind::PropertyGet) {
        if (!args.isEmpty())
            return InvokeResult::failure(InvokeStatus::BadArgument, QStringLiteral("读取属性不带参数"));
        return InvokeResult::success(getProperty(id));
    }
    if (args.size() != 1)
        return InvokeResult::failure(InvokeStatus::BadArgument, QStringLiteral("设置属性需要一个值"));
    return putProperty(id, args.front());
}

// The switch picks a text function with a common signature, and the argument checks and the call
// are then shared. Dates that the text functions do not accept are replaced by the selected date,
// so that case is not an error in itself.
InvokeResult Selvane1::callMethod(DispId id, const QVariantList& args) const
{
    using Text = std::optional<QString> (*)(const QDateTime&, const QDateTime&);
    // Still null after the switch for GetConstellation, whose function returns a plain QString and
    // cannot report a missing lunar date.
    Text method = nullptr;
    switch (id) {
    case ids::GetChineseDate:
        method = &ChineseDateTexts::chineseDate;
        break;
    case ids::GetChineseYear:
        method = &ChineseDateTexts::chineseYear;
        break;
    case ids::GetChineseMonth:
        method = &ChineseDateTexts::chineseMonth;
        break;
    case ids::GetChineseDay:
        method = &ChineseDateTexts::chineseDay;
        break;
    case ids::GetChineseAnimal:
        method = &ChineseDateTexts::chineseAnimal;
        break;
    case ids::GetConstellation:
        break;
    default:
        return InvokeResult::failure(
            InvokeStatus::UnknownMember,
            QStringLiteral("没有编号为 0x%1 的方法").arg(quint32(id), 8, 16, QLatin1Char('0')));
    }
    if (args.size() != 1)
        return InvokeResult::failure(InvokeStatus::BadArgument, QStringLiteral("方法需要一个日期参数"));
    const auto theDate = toDate(args.front());
    if (!theDate)
        return InvokeResult::failure(InvokeStatus::BadArgument, QStringLiteral("参数不是日期"));
    const QDateTime& value = m_properties.value;
    if (!method)
        return InvokeResult::success(ChineseDateTexts::constellation(*theDate, value));
    if (const auto text = method(*theDate, value))
        return InvokeResult::success(*text);
    // The message names the date that was really used, which is the selected date when the
    // argument was out of range.
    return InvokeResult::failure(InvokeStatus::Failed, outOfRange(ChineseDateTexts::chooseDate(*theDate, value)));
}

// Null and already registered sinks are ignored, so a sink gets each event once. The control
// stores bare pointers: a sink must call unadvise before it is destroyed.
void Selvane1::advise(EventSink* sink)
{
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
        m_sinks.push_back(sink);
}

void Selvane1::unadvise(EventSink* sink)
{
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

namespace {

// The value of one stored property of `p`; an invalid QVariant for anything else.
QVariant propertyValue(const SelvaneProperties& p, DispId id)
{
    // Takes the property set as a parameter so that getProperty can read the current values and
    // defaultOf those of a fresh SelvaneProperties.
    switch (id) {
    case ids::BottomBackColor:
        return p.bottomBackColor;
    case ids::DateBackColor:
        return p.dateBackColor;
    case ids::GridLinesColor:
        return p.gridLinesColor;
    case ids::SelectColor:
        return p.selectColor;
    case ids::ShowVerticalGrid:
        return p.showVerticalGrid;
    case ids::ShowHorizontalGrid:
        return p.showHorizontalGrid;
    case ids::TitleBackColor:
        return p.titleBackColor;
    case ids::WeekBackColor:
        return p.weekBackColor;
    case ids::Value:
        return p.value;
    case ids::Big:
        // Wrapped explicitly so that the variant holds a 16-bit integer, the type the property is
        // declared with.
        return QVariant::fromValue<qint16>(p.big);
    default:
        return {};
    }
}

} // namespace

QVariant Selvane1::getProperty(DispId id) const
{
    return propertyValue(m_properties, id);
}

// The default date comes from the clock and so changes from day to day; the other defaults are
// fixed in SelvaneProperties.
QVariant Selvane1::defaultOf(DispId id) const
{
    if (id == ids::Value)
        return m_clock->today().startOfDay();
    return propertyValue(SelvaneProperties{}, id);
}

// Converts, stores, notifies the sinks, adjusts the selectors and redraws, in that order. A value
// of the wrong type returns before anything has changed. The id must be one of kProperties.
// Putting the value a property already has still notifies and redraws.
InvokeResult Selvane1::putProperty(DispId id, const QVariant& value)
{
    const PropertyInfo* info = findProperty(id);
    const auto badValue = [info] {
        return InvokeResult::failure(InvokeStatus::BadArgument,
                                     QStringLiteral("属性 %1 的值类型不对").arg(QLatin1String(info->name)));
    };
    auto& p = m_properties;
    int regions = 0;
    switch (info->type) {
    case PropertyType::Color: {
        const auto color = toColor(value);
        if (!color)
            return badValue();
        switch (id) {
        case ids::BottomBackColor:
            p.bottomBackColor = *color;
            regions = Bar;
            break;
        case ids::DateBackColor:
            p.dateBackColor = *color;
            regions = Grid;
            break;
        case ids::GridLinesColor:
            p.gridLinesColor = *color;
            regions = Grid;
            break;
        case ids::SelectColor:
            p.selectColor = *color;
            regions = Grid;
            break;
        case ids::TitleBackColor:
            p.titleBackColor = *color;
            // The navigation boxes share the title's background but paint themselves, so they need
            // their own region flag.
            regions = Boxes | Title;
            break;
        default: // WeekBackColor
            p.weekBackColor = *color;
            regions = Header;
            break;
        }
        break;
    }
    case PropertyType::Boolean: {
        // Just two properties are Boolean, so an id other than ShowVerticalGrid means
        // ShowHorizontalGrid here.
        const auto on = toBoolean(value);
        if (!on)
            return badValue();
        (id == ids::ShowVerticalGrid ? p.showVerticalGrid : p.showHorizontalGrid) = *on;
        regions = Grid;
        break;
    }
    case PropertyType::Date: {
        const auto date = toDate(value);
        if (!date)
            return badValue();
        // The date is not limited to the years in the list. Outside the lunar tables the title
        // stays empty, and the grid still shows its day numbers.
        p.value = *date;
        regions = Title | Bar | Grid;
        break;
    }
    case PropertyType::Int16: {
        const auto big = toInt16(value);
        if (!big)
            return badValue();
        p.big = *big;
        regions = Title | Header | Bar | Grid;
        break;
    }
    }
    // The new value is already stored, so a sink that reads the property back gets it, but the
    // picture and the selectors still show the old one.
    for (EventSink* sink : m_sinks)
        sink->onPropertyChanged(id, QLatin1String(info->name));
    if (id == ids::Value)
        syncSelectors(p.value.date());
    redraw(regions);
    return InvokeResult::success();
}

// ---------------------------------------------------------------------------------------------
// Persistence

void Selvane1::initProperties()
{
    // Going through putProperty means that each default also notifies the sinks and redraws its
    // regions. The results can be ignored because the defaults have the types the converters
    // accept.
    for (const auto& info : kProperties)
        putProperty(info.id, defaultOf(info.id));
}

InvokeResult Selvane1::readProperties(const PropertyBag& bag)
{
    // Stops at the first value of the wrong type. Properties earlier in the table then keep what
    // was read, and later ones keep what they had.
    for (const auto& info : kProperties) {
        const InvokeResult result = putProperty(info.id, bag.read(QLatin1String(info.name), defaultOf(info.id)));
        if (!result.ok())
            return result;
    }
    return InvokeResult::success();
}

void Selvane1::writeProperties(PropertyBag& bag) const
{
    // Uses the same table and keys as readProperties, and hands the bag each default along with
    // the current value.
    for (const auto& info : kProperties)
        bag.write(QLatin1String(info.name), getProperty(info.id), defaultOf(info.id));
}

// ---------------------------------------------------------------------------------------------
// Drawing

void Selvane1::redraw(int regions)
{
    // The region flags are bits and can be combined. Painting goes into m_image, where regions not
    // named keep their pixels, and update() schedules the copy to the screen.
    if (regions & Boxes) {
        for (NavBox* box : {m_yearBox, m_monthBox})
            box->setBackground(colorFromOle(m_properties.titleBackColor));
    }
    QPainter painter(&m_image);
    const MonthPainter view(m_model, m_properties);
    if (regions & Title)
        view.drawLunarTitle(painter);
    if (regions & Header)
        view.drawWeekHeader(painter);
    if (regions & Bar)
        view.drawSolarTermBar(painter);
    if (regions & Grid)
        view.drawDateGrid(painter);
    update();
}

void Selvane1::redrawAll()
{
    // The picture is created anew because its size may have changed. A new QImage has undefined
    // pixels, hence the white fill.
    m_image = QImage(m_model.width(), MonthModel::kHeight, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    MonthPainter(m_model, m_properties).drawAll(painter);
    update();
}

void Selvane1::placeBoxes()
{
    m_yearList->move(m_model.yearBoxPos());
    m_monthList->move(m_model.monthBoxPos());
    m_yearBox->move(m_model.yearBoxPos());
    m_monthBox->move(m_model.monthBoxPos());
    // Each list has the same place and size as its box and lies beneath it, so the box hides it
    // and the user sees just its popup.
    m_yearList->stackUnder(m_yearBox);
    m_monthList->stackUnder(m_monthBox);
}

void Selvane1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

// Corrects any size the host sets to a width from snapWidth and the fixed height: 300 x 200
// becomes 297 x 235.
void Selvane1::resizeEvent(QResizeEvent*)
{
    if (m_snapping)
        return;
    const QSize wanted(MonthModel::snapWidth(width()), MonthModel::kHeight);
    if (size() != wanted) {
        // On a visible widget resize() delivers the next resize event at once, inside this call.
        // The flag makes that nested event return, and the outer one finishes the work.
        m_snapping = true;
        resize(wanted);
        m_snapping = false;
    }
    // The model has to be replaced first, since placeBoxes and redrawAll take their positions and
    // the picture size from it.
    m_model = MonthModel(wanted.width());
    placeBoxes();
    redrawAll();
}

// ---------------------------------------------------------------------------------------------
// Navigation and day selection

void Selvane1::showYear(int year)
{
    // step() counts on from m_shownYear, so the label and this field are set together. The label
    // sits in no layout and must be resized to its text by hand.
    m_shownYear = year;
    m_yearLabel->setText(QString::number(year));
    m_yearLabel->adjustSize();
}

void Selvane1::showMonth(int month)
{
    m_shownMonth = month;
    m_monthLabel->setText(QString::number(month));
    m_monthLabel->adjustSize();
}

// Moves the lists and labels to a date that was set as a property. A year outside 1901 to 2100
// matches no entry and leaves the year list and label as they were, while the month still follows.
void Selvane1::syncSelectors(const QDate& date)
{
    const QString year = QString::number(date.year());
    for (int i = 0; i < m_yearList->count(); ++i) {
        if (m_yearList->itemText(i).left(4) == year) {
            // Without the block the list would call yearChoice, which replaces the value just
            // stored with the start of its day and loses the time.
            const QSignalBlocker block(m_yearList);
            m_yearList->setCurrentIndex(i);
            showYear(date.year());
            break;
        }
    }
    for (int i = 0; i < m_monthList->count(); ++i) {
        if (m_monthList->itemText(i).left(2).toInt() == date.month()) {
            const QSignalBlocker block(m_monthList);
            m_monthList->setCurrentIndex(i);
            showMonth(date.month());
            break;
        }
    }
}

// Changes the year and keeps the month; 2024-02-29 moved to 2023 becomes 2023-02-28. It serves
// both the list and the arrows, so it also sets the list entry. The year must lie within 1901 to
// 2100, as the entry is year - 1901.
void Selvane1::yearChoice(int year)
{
    const QDate current = m_properties.value.date();
    const int month = current.month();
    m_properties.value = dayOf(year, month, clampDayToMonth(year, month, current.day()));
    {
        const QSignalBlocker block(m_yearList);
        m_yearList->setCurrentIndex(year - 1901);
    }
    showYear(year);
    redraw(Title | Grid | Bar);
}

// Takes the year as well because an arrow can carry the month over into the next or previous year.
void Selvane1::monthChoice(int year, int month)
{
    const QDate current = m_properties.value.date();
    m_properties.value = dayOf(year, month, clampDayToMonth(year, month, current.day()));
    {
        // Both lists are blocked: a change of the year entry would otherwise run yearChoice in the
        // middle of this update.
        const QSignalBlocker blockYears(m_yearList);
        const QSignalBlocker blockMonths(m_monthList);
        m_yearList->setCurrentIndex(year - 1901);
        m_monthList->setCurrentIndex(month - 1);
    }
    showYear(year);
    showMonth(month);
    redraw(Title | Grid | Bar);
}

// Button 3 opens the list. The arrows just record a direction and start the timer, so the first
// step comes with the first tick, 100 ms after the press with QtRepeatTimer.
void Selvane1::onNavPressed(NavBox* box, int button)
{
    if (button == 3) {
        (box == m_yearBox ? m_yearList : m_monthList)->showPopup();
        return;
    }
    box->setPressedButton(button);
    if (box == m_yearBox)
        m_navMode = button == 1 ? NavYearBack : NavYearForward;
    else
        m_navMode = button == 1 ? NavMonthBack : NavMonthForward;
    m_timer->start();
}

// Also runs after presses that started no timer; stopping and resetting then have no effect.
void Selvane1::onNavReleased(NavBox* box)
{
    m_timer->stop();
    m_navMode = NavNone;
    box->setPressedButton(0);
}

// Runs on each timer tick and moves the shown year or month by one in the direction held, staying
// within January 1901 to December 2100.
void Selvane1::step()
{
    int year = m_shownYear;
    int month = m_shownMonth;
    switch (m_navMode) {
    case NavNone:
        return;
    case NavYearBack:
        // At the limit the timer stops, but the mode and the sunken button remain until the mouse
        // is released.
        if (--year < 1901) {
            m_timer->stop();
            year = 1901;
        }
        break;
    case NavYearForward:
        if (++year > 2100) {
            m_timer->stop();
            year = 2100;
        }
        break;
    case NavMonthBack:
        // Going back from January 2000 gives December 1999; in January 1901 the month stays at 1.
        if (--month < 1) {
            if (year > 1901) {
                --year;
                month = 12;
            } else {
                month = 1;
            }
        }
        // Tested after the move, so the timer stops in the same tick that reaches the first month.
        if (year == 1901 && month == 1)
            m_timer->stop();
        break;
    case NavMonthForward:
        if (++month > 12) {
            if (year < 2100) {
                ++year;
                month = 1;
            } else {
                month = 12;
            }
        }
        if (year == 2100 && month == 12)
            m_timer->stop();
        break;
    }
    // Nothing moved because a limit was hit, so the date is kept and no redraw is needed.
    if (year == m_shownYear && month == m_shownMonth)
        return;
    if (m_navMode == NavYearBack || m_navMode == NavYearForward)
        yearChoice(year);
    else
        monthChoice(year, month);
}

void Selvane1::mousePressEvent(QMouseEvent* event)
{
    const QDateTime& value = m_properties.value;
    const auto day = m_model.dayAt(event->position().toPoint(), value);
    if (!day)
        return;
    // The month stays the same, so its solar terms do too and the bar is left out of the redraw.
    // `value` refers to the property being assigned; the new date is complete before it is
    // overwritten.
    m_properties.value = dayOf(value.date().year(), value.date().month(), *day);
    redraw(Title | Grid);
    m_clickPending = true;
}

void Selvane1::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the control; a release elsewhere keeps the day chosen
    // and the Click for the next click.
    if (!m_clickPending || !rect().contains(event->position().toPoint()))
        return;
    // Walks a copy of the list because a sink may call unadvise from its handler, which would
    // invalidate a loop over m_sinks.
    for (EventSink* sink : std::vector<EventSink*>(m_sinks))
        sink->onEvent(ids::Click);
    m_clickPending = false;
}

} // namespace qm::selvane
