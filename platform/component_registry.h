#pragma once

#include "platform/automation.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>

class QLibrary;

namespace qm {

// Our in-process component registration: control libraries register their classes into this
// table, and hosts create controls by programmatic identifier. The table lives in the host's
// registry object for the life of the process (the program registers its libraries at every
// start); nothing is written to disk or to any system-wide place.
//
// Libraries are loaded only by absolute path, which the host takes from the program folder; a
// library is never searched for on the system's library path.
class ComponentRegistry final : private automation::Registrar
{
public:
    struct Result
    {
        bool ok = false;
        QString error; // names the library or the programmatic identifier
    };

    struct Created
    {
        std::unique_ptr<automation::Control> control; // null on failure
        QString error;
    };

    ComponentRegistry();
    ~ComponentRegistry() override;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Loads the library and calls its DllRegisterServer. Fails (with a message naming the
    // library) when the path is not absolute, the library cannot be loaded or lacks the export;
    // a registration that runs but reports failure counts as done (its status is ignored).
    Result registerServer(const QString& libraryPath);
    // Calls the library's DllUnregisterServer, which removes its classes from the table.
    Result unregisterServer(const QString& libraryPath);
    // Whether the library reports that none of its objects is alive (DllCanUnloadNow);
    // std::nullopt when the library was never loaded here or lacks the export.
    std::optional<bool> canUnloadNow(const QString& libraryPath);

    // Creates a control of a registered class through its library's DllGetClassObject.
    Created createInstance(const QString& progId);
    bool isRegistered(const QString& progId) const { return m_classes.contains(progId); }

    // The platform's data-formatting library has no counterpart here: its registration does
    // nothing and succeeds.
    static Result registerDataFormatting() { return {true, {}}; }

private:
    struct Entry
    {
        automation::ClassRegistration registration;
        QString libraryPath;
    };

    void registerClass(const automation::ClassRegistration& registration) override;
    void unregisterClass(const QUuid& classId) override;

    QLibrary* load(const QString& libraryPath, QString* error);
    Result callRegistrar(const QString& libraryPath, const char* symbol);
    template <typename Fn>
    Fn resolve(QLibrary* library, const char* symbol, QString* error) const;

    std::map<QString, std::unique_ptr<QLibrary>> m_libraries; // by absolute path; never unloaded
    QHash<QString, Entry> m_classes; // by programmatic identifier
    QString m_registeringLibrary; // the library whose entry point is running
};

} // namespace qm
