#include "shell/panel_registry.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

namespace qm {
namespace {

constexpr std::array<Panel, kPanelCount> kAll{
    Panel::Home, Panel::Diary, Panel::Leisure, Panel::Alarms, Panel::Contacts, Panel::Lookups, Panel::Settings};

// A host with a factory per panel that names what it makes and counts its calls.
struct Rig
{
    Rig()
    {
        registry.setHost(&host);
        for (Panel p : kAll) {
            registry.registerPanel(p, [this, p](QWidget* parent) {
                ++made[static_cast<std::size_t>(p)];
                auto w = std::make_unique<QWidget>(parent);
                w->setObjectName(QString::fromLatin1(panelName(p)));
                return w;
            });
        }
    }
    QWidget host;
    PanelRegistry registry; // goes before the host
    std::array<int, kPanelCount> made{};
};

// Panels made before the host is shown stay hidden when it shows (the start-up makes the alarm
// and settings panels that way); each is made once, by its own factory, docked in the host.
TEST(PanelRegistryTest, EachPanelIsMadeOnceByItsFactoryAndStaysHiddenUntilShown)
{
    Rig rig;
    std::array<QWidget*, kPanelCount> first{};
    for (Panel p : kAll) {
        const std::size_t i = static_cast<std::size_t>(p);
        EXPECT_EQ(rig.registry.existing(p), nullptr) << panelName(p) << ": nothing made before it is asked for";
        first[i] = rig.registry.panel(p);
        ASSERT_NE(first[i], nullptr) << panelName(p);
        EXPECT_EQ(first[i]->objectName(), QString::fromLatin1(panelName(p)));
        EXPECT_EQ(first[i]->parentWidget(), &rig.host);
        EXPECT_EQ(first[i]->pos(), QPoint(0, 0));
    }
    rig.host.show();
    for (Panel p : kAll) {
        const std::size_t i = static_cast<std::size_t>(p);
        EXPECT_FALSE(first[i]->isVisible()) << panelName(p);
        EXPECT_EQ(rig.registry.panel(p), first[i]) << panelName(p);
        EXPECT_EQ(rig.registry.existing(p), first[i]) << panelName(p);
        EXPECT_EQ(rig.made[i], 1) << panelName(p);
    }
    first[static_cast<std::size_t>(Panel::Alarms)]->show();
    EXPECT_EQ(rig.registry.panel(Panel::Alarms), first[static_cast<std::size_t>(Panel::Alarms)]);
    EXPECT_EQ(rig.made[static_cast<std::size_t>(Panel::Alarms)], 1);
}

// A panel without a factory is a failure, not an empty page: nothing is made and null comes back,
// so a forgotten registration shows at once. It can be registered later.
TEST(PanelRegistryTest, PanelWithoutAFactoryGivesNullAndMakesNothing)
{
    QWidget host;
    PanelRegistry registry;
    registry.setHost(&host);
    registry.registerPanel(Panel::Home, [](QWidget* parent) { return std::make_unique<QWidget>(parent); });
    registry.registerPanel(Panel::Lookups, [](QWidget*) { return std::unique_ptr<QWidget>(); });

    EXPECT_FALSE(registry.isRegistered(Panel::Diary));
    EXPECT_EQ(registry.panel(Panel::Diary), nullptr);
    EXPECT_EQ(registry.panel(Panel::Lookups), nullptr) << "a factory that makes nothing";
    EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty());

    registry.registerPanel(Panel::Diary, [](QWidget* parent) { return std::make_unique<QWidget>(parent); });
    EXPECT_NE(registry.panel(Panel::Diary), nullptr);
}

// The panels go with the registry even while their host lives (they hold references to what
// their factories were handed); a panel its host already deleted is not deleted twice.
TEST(PanelRegistryTest, PanelsGoWithTheRegistryOnceEach)
{
    QWidget host;
    auto registry = std::make_unique<PanelRegistry>();
    registry->setHost(&host);
    registry->registerPanel(Panel::Home, [](QWidget* parent) { return std::make_unique<QWidget>(parent); });
    const QPointer<QWidget> home = registry->panel(Panel::Home);
    ASSERT_FALSE(home.isNull());
    registry.reset();
    EXPECT_TRUE(home.isNull());

    auto owner = std::make_unique<QWidget>();
    PanelRegistry second;
    second.setHost(owner.get());
    second.registerPanel(Panel::Home, [](QWidget* parent) { return std::make_unique<QWidget>(parent); });
    ASSERT_NE(second.panel(Panel::Home), nullptr);
    owner.reset();
    EXPECT_EQ(second.existing(Panel::Home), nullptr);
}

} // namespace
} // namespace qm
