#pragma once

#include "calendar_control/widget/month_model.h"
#include "calendar_control/widget/repeat_timer.h"
#include "calendar_control/widget/selvane_properties.h"
#include "platform/automation.h"
#include "platform/clock.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace qm::selvane {

class NavBox;

// The lunar calendar control: a month view with lunar days, festivals and solar terms, year and
// month navigation with auto-repeat, day selection raising Click, ten persisted properties and
// six date methods, all reachable through invoke() by dispatch identifier.
//
// The view is drawn into a persistent image region by region (MonthPainter); each property put
// and each navigation step redraws only the regions that depend on what changed.
class Selvane1 final : public QWidget, public automation::Control
{
    Q_OBJECT
public:
    // Without a clock the system clock gives "today"; without a timer a 100 ms QTimer repeats the
    // arrows.
    explicit Selvane1(std::unique_ptr<Clock> clock = nullptr,
                      std::unique_ptr<RepeatTimer> repeatTimer = nullptr,
                      QWidget* parent = nullptr);
    ~Selvane1() override;

    // automation::Control
    automation::InvokeResult
    invoke(automation::DispId id, automation::InvokeKind kind, const QVariantList& args = {}) override;
    void advise(automation::EventSink* sink) override;
    void unadvise(automation::EventSink* sink) override;
    QWidget* widget() override { return this; }
    void initProperties() override;
    automation::InvokeResult readProperties(const automation::PropertyBag& bag) override;
    void writeProperties(automation::PropertyBag& bag) const override;

    const SelvaneProperties& properties() const { return m_properties; }
    // What the control shows (its persistent image, without the navigation boxes).
    const QImage& image() const { return m_image; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum NavMode { NavNone = 0, NavYearBack = 1, NavYearForward = 2, NavMonthBack = 3, NavMonthForward = 4 };
    enum Region { Grid = 1, Bar = 2, Title = 4, Header = 8, Boxes = 16 };

    QVariant getProperty(automation::DispId id) const;
    automation::InvokeResult putProperty(automation::DispId id, const QVariant& value);
    automation::InvokeResult callMethod(automation::DispId id, const QVariantList& args) const;
    QVariant defaultOf(automation::DispId id) const;

    void redraw(int regions);
    void redrawAll();
    void placeBoxes();
    void syncSelectors(const QDate& date);
    void showYear(int year);
    void showMonth(int month);

    void yearChoice(int year);
    void monthChoice(int year, int month);
    void onNavPressed(NavBox* box, int button);
    void onNavReleased(NavBox* box);
    void step();

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<RepeatTimer> m_timer;
    std::vector<automation::EventSink*> m_sinks;

    SelvaneProperties m_properties;
    MonthModel m_model;
    QImage m_image;

    NavBox* m_yearBox = nullptr; // Picture1
    NavBox* m_monthBox = nullptr; // Picture2
    QComboBox* m_yearList = nullptr; // Combo1
    QComboBox* m_monthList = nullptr; // Combo2
    QLabel* m_yearLabel = nullptr; // Label1
    QLabel* m_monthLabel = nullptr; // Label2
    int m_shownYear = 0;
    int m_shownMonth = 0;

    NavMode m_navMode = NavNone;
    bool m_clickPending = false;
    bool m_snapping = false;
};

} // namespace qm::selvane
