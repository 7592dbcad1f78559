#pragma once

#include <array>

namespace qm::lookups {

// The thirteen pages of the lookups panel and their tabs: one page shows, its tab is disabled,
// and every switch repeats the whole switch (tab faces, backgrounds, transparency, page 11's
// panel background, page 12's pictures), so the owner redraws on every `go`.
class PageSwitch
{
public:
    static constexpr int kPageCount = 13;

    int page() const { return m_page; }

    // Shows page `page`; false (nothing changes) outside 0-12.
    bool go(int page);

    // Whether tab `tab` may be pressed (the shown page's tab may not).
    bool tabEnabled(int tab) const { return tab != m_page; }
    // The pages whose background is the page picture, set again on every switch.
    static bool hasPageBackground(int page);
    // The faces of a tab button: pressed, hovered (mouse captured) and idle.
    static constexpr int kFacePressed = 22;
    static constexpr int kFaceHover = 21;
    static constexpr int kFaceIdle = 20;
    static constexpr int kPageBackground = 23;

private:
    int m_page = 0;
};

// The view tabs of page 1: 0 the term table (both views hidden), 1 the longitude picture,
// 2 the meanings of the terms. The chosen tab is disabled.
class ViewTabs
{
public:
    int chosen() const { return m_chosen; }
    bool longitudeShown() const { return m_chosen == 1; }
    bool meaningsShown() const { return m_chosen == 2; }
    bool tabEnabled(int tab) const { return tab != m_chosen; }

    // A left release on tab `tab`; other tabs and other buttons change nothing.
    void choose(int tab);

private:
    int m_chosen = 0;
};

} // namespace qm::lookups
