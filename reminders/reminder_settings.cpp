#include "reminders/reminder_settings.h"

namespace qm {

namespace {

int daysAhead(int option, int firstOption)
{
    constexpr int kDays[] = {1, 3, 5};
    const int at = option - firstOption;
    return at >= 0 && at < 3 ? kDays[at] : kDays[0];
}

} // namespace

void StandardEventPage::selectOption(int index)
{
    if (index == 0 || index == 1)
        timeRule = index;
    else if (index >= 2 && index <= 4)
        birthdayOption = index;
    else if (index >= 5 && index <= 7)
        festivalOption = index;
}

int StandardEventPage::birthdayDaysAhead() const
{
    return daysAhead(birthdayOption, 2);
}

int StandardEventPage::festivalDaysAhead() const
{
    return daysAhead(festivalOption, 5);
}

} // namespace qm
