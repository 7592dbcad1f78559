#include "shell/common/log.h"

namespace qm {

Q_LOGGING_CATEGORY(qmStorage, "qm.storage")

} // namespace qm
