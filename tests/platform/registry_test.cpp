#include "platform/automation.h"
#include "platform/component_registry.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_copy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>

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
    {
        // Another program's library, as a wrong copy in the control library's place: the user reads
        // that it is none of ours, the log names the entry point it lacks.
        const test::LogCapture log;
        EXPECT_EQ(registry.registerServer(noExports).error.toStdString(),
                  QStringLiteral("无法加载控件库 %1：不是本程序的控件库")
                      .arg(QDir::toNativeSeparators(noExports))
                      .toStdString());
        EXPECT_TRUE(log.text().contains(QStringLiteral("does not export DllRegisterServer")))
            << log.text().toStdString();
    }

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

// Where the built control library's parts lie in its file, as its ELF headers say.
struct LibraryLayout
{
    qint64 size = 0;
    qint64 tableStart = 0; // the program header table
    qint64 tableEnd = 0;
    std::vector<std::pair<qint64, qint64>> loaded; // each PT_LOAD segment's first and last byte + 1
};

LibraryLayout layoutOf(const QByteArray& bytes)
{
    LibraryLayout layout;
    layout.size = bytes.size();
    Elf64_Ehdr header;
    if (bytes.size() < qint64(sizeof header))
        return layout;
    std::memcpy(&header, bytes.constData(), sizeof header);
    layout.tableStart = qint64(header.e_phoff);
    layout.tableEnd = layout.tableStart + qint64(header.e_phnum) * header.e_phentsize;
    for (int i = 0; i < header.e_phnum && layout.tableEnd <= layout.size; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes.constData() + layout.tableStart + qint64(i) * header.e_phentsize, sizeof segment);
        if (segment.p_type == PT_LOAD)
            layout.loaded.emplace_back(qint64(segment.p_offset), qint64(segment.p_offset + segment.p_filesz));
    }
    return layout;
}

constexpr char CutLibrary[] = "QM_CUT_LIBRARY";
constexpr char CutLibraryTold[] = "QM_CUT_LIBRARY_TOLD";

// A control library cut short, as an interrupted copy or a bad disk leaves it: cut inside what the
// loader maps, its start is told the library is damaged, and the program goes on (the loader
// would raise SIGBUS on a page past the file's end); cut past its segments (in its section
// headers, which the loader never reads), it loads. Each cut is loaded in a copy of this test
// binary, so a signal fails the test instead of ending the binary. The cut points come from the
// built library's own headers: each build type lays it out differently.
TEST_F(RegistryTest, ALibraryCutShortIsToldInsteadOfEndingTheProgram)
{
    if (const QString cut = qEnvironmentVariable(CutLibrary); !cut.isEmpty()) {
        const auto result = registry.registerServer(cut);
        EXPECT_EQ(result.error.toStdString(), qEnvironmentVariable(CutLibraryTold).toStdString());
        EXPECT_EQ(result.ok, result.error.isEmpty());
        return;
    }

    QFile built(libraryPath);
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    const LibraryLayout layout = layoutOf(whole);
    ASSERT_GE(layout.loaded.size(), 2u) << "the built library has its loadable segments";
    const auto [firstStart, firstEnd] = layout.loaded.front();
    const auto [lastStart, lastEnd] = layout.loaded.back();
    qint64 loadedEnd = 0;
    for (const auto& [start, end] : layout.loaded)
        loadedEnd = std::max(loadedEnd, end);
    ASSERT_LT(loadedEnd, layout.size) << "its section headers lie past its segments";

    const struct
    {
        const char* where;
        qint64 cutAt;
        bool loads;
    } cases[] = {
        {"inside the program header table", (layout.tableStart + layout.tableEnd) / 2, false},
        {"inside the first loadable segment", (firstStart + firstEnd) / 2, false},
        {"inside the last loadable segment", (lastStart + lastEnd) / 2, false},
        {"one byte short of the last loadable segment's end", loadedEnd - 1, false},
        {"past the loadable segments", loadedEnd, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("cut at %1 of %2 bytes, %3")
                         .arg(c.cutAt)
                         .arg(layout.size)
                         .arg(QLatin1String(c.where))
                         .toStdString());
        const QString cut =
            folder.paths().file(QStringLiteral("cut-%1/%2").arg(c.cutAt).arg(QLatin1String(ids::kLibraryFileName)));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cut).absolutePath()));
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(whole.left(c.cutAt)), c.cutAt);
        file.close();

        const QString told = c.loads
                                 ? QString()
                                 : QStringLiteral("无法加载控件库 %1：文件已损坏或不是控件库，或缺少它需要的其他程序库")
                                       .arg(QDir::toNativeSeparators(cut));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(CutLibrary), cut);
        environment.insert(QString::fromLatin1(CutLibraryTold), told);
        QProcess copy;
        copy.setProcessEnvironment(environment);
        const bool ran = test::runToEnd(copy,
                                        QCoreApplication::applicationFilePath(),
                                        {QStringLiteral("--gtest_filter=") + test::currentTestName()});
        const std::string shown = test::processOutput(copy);
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << "ended by a signal";
        EXPECT_TRUE(ran && shown.find("[  PASSED  ] 1 test.") != std::string::npos) << shown;
    }
}

} // namespace
} // namespace qm
