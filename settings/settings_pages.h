#pragma once

#include <vector>

namespace qm {

// Which of the settings panel's seven pages is chosen, whether the lock cover stands in front of
// the personal pages (4 user information, 5 passwords), and what a page runs each time it is
// chosen. Pages 4 and 5 come up behind the cover; every other page takes it away; between 4 and 5
// it stays up while it is up, and comes up again after an unlock.
class SettingsPages
{
public:
    static constexpr int Count = 7;
    static constexpr int PersonalPage = 4;
    static constexpr int PasswordPage = 5;

    // What a page runs on entry, in this order.
    enum class Load {
        Background, // the page background picture (ImgLst 23)
        PlayList, // sGetPyList: the play list read again from its file
        NoteReselect, // the note tab remembered in sPVfp selected again
        UserInfo, // sLoadUserInfo
        InitEditor, // sInitEditor
        PasswordFlags, // sPwdSet(2): the panel lock flags
        PasswordPicture, // spdImg(3)
        GroupOwner, // scOpt(0) when no owner option is set
    };

    struct Entry
    {
        bool chosen = false; // false: no such page, nothing changes
        std::vector<Load> loads;
        bool showCover = false; // the cover comes up now: its pictures are set and it is raised
        bool hideCover = false; // the cover goes now
        bool focusPassword = false; // the focus goes to the cover's password box
    };

    // Chooses `page` (0-6); the panel starts on page 0 with the cover down.
    Entry choose(int page);
    // The password was right: the cover goes, the page behind it stays.
    void unlock() { m_cover = false; }

    int page() const { return m_page; }
    bool coverShown() const { return m_cover; }
    static bool behindCover(int page) { return page == PersonalPage || page == PasswordPage; }

private:
    int m_page = 0;
    bool m_cover = false;
};

} // namespace qm
