#pragma once

namespace qm {

class EventListRefresh;
class pClock;

// The upcoming-events list on the alarm panel: each rebuild shows the date line in cvLab(1) and
// draws the lines over the chosen background in clbPic, in the list box's font. It is installed
// as the panel's list builder, so a saved page rebuilds it; the host also calls cGetJieri at
// start-up, on every new day and after the profile is saved.
class EventListView
{
public:
    // `panel` and `refresh` must outlive the view.
    EventListView(pClock& panel, EventListRefresh& refresh);

    void cGetJieri();

private:
    pClock& m_panel;
    EventListRefresh& m_refresh;
};

} // namespace qm
