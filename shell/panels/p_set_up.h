#pragma once

#include "shell/common/play_list.h"
#include "shell/panels/panel_form.h"
#include "shell/skin_choice.h"

namespace qm {

class AppPaths;
class Autostart;
class Random;

// The settings panel, created hidden at start-up. Its music play list and its environment
// (skins, autostart) are read here at start-up.
class pSetUp final : public PanelForm
{
    Q_OBJECT
public:
    // `random` draws the skins chosen at random; the references must outlive the panel.
    pSetUp(const AppPaths& paths, const Autostart& autostart, Random& random, QWidget* parent = nullptr);

    // Reads the play list file "Music/PyList.qpx"; a missing or unreadable file is an empty list.
    void sGetPyList();
    const PlayList& playList() const { return m_playList; }

    // Reads records 18 and 19 and the autostart state, chooses the three skin pictures and
    // sends each through pictureChosen. A slot without a picture, or whose picture cannot be
    // loaded, sends nothing (its target keeps its picture).
    void sReadHJ();
    const SkinChoice::State& environment() const { return m_environment; }

signals:
    // A skin picture for slot 0 (the main window's background), 1 (its bookmarks) or 2 (the
    // home panel's front page).
    void pictureChosen(int slot, const QPixmap& picture);

private:
    const AppPaths& m_paths;
    const Autostart& m_autostart;
    Random& m_random;
    PlayList m_playList;
    SkinChoice::State m_environment;
};

} // namespace qm
