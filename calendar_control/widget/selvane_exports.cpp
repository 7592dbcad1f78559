// The four entry points of libselvane.so; everything else in the library is hidden.

#include "calendar_control/widget/library_objects.h"
#include "calendar_control/widget/selvane1.h"
#include "platform/automation.h"

#define SELVANE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace qm::automation;

class Selvane1Factory final : public ClassFactory
{
public:
    std::unique_ptr<Control> createInstance() override { return std::make_unique<qm::selvane::Selvane1>(); }
};

ClassRegistration selvaneRegistration()
{
    return {QString::fromLatin1(selvane1::kProgId),
            selvane1::classId(),
            selvane1::typeLibraryId(),
            QStringLiteral("Selvane"),
            QStringLiteral("1.0")};
}

} // namespace

SELVANE_EXPORT int DllRegisterServer(Registrar* registrar)
{
    if (!registrar)
        return StatusFailed;
    registrar->registerClass(selvaneRegistration());
    return StatusOk;
}

SELVANE_EXPORT int DllUnregisterServer(Registrar* registrar)
{
    if (!registrar)
        return StatusFailed;
    registrar->unregisterClass(selvane1::classId());
    return StatusOk;
}

SELVANE_EXPORT int DllGetClassObject(const QUuid* classId, ClassFactory** factory)
{
    if (!factory)
        return StatusFailed;
    *factory = nullptr;
    if (!classId || *classId != selvane1::classId())
        return StatusClassNotAvailable;
    static Selvane1Factory instance; // stateless; lives as long as the library
    *factory = &instance;
    return StatusOk;
}

SELVANE_EXPORT int DllCanUnloadNow()
{
    return qm::selvane::LibraryObjects::count() == 0 ? StatusOk : StatusFalse;
}
