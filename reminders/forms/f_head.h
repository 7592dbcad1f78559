#pragma once

#include "reminders/clock_hands.h"
#include "reminders/forms/clock_picture.h"
#include "shell/common/forms/panel_page.h"

#include <QDate>
#include <QString>

#include <array>

class QLabel;
class QTimer;

namespace qm {

class AppPaths;
class Clock;

namespace automation {
class Dispatch;
}

class AnimationLabel;

// The home panel: a borderless 640 x 380 page with the analog and digital clock, today's
// Gregorian and lunar dates, weekday, zodiac animal and star sign, the month's two solar terms,
// the flower of the month with its verse, the user's avatar and sex picture, and the front-page
// picture.
//
// The constructor runs the form's load: the dates, the solar terms, the flower, the avatar, then
// starts the 100 ms clock timer (which runs until the form is destroyed, shown or not). All
// references must outlive the form. `calendar` is the calendar control (created by the host
// through the component registry); its methods give the lunar texts, the animal and the star
// sign. The settings record file and the main database are found through `paths`.
class FHead final : public PanelPage
{
    Q_OBJECT
public:
    FHead(const AppPaths& paths, const Clock& clock, automation::Dispatch& calendar, QWidget* parent = nullptr);

    // The five date labels for today.
    void fShowDates();
    // The month's two solar terms into fvLab(3) and fvLab(4).
    void fShowSolarTerms();
    // The flower of the month and its verse from table Huakai; labels keep their text when no
    // row can be read.
    void fShowMonthFlower();
    // The avatar (fImg(0)) and the sex picture (fImg(1)) from the profile record.
    void fLoadAvatar();
    // One tick of the clock timer: hands, digital time, new day, new month; nothing within the
    // second last shown, nor while the panel is off the screen.
    void tick();

    // Pictures other panels set: fImg(0) the avatar, fImg(1) the sex picture (the settings panel
    // after a profile save), fBgPic(0) the front-page picture (the settings panel's skins).
    void setAvatarPicture(const QPixmap& picture) { setPicture(0, picture); }
    void setSexPicture(const QPixmap& picture) { setPicture(1, picture); }
    void setFrontPicture(const QPixmap& picture);
    QLabel* fImg(int i) const { return m_fImg.at(i); }
    QLabel* fBgPic0() const { return m_fBgPic0; }

    // Read access for the host and tests.
    // fTime(5) holds the digital time; what shows it is the clock's picture under the dial.
    QLabel* fTime(int i) const { return m_fTime.at(i); }
    QLabel* fvLab(int i) const { return m_fvLab.at(i); }
    // Hand i: 0 second, 1 minute, 2 hour.
    ClockHands::Line hms1(int i) const;
    QTimer* fTimer1() const { return m_timer; }
    // The box showing the clock: the dial and the digital time, one picture a second.
    AnimationLabel* clockBox() const { return m_clockBox; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setPicture(int i, const QPixmap& picture);

    const AppPaths& m_paths;
    const Clock& m_clock;
    automation::Dispatch& m_calendar;
    ClockPicture m_clockPicture;
    AnimationLabel* m_clockBox;
    std::array<QLabel*, 6> m_fTime{};
    std::array<QLabel*, 5> m_fvLab{};
    std::array<QLabel*, 2> m_fImg{};
    QLabel* m_fBgPic0;
    QTimer* m_timer;
    // The day and second the clock shows (none before the first tick).
    QDate m_tickDate;
    int m_tickSecond = -1;
};

} // namespace qm
