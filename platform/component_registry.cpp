#include "platform/component_registry.h"

#include "platform/elf_layout.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <type_traits>

namespace qm {

using namespace automation;

ComponentRegistry::ComponentRegistry() = default;

// Libraries stay loaded: controls created from them may outlive this table.
ComponentRegistry::~ComponentRegistry() = default;

QLibrary* ComponentRegistry::load(const QString& libraryPath, QString* error)
{
    const QFileInfo info(libraryPath);
    const QString shown = QDir::toNativeSeparators(libraryPath);
    // The host tells the user when it can; the log keeps it in any case.
    const auto fail = [error](const QString& why) -> QLibrary* {
        qCWarning(qmPlatform).noquote() << why;
        *error = why;
        return nullptr;
    };
    if (!info.isAbsolute())
        return fail(QStringLiteral("控件库 %1 不是程序文件夹中的完整路径").arg(shown));
    const QString key = info.absoluteFilePath();
    if (auto it = m_libraries.find(key); it != m_libraries.end())
        return it->second.get();
    if (!info.isFile())
        return fail(QStringLiteral("找不到控件库 %1").arg(shown));
    const auto cannotLoad = [&fail, &shown](const QString& why) {
        return fail(QStringLiteral("无法加载控件库 %1：%2").arg(shown, why));
    };
    const QString damaged = QStringLiteral("文件已损坏或不是控件库，或缺少它需要的其他程序库");
    // The loader maps the library's segments from the file: one cut short inside them would end
    // the program with SIGBUS when a page past its end is touched, so their place is checked first.
    // A file that cannot be opened is left to the loader and told below.
    if (QFile file(key); file.open(QIODevice::ReadOnly)) {
        if (const std::optional<QString> problem = elfLayoutProblem(file)) {
            qCWarning(qmPlatform).noquote() << "cannot load" << shown << ":" << *problem;
            return cannotLoad(damaged);
        }
    }
    auto library = std::make_unique<QLibrary>(key);
    if (!library->load()) {
        // The loader's own words (English, naming the missing symbol or library) go to the log;
        // the user is told in Chinese.
        qCWarning(qmPlatform).noquote() << "cannot load" << shown << ":" << library->errorString();
        return cannotLoad(info.isReadable() ? damaged : QStringLiteral("没有权限"));
    }
    return m_libraries.emplace(key, std::move(library)).first->second.get();
}

template <typename Fn>
Fn ComponentRegistry::resolve(QLibrary* library, const char* symbol, QString* error) const
{
    auto fn = reinterpret_cast<Fn>(library->resolve(symbol));
    if (!fn) {
        // Another program's library in its place: the user is told so, the log names the entry
        // point it lacks.
        const QString shown = QDir::toNativeSeparators(library->fileName());
        qCWarning(qmPlatform).noquote() << shown << "does not export" << symbol;
        *error = QStringLiteral("无法加载控件库 %1：不是本程序的控件库").arg(shown);
    }
    return fn;
}

ComponentRegistry::Result ComponentRegistry::registerServer(const QString& libraryPath)
{
    return callRegistrar(libraryPath, kDllRegisterServer);
}

ComponentRegistry::Result ComponentRegistry::unregisterServer(const QString& libraryPath)
{
    return callRegistrar(libraryPath, kDllUnregisterServer);
}

ComponentRegistry::Result ComponentRegistry::callRegistrar(const QString& libraryPath, const char* symbol)
{
    // Both entry points have the same signature: they enter or remove the library's classes.
    static_assert(std::is_same_v<DllRegisterServerFn, DllUnregisterServerFn>);
    QString error;
    QLibrary* library = load(libraryPath, &error);
    if (!library)
        return {false, error};
    auto fn = resolve<DllRegisterServerFn>(library, symbol, &error);
    if (!fn)
        return {false, error};
    m_registeringLibrary = library->fileName();
    fn(this);
    m_registeringLibrary.clear();
    return {true, {}};
}

std::optional<bool> ComponentRegistry::canUnloadNow(const QString& libraryPath)
{
    const auto it = m_libraries.find(QFileInfo(libraryPath).absoluteFilePath());
    if (it == m_libraries.end())
        return std::nullopt;
    QString error;
    auto fn = resolve<DllCanUnloadNowFn>(it->second.get(), kDllCanUnloadNow, &error);
    if (!fn)
        return std::nullopt;
    return fn() == StatusOk;
}

ComponentRegistry::Created ComponentRegistry::createInstance(const QString& progId)
{
    const auto entry = m_classes.constFind(progId);
    if (entry == m_classes.constEnd())
        return {nullptr, QStringLiteral("组件 %1 没有注册").arg(progId)};
    QString error;
    QLibrary* library = load(entry->libraryPath, &error);
    if (!library)
        return {nullptr, error};
    auto fn = resolve<DllGetClassObjectFn>(library, kDllGetClassObject, &error);
    if (!fn)
        return {nullptr, error};
    ClassFactory* factory = nullptr;
    const QUuid classId = entry->registration.classId;
    if (fn(&classId, &factory) != StatusOk || !factory)
        return {nullptr,
                QStringLiteral("控件库 %1 无法创建 %2").arg(QDir::toNativeSeparators(entry->libraryPath), progId)};
    auto control = factory->createInstance();
    if (!control)
        return {nullptr,
                QStringLiteral("控件库 %1 无法创建 %2").arg(QDir::toNativeSeparators(entry->libraryPath), progId)};
    return {std::move(control), {}};
}

void ComponentRegistry::registerClass(const ClassRegistration& registration)
{
    if (m_registeringLibrary.isEmpty() || registration.progId.isEmpty())
        return;
    m_classes.insert(registration.progId, Entry{registration, m_registeringLibrary});
}

void ComponentRegistry::unregisterClass(const QUuid& classId)
{
    for (auto it = m_classes.begin(); it != m_classes.end();) {
        if (it->registration.classId == classId && it->libraryPath == m_registeringLibrary)
            it = m_classes.erase(it);
        else
            ++it;
    }
}

} // namespace qm
