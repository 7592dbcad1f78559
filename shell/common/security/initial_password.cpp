#include "shell/common/security/initial_password.h"

#include "shell/common/app_paths.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/text/gb_text.h"

#include <QFileInfo>
#include <QSettings>

namespace qm {

QString InitialPassword::read(const AppPaths& paths)
{
    const QString path = paths.iniPath();
    if (!QFileInfo(path).isFile())
        return PasswordVerifier::defaultInitialPassword();
    const QSettings ini(path, QSettings::IniFormat);
    const QVariant value = ini.value(QStringLiteral("InitialPassword"));
    // An unquoted value with a comma reads as a list: its items joined by commas again.
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    return blankTrimmed(text).isEmpty() ? PasswordVerifier::defaultInitialPassword() : text;
}

} // namespace qm
