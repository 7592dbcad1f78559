#pragma once

#include <QString>
#include <QStringList>

namespace qm {

class AppPaths;
class MessageBoxService;
class ShellOpen;

// The tools page's "打开" links 2-9: each tool has candidates in order, and the first that is
// there starts, detached, with no arguments (the result is not looked at: a program that exists
// but does not start fails silently). With none there, the tool's message shows in a box titled
// "错误" and nothing starts.
//
// 2 is the colour picker of the program folder (Tools/Pickhue); the system tools are programs
// found on PATH, tried in order; the calculator falls back to Tools/Calc in the program folder;
// 6 (DirectX diagnostics) and 9 (registry editor) have no counterpart and always give their
// message.
class ToolLauncher
{
public:
    static constexpr int FirstTool = 2;
    static constexpr int LastTool = 9;

    // The references must outlive the launcher.
    ToolLauncher(const AppPaths& paths, ShellOpen& shell, MessageBoxService& messages);

    // Programs of tool i looked up on PATH, in order.
    static QStringList programNames(int tool);
    // "找不到[…]程序！"; empty for a number that is no tool.
    static QString missingMessage(int tool);
    // The full paths of the candidates of tool i that are there, in order.
    QStringList candidates(int tool) const;

    // Starts tool i, or shows its message; returns whether a program was started.
    bool launch(int tool);

private:
    const AppPaths& m_paths;
    ShellOpen& m_shell;
    MessageBoxService& m_messages;
};

} // namespace qm
