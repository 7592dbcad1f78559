#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <sqlite3.h>

#include <string>

namespace qm {

namespace {

// The file and load address of the loaded library that holds `address`.
struct Holder
{
    std::string file;
    const void* base = nullptr;
};

Holder holderOf(const void* address)
{
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return {};
    return {QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath().toStdString(), info.dli_fbase};
}

// The file of Qt's SQLite driver plugin as the dynamic linker loaded it (empty when not loaded).
std::string loadedDriverPlugin()
{
    std::string found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString name = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName();
            if (name.startsWith(QLatin1String("libqsqlite")))
                *static_cast<std::string*>(data) = info->dlpi_name;
            return 0;
        },
        &found);
    return found;
}

} // namespace

// DataCycle::forEachRow runs SQLite's functions of the program's own link on the connection that
// Qt's driver opened: both must be one library as loaded, or the handle belongs to another copy
// (the same version number would not tell two copies apart).
TEST(SqliteLibrary, QtsDriverAndTheProgramRunOnTheSameLoadedSqlite)
{
    test::TempProgramFolder folder(true);
    ASSERT_TRUE(DataCycle(folder.paths().mainDbPath()).query(QStringLiteral("SELECT 1")).ok());
    const std::string plugin = loadedDriverPlugin();
    ASSERT_FALSE(plugin.empty()) << "Qt's SQLite driver plugin is not loaded";

    void* handle = dlopen(plugin.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr) << dlerror();
    // The driver opens its connections with sqlite3_open_v2: where that name leads from the
    // plugin (its own copy, or the library it needs).
    const Holder driver = holderOf(dlsym(handle, "sqlite3_open_v2"));
    dlclose(handle);
    // The text sqlite3_libversion() hands back lies in the library that answered the program's call.
    const Holder ours = holderOf(sqlite3_libversion());

    ASSERT_FALSE(driver.file.empty()) << "no sqlite3_open_v2 seen from " << plugin;
    ASSERT_FALSE(ours.file.empty());
    EXPECT_EQ(driver.file, ours.file);
    EXPECT_EQ(driver.base, ours.base) << "the same file loaded twice";
}

} // namespace qm
