#pragma once

#include "leisure/forms/game_context.h"
#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "shell/common/forms/panel_page.h"

#include <QPointer>

#include <array>
#include <optional>

class QLabel;

namespace qm {

class SkinButton;

// The leisure centre, panel 2: the statistics column (total, title and five rows of the page
// shown), the brain teaser, and six game buttons that open a game inside the game area xmPic.
// The column mirrors a StatsColumn, which the games write through their context.
//
// Opening game i (xStartGame): JFinit(i + 1), the game area shown, header 26 + i, the game made
// by its factory as a child of xmPic at (0, 0). Leaving (the context's leave): JFinit(0), the
// area hidden, header 32; the game window is deleted once the handler that left has returned.
// Hiding the panel keeps an open game as it is, its timers running.
class pXiuXian final : public PanelPage
{
    Q_OBJECT
public:
    struct Services
    {
        const AppPaths& paths;
        const Clock& clock;
        MessageBoxService& messages;
        Random& random;
        GameSoundQueue* sounds = nullptr; // QmZiYuan's List2; none in some tests
    };

    // The services must outlive the panel. `games` defaults to the six games of leisureGames();
    // a game without a factory has its button disabled.
    pXiuXian(Services services, GameFactories games, QWidget* parent = nullptr);
    pXiuXian(Services services, QWidget* parent = nullptr);
    ~pXiuXian() override;

    void JFinit(int page);
    void xStartGame(int i);
    // The exit steps of every game.
    void leaveGame();

    // The open game (nullptr when none) and its number (-1 when none).
    QWidget* game() const { return m_game; }
    int openGame() const { return m_open; }
    int headerPicture() const { return m_header; }

    StatsColumn& stats() { return m_stats; }
    LeisureStore& store() { return m_store; }

    QLabel* xTLab(int k) const { return m_xTLab.at(static_cast<std::size_t>(k)); }
    QLabel* xPLab(int k) const { return m_xPLab.at(static_cast<std::size_t>(k)); }
    QLabel* xImg(int k) const { return m_xImg.at(static_cast<std::size_t>(k)); }
    SkinButton* xbnPic(int i) const { return m_xbnPic.at(static_cast<std::size_t>(i)); }
    QWidget* xmPic() const { return m_xmPic; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void mirror();
    void setHeader(int picture);

    Services m_s;
    GameFactories m_games;
    LeisureStore m_store;
    StatsColumn m_stats;
    std::optional<GameContext> m_context;

    std::array<QLabel*, 7> m_xTLab{};
    std::array<QLabel*, 6> m_xPLab{};
    std::array<QLabel*, 6> m_xImg{};
    std::array<SkinButton*, GameCount> m_xbnPic{};
    QWidget* m_column = nullptr; // xMskPic(0)
    QWidget* m_xmPic = nullptr;
    QPointer<QWidget> m_game;
    int m_open = -1;
    int m_header = 32;
};

} // namespace qm
