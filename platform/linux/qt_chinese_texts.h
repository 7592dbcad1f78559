#pragma once

class QCoreApplication;
class QString;
class QTranslator;

namespace qm {

// Qt's own texts (the buttons of message boxes, the picture file dialog, the folder browser) in
// Chinese, whatever the user's locale: the program speaks Chinese by design. Makes Chinese (China)
// the default locale, for the dates, sizes and file types the dialogs show, and loads Qt's
// translation "qtbase_zh_CN" from Qt's translations folder into `app` (the translator is a child
// of it and is returned), to be called before the first window is made. Null, with a warning
// under "qm.platform", when the translation is not installed (Debian: qt6-translations-l10n);
// Qt's English texts stay then.
QTranslator* installQtChineseTexts(QCoreApplication& app);

// A button text without its keyboard mnemonic: "是(&Y)" becomes "是", "&Open" becomes "Open";
// "&&" stays a literal "&".
QString withoutMnemonic(const QString& text);

} // namespace qm
