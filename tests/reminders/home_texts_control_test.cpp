// The home page's date labels from the real calendar control, loaded from a copy of the built
// control library as the program loads it.
#include "platform/automation.h"
#include "platform/component_registry.h"
#include "reminders/home_texts.h"
#include "shell/common/app_paths.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qm {
namespace {

namespace ids = automation::selvane1;

TEST(HomeTexts, DateLabelsFromTheRealCalendarControl)
{
    const test::TempProgramFolder folder;
    const QString library = folder.paths().file(QLatin1String(ids::kLibraryFileName));
    ASSERT_TRUE(QFile::copy(AppPaths(test::builtProgramDir()).file(QLatin1String(ids::kLibraryFileName)), library));
    ComponentRegistry registry;
    ASSERT_TRUE(registry.registerServer(library).ok);
    auto created = registry.createInstance(QLatin1String(ids::kProgId));
    ASSERT_TRUE(created.control) << created.error.toStdString();
    created.control->initProperties();
    const home_texts::DateLabels l = home_texts::dateLabels(*created.control, QDate(2010, 11, 1));
    EXPECT_EQ(l.lunar, QStringLiteral("庚寅年九月廿五"));
    EXPECT_EQ(l.animal, QStringLiteral("生肖[虎]"));
    EXPECT_EQ(l.constellation, QStringLiteral("星座[天蝎座]"));
}

} // namespace
} // namespace qm
