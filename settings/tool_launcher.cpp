#include "settings/tool_launcher.h"

#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace qm {

ToolLauncher::ToolLauncher(const AppPaths& paths, ShellOpen& shell, MessageBoxService& messages)
    : m_paths(paths)
    , m_shell(shell)
    , m_messages(messages)
{
}

QStringList ToolLauncher::programNames(int tool)
{
    switch (tool) {
    case 3:
        return {QStringLiteral("gnome-calculator"),
                QStringLiteral("kcalc"),
                QStringLiteral("galculator"),
                QStringLiteral("mate-calc"),
                QStringLiteral("qalculate-gtk"),
                QStringLiteral("xcalc")};
    case 4:
        return {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"), QStringLiteral("drawing")};
    case 5:
        return {QStringLiteral("gnome-text-editor"),
                QStringLiteral("gedit"),
                QStringLiteral("kate"),
                QStringLiteral("kwrite"),
                QStringLiteral("mousepad"),
                QStringLiteral("pluma"),
                QStringLiteral("featherpad")};
    case 7:
        return {QStringLiteral("pavucontrol"), QStringLiteral("pavucontrol-qt"), QStringLiteral("kmix")};
    case 8:
        return {QStringLiteral("gnome-system-monitor"),
                QStringLiteral("plasma-systemmonitor"),
                QStringLiteral("mate-system-monitor"),
                QStringLiteral("xfce4-taskmanager"),
                QStringLiteral("lxtask")};
    default:
        return {};
    }
}

QString ToolLauncher::missingMessage(int tool)
{
    const char16_t* names[] = {
        u"屏幕取色器", u"计算器", u"画图", u"记事本", u"Dix诊断工具", u"音量控制器", u"任务管理器", u"注册表编辑器"};
    if (tool < FirstTool || tool > LastTool)
        return {};
    return QStringLiteral("找不到[%1]程序！").arg(QString::fromUtf16(names[tool - FirstTool]));
}

QStringList ToolLauncher::candidates(int tool) const
{
    QStringList found;
    const auto addFile = [&found](const QString& path) {
        if (QFileInfo(path).isFile())
            found << path;
    };
    if (tool == 2)
        addFile(m_paths.pickerPath());
    for (const QString& name : programNames(tool)) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            found << path;
    }
    if (tool == 3)
        addFile(m_paths.file(QStringLiteral("Tools/Calc")));
    return found;
}

bool ToolLauncher::launch(int tool)
{
    if (tool < FirstTool || tool > LastTool)
        return false;
    const QStringList found = candidates(tool);
    if (found.isEmpty()) {
        m_messages.inform(failureTitle(), missingMessage(tool));
        return false;
    }
    m_shell.startProgram(found.first(), {});
    return true;
}

} // namespace qm
