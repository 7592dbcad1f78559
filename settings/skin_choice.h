#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace qm {

class AppPaths;
class Autostart;
class Random;

// The stored environment and the pictures it chooses: one picture each for the main window's
// background, its bookmark strip and the home page, from "Skins/Bgimg", "Skins/Label" and
// "Skins/Fpage" (records 18 and 19 of the settings file), and whether the program starts with
// the session.
class SkinChoice
{
public:
    enum SlotIndex { Background = 0, Bookmark = 1, FrontPage = 2 };

    struct Slot
    {
        QString folder;
        QStringList files; // picture files of the folder, by name
        bool random = false;
        int index = -1; // the chosen entry; -1 when the folder has no picture
        QString path() const;
    };

    struct State
    {
        std::array<Slot, 3> choices;
        bool autostart = false;
    };

    // `random` draws for a slot with its random box ticked; both must outlive the object.
    SkinChoice(const AppPaths& paths, Random& random);

    State read(const Autostart& autostart) const;

    // "*.jpg;*.gif;*.bmp" of a folder sorted by name; a missing folder gives none.
    static QStringList listPictures(const QString& folder);
    // The entry equal to the stored name (its first 40 characters, spaces trimmed), else 0; for
    // a random slot the draw decides. -1 for an empty list.
    static int chooseIndex(const QStringList& files, const QString& storedName, bool random, double draw);

private:
    const AppPaths& m_paths;
    Random& m_random;
};

} // namespace qm
