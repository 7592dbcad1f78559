#pragma once

// The automation contract between a host and an in-process control library: late-bound calls
// by dispatch identifier, the control's events, property-bag persistence, the class factory and
// the four entry points the library exports. Header-only; both sides build against it.
//
// Nothing crosses the library boundary as an exception: every call reports its outcome in its
// result.

#include "platform/property_bag.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <memory>

class QWidget;

namespace qm::automation {

using DispId = qint32;

enum class InvokeKind {
    Method,
    PropertyGet,
    PropertyPut,
};

enum class InvokeStatus {
    Ok,
    UnknownMember, // no member with this dispatch identifier and kind
    BadArgument, // wrong number of arguments or an argument of the wrong type
    Failed, // the member ran and failed (for example a date outside the calendar's range)
};

struct InvokeResult
{
    InvokeStatus status = InvokeStatus::Ok;
    QVariant value; // the result of a method or property get; empty on failure
    QString error; // what went wrong, for the host's message

    bool ok() const { return status == InvokeStatus::Ok; }

    static InvokeResult success(QVariant value = {}) { return {InvokeStatus::Ok, std::move(value), {}}; }
    static InvokeResult failure(InvokeStatus status, QString error) { return {status, {}, std::move(error)}; }
};

// The host's side of a control's connection point.
class EventSink
{
public:
    virtual ~EventSink() = default;
    // The control raised the event with this dispatch identifier.
    virtual void onEvent(DispId event) = 0;
    // A property put stored a new value (so a design-time host can mark its form as modified).
    virtual void onPropertyChanged(DispId /*property*/, const QString& /*name*/) { }
};

// Late-bound access to an object's properties and methods by dispatch identifier.
class Dispatch
{
public:
    virtual ~Dispatch() = default;

    // Method: `args` are the method's arguments. Property get: no arguments. Property put: one
    // argument, the new value.
    virtual InvokeResult invoke(DispId id, InvokeKind kind, const QVariantList& args = {}) = 0;

    // Connect or disconnect an event sink; the sink must outlive its connection.
    virtual void advise(EventSink* sink) = 0;
    virtual void unadvise(EventSink* sink) = 0;
};

// A control: automation, its widget and property-bag persistence.
class Control : public Dispatch
{
public:
    // The control's own widget; the host may re-parent it into a form. The widget belongs to the
    // control: destroy the control (not the widget) to remove it.
    virtual QWidget* widget() = 0;

    // A new instance placed on a form: every property gets its default.
    virtual void initProperties() = 0;
    // An instance loaded from stored form data. A bag entry that cannot be converted to its
    // property's type stops the load at that property and is reported.
    virtual InvokeResult readProperties(const PropertyBag& bag) = 0;
    // An instance saved: every property that differs from its default is written.
    virtual void writeProperties(PropertyBag& bag) const = 0;
};

class ClassFactory
{
public:
    virtual ~ClassFactory() = default;
    virtual std::unique_ptr<Control> createInstance() = 0;
};

// What a library registers: its control class and type library.
struct ClassRegistration
{
    QString progId;
    QUuid classId;
    QUuid typeLibraryId;
    QString typeLibraryName;
    QString typeLibraryVersion;
};

// The host's component table, which a library's registration entry points write into.
class Registrar
{
public:
    virtual ~Registrar() = default;
    virtual void registerClass(const ClassRegistration& registration) = 0;
    virtual void unregisterClass(const QUuid& classId) = 0;
};

// Status codes of the exported entry points.
enum EntryStatus : int {
    StatusOk = 0,
    StatusFalse = 1, // DllCanUnloadNow: objects of the library are still alive
    StatusFailed = -1,
    StatusClassNotAvailable = -2, // DllGetClassObject: the library has no such class
};

// The four entry points of a control library (extern "C", looked up by these names).
using DllRegisterServerFn = int (*)(Registrar* registrar);
using DllUnregisterServerFn = int (*)(Registrar* registrar);
using DllGetClassObjectFn = int (*)(const QUuid* classId, ClassFactory** factory);
using DllCanUnloadNowFn = int (*)();

inline constexpr char kDllRegisterServer[] = "DllRegisterServer";
inline constexpr char kDllUnregisterServer[] = "DllUnregisterServer";
inline constexpr char kDllGetClassObject[] = "DllGetClassObject";
inline constexpr char kDllCanUnloadNow[] = "DllCanUnloadNow";

// The calendar control of libselvane.so.
namespace selvane1 {

inline constexpr char kProgId[] = "Selvane.Selvane1";
inline constexpr char kLibraryFileName[] = "libselvane.so";

inline QUuid classId()
{
    return QUuid(QStringLiteral("{6d1c3f2e-8a47-4b0e-9c35-2f7e1a9b5d40}"));
}
inline QUuid typeLibraryId()
{
    return QUuid(QStringLiteral("{b3e85a17-4c62-4f9d-a0d1-7c5e93f2a864}"));
}

// Properties (each with a get and a put).
inline constexpr DispId BottomBackColor = 0x68030009;
inline constexpr DispId DateBackColor = 0x68030008;
inline constexpr DispId GridLinesColor = 0x68030007;
inline constexpr DispId SelectColor = 0x68030006;
inline constexpr DispId ShowVerticalGrid = 0x68030005;
inline constexpr DispId ShowHorizontalGrid = 0x68030004;
inline constexpr DispId TitleBackColor = 0x68030003;
inline constexpr DispId WeekBackColor = 0x68030002;
inline constexpr DispId Value = 0x68030001;
inline constexpr DispId Big = 0x68030000;

// Methods, each taking one date and returning a text.
inline constexpr DispId GetChineseDate = 0x60030023;
inline constexpr DispId GetChineseYear = 0x60030024;
inline constexpr DispId GetChineseMonth = 0x60030025;
inline constexpr DispId GetChineseDay = 0x60030026;
inline constexpr DispId GetChineseAnimal = 0x60030027;
inline constexpr DispId GetConstellation = 0x60030028;

// Events.
inline constexpr DispId Click = 1;

} // namespace selvane1

} // namespace qm::automation
