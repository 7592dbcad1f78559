#include "platform/log.h"

namespace qm {

Q_LOGGING_CATEGORY(qmPlatform, "qm.platform")

} // namespace qm
