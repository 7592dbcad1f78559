#include "platform/automation.h"
#include "platform/component_registry.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

using automation::InvokeKind;
using automation::InvokeStatus;
namespace ids = automation::selvane1;

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// A program folder holding a copy of the control library this build produced.
class RegistryTest : public testing::Test
{
protected:
    RegistryTest()
    {
        const AppPaths built(test::builtProgramDir());
        libraryPath = folder.paths().file(QLatin1String(ids::kLibraryFileName));
        copied = QFile::copy(built.file(QLatin1String(ids::kLibraryFileName)), libraryPath);
    }

    std::unique_ptr<automation::Control> createRegistered()
    {
        EXPECT_TRUE(copied);
        const auto registered = registry.registerServer(libraryPath);
        EXPECT_TRUE(registered.ok) << registered.error.toStdString();
        auto created = registry.createInstance(QLatin1String(ids::kProgId));
        EXPECT_TRUE(created.control) << created.error.toStdString();
        return std::move(created.control);
    }

    test::TempProgramFolder folder;
    QString libraryPath;
    bool copied = false;
    ComponentRegistry registry;
};

TEST_F(RegistryTest, SixMethodsByDispatchIdentifier)
{
    auto control = createRegistered();
    ASSERT_TRUE(control);
    control->initProperties();
    ASSERT_TRUE(control->invoke(ids::Value, InvokeKind::PropertyPut, {at(2004, 1, 22)}).ok());

    const struct
    {
        automation::DispId method;
        QVariant theDate;
        QString expected;
    } cases[] = {
        {ids::GetChineseDate, at(2004, 1, 22), QStringLiteral("农历甲申年一月初一")},
        {ids::GetChineseDate, at(2004, 1, 21), QStringLiteral("农历癸未年十二月三十")},
        {ids::GetChineseDate, at(2020, 5, 23), QStringLiteral("农历庚子年(闰)四月初一")},
        {ids::GetChineseYear, at(2020, 5, 23), QStringLiteral("庚子年(闰)")},
        {ids::GetChineseMonth, at(2020, 5, 23), QStringLiteral("四月")},
        {ids::GetChineseDay, QDate(2020, 6, 21), QStringLiteral("初一")}, // a plain date works too
        {ids::GetChineseAnimal, at(2004, 1, 21), QStringLiteral("羊")},
        {ids::GetChineseAnimal, at(2004, 1, 22, 23), QStringLiteral("猴")},
        {ids::GetConstellation, at(2004, 3, 20), QStringLiteral("双鱼座")},
        {ids::GetConstellation, at(2004, 3, 21), QStringLiteral("白羊座")},
        {ids::GetConstellation, at(2004, 12, 21), QStringLiteral("射手座")},
        {ids::GetConstellation, at(2004, 12, 22), QStringLiteral("魔羯座")},
        {ids::GetConstellation, at(2004, 1, 19), QStringLiteral("魔羯座")},
        {ids::GetConstellation, at(2004, 1, 20), QStringLiteral("水瓶座")},
        {ids::GetConstellation, at(2004, 2, 29), QStringLiteral("双鱼座")},
        // Outside 1901-01-01 … 2100-12-31 the control's Value (2004-01-22) is used.
        {ids::GetChineseDay, at(1900, 6, 1), QStringLiteral("初一")},
        {ids::GetChineseYear, at(2101, 1, 1), QStringLiteral("甲申年")},
        {ids::GetConstellation, at(1850, 7, 1), QStringLiteral("水瓶座")},
        {ids::GetChineseDate, at(1900, 12, 31, 23), QStringLiteral("农历甲申年一月初一")},
        // The range holds whole calendar days: 2100-12-31 at any time of day is converted.
        {ids::GetChineseYear, at(2100, 12, 31), QStringLiteral("庚申年")},
        {ids::GetChineseYear, at(2100, 12, 31, 8), QStringLiteral("庚申年")},
        {ids::GetChineseDate, at(2100, 12, 31, 23), QStringLiteral("农历庚申年十二月初一")},
        {ids::GetChineseDate, at(1901, 1, 1), QStringLiteral("农历庚子年十一月十一")},
    };
    for (const auto& c : cases) {
        const auto result = control->invoke(c.method, InvokeKind::Method, {c.theDate});
        EXPECT_TRUE(result.ok()) << std::hex << c.method << " " << result.error.toStdString();
        EXPECT_EQ(result.value.toString(), c.expected)
            << std::hex << c.method << " " << c.theDate.toString().toStdString();
    }
}

TEST_F(RegistryTest, MethodsFailWhenValueHasNoLunarDate)
{
    auto control = createRegistered();
    ASSERT_TRUE(control);
    for (const QDateTime& value : {at(2101, 6, 1), at(1850, 6, 15)}) {
        ASSERT_TRUE(control->invoke(ids::Value, InvokeKind::PropertyPut, {value}).ok());
        const auto failed = control->invoke(ids::GetChineseDate, InvokeKind::Method, {at(1800, 1, 1)});
        EXPECT_EQ(failed.status, InvokeStatus::Failed);
        EXPECT_FALSE(failed.value.isValid());
        EXPECT_FALSE(failed.error.isEmpty());
        // A date in range still works, and the star sign needs no lunar date.
        EXPECT_EQ(control->invoke(ids::GetChineseAnimal, InvokeKind::Method, {at(2004, 1, 22)}).value.toString(),
                  QStringLiteral("猴"));
        EXPECT_TRUE(control->invoke(ids::GetConstellation, InvokeKind::Method, {at(1800, 1, 1)}).ok());
        EXPECT_EQ(control->invoke(ids::Value, InvokeKind::PropertyGet).value.toDateTime(), value);
    }
}

struct ClickSink final : automation::EventSink
{
    void onEvent(automation::DispId event) override { events.push_back(event); }
    std::vector<automation::DispId> events;
};

TEST_F(RegistryTest, ClickReachesTheHost)
{
    auto control = createRegistered();
    ASSERT_TRUE(control);
    control->initProperties();
    ASSERT_TRUE(control->invoke(ids::Value, InvokeKind::PropertyPut, {at(2004, 1, 22)}).ok());
    ClickSink sink;
    control->advise(&sink);
    QWidget* widget = control->widget();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(171, 107), QPointF(171, 107), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    EXPECT_EQ(sink.events, std::vector<automation::DispId>{ids::Click});
    EXPECT_EQ(control->invoke(ids::Value, InvokeKind::PropertyGet).value.toDateTime().date(), QDate(2004, 1, 15));
}

TEST_F(RegistryTest, LibraryKnowsWhetherItCanBeUnloadedAndUnregisters)
{
    ASSERT_TRUE(registry.registerServer(libraryPath).ok);
    EXPECT_TRUE(registry.isRegistered(QLatin1String(ids::kProgId)));
    EXPECT_EQ(registry.canUnloadNow(libraryPath), std::optional<bool>(true));
    {
        auto first = registry.createInstance(QLatin1String(ids::kProgId));
        auto second = registry.createInstance(QLatin1String(ids::kProgId));
        ASSERT_TRUE(first.control && second.control);
        EXPECT_NE(first.control.get(), second.control.get());
        EXPECT_EQ(registry.canUnloadNow(libraryPath), std::optional<bool>(false));
    }
    EXPECT_EQ(registry.canUnloadNow(libraryPath), std::optional<bool>(true));

    ASSERT_TRUE(registry.registerServer(libraryPath).ok); // registering again writes the same entry
    ASSERT_TRUE(registry.unregisterServer(libraryPath).ok);
    EXPECT_FALSE(registry.isRegistered(QLatin1String(ids::kProgId)));
    const auto created = registry.createInstance(QLatin1String(ids::kProgId));
    EXPECT_FALSE(created.control);
    EXPECT_TRUE(created.error.contains(QLatin1String(ids::kProgId)));
}

TEST_F(RegistryTest, ErrorsNameTheLibraryOrTheProgId)
{
    const QString noExports = folder.paths().file(QStringLiteral("libnoexports.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QM_NO_EXPORTS_LIBRARY), noExports));
    const struct
    {
        QString path;
        QString named;
    } cases[] = {
        {folder.paths().file(QStringLiteral("libmissing.so")), QStringLiteral("libmissing.so")},
        {QLatin1String(ids::kLibraryFileName), QLatin1String(ids::kLibraryFileName)}, // never searched for
        {noExports, QStringLiteral("libnoexports.so")},
    };
    for (const auto& c : cases) {
        const auto result = registry.registerServer(c.path);
        EXPECT_FALSE(result.ok) << c.path.toStdString();
        EXPECT_TRUE(result.error.contains(c.named)) << result.error.toStdString();
    }
    EXPECT_TRUE(registry.registerServer(noExports).error.contains(QStringLiteral("DllRegisterServer")));

    // A damaged library: the loader's English stays in the log, the user reads why in Chinese.
    const QString damaged = folder.paths().file(QStringLiteral("libdamaged.so"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\177ELF") + QByteArray(60, '\0'));
    }
    EXPECT_EQ(registry.registerServer(damaged).error,
              QStringLiteral("无法加载控件库 %1：文件已损坏或不是控件库，或缺少它需要的其他程序库")
                  .arg(QDir::toNativeSeparators(damaged)));
    EXPECT_EQ(registry.canUnloadNow(noExports), std::nullopt);

    const auto unknown = registry.createInstance(QStringLiteral("Selvane.Selvane2"));
    EXPECT_FALSE(unknown.control);
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("Selvane.Selvane2")));
    EXPECT_FALSE(registry.createInstance(QLatin1String(ids::kProgId)).control); // not registered yet

    EXPECT_TRUE(ComponentRegistry::registerDataFormatting().ok);
}

} // namespace
} // namespace qm
