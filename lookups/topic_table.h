#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace qm::lookups {

// What the topic labels of pages 5, 7, 8, 9 and 11 show. Pictures are numbers of the panel's
// picture list (1-43).
struct TopicView
{
    std::array<QColor, 46> labelColours;
    int flowerPicture = 1; // page 9
    int homePicture = 6; // page 5
    QString homeHeader; // page 5's header caption
    int signPicture = 0; // page 7's side picture; 0 before a sign is chosen
    bool signOverview = true; // page 7 shows the overview picture (text box and side panel hidden)
    int animalPicture = 0; // page 8's side picture
    bool animalOverview = true;
    int aboutPicture = 41; // page 11
    bool aboutPanel = false; // page 11 shows the thank-you panel instead of its picture
};

// The 46 topic labels as one table: a click on label `index` recolours its group, changes the
// pictures and panels of its page and, for a sign or an animal, names the text row to load.
class TopicTable
{
public:
    static constexpr int kCount = 46;
    static constexpr int kSignOverview = 28;
    static constexpr int kAnimalOverview = 41;
    static constexpr int kThanks = 45;

    static QColor idleColour() { return QColor(0, 192, 0); }
    static QColor chosenColour() { return QColor(192, 0, 192); }
    static QColor overviewColour() { return QColor(128, 128, 255); }

    // The captions of the labels in index order, and the page each sits on.
    static QString caption(int index);
    static int pageOf(int index);
    // Page 5's header for topic `topic` (0-10).
    static QString homeHeader(int topic);

    TopicTable(); // the start state: the first topic of each page, the two overviews

    const TopicView& view() const { return m_view; }

    // The topic action of label `index`. Returns the `XinXiang` id to load for a sign (index − 15)
    // or an animal (index − 16); none for every other label or an index out of range.
    std::optional<int> choose(int index);

private:
    void colourGroup(int first, int last, int chosen);

    TopicView m_view;
};

} // namespace qm::lookups
