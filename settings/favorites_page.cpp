#include "settings/favorites_page.h"

#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "shell/common/failure_text.h"
#include "shell/common/log.h"

#include <algorithm>

namespace qm {

FavoritesPage::FavoritesPage(const DataCycle& mainDb, MessageBoxService& messages, ShellOpen& shell)
    : m_store(mainDb)
    , m_messages(messages)
    , m_shell(shell)
{
}

void FavoritesPage::loadGroups(bool tell)
{
    FavoriteStore::Groups read = m_store.groups();
    m_groups = std::move(read.groups);
    m_filter = 0;
    if (!read.failure.isEmpty())
        report(read.failure, tell);
    // One failure is told once.
    loadList(tell && read.failure.isEmpty());
}

void FavoritesPage::chooseFilter(int index)
{
    m_filter = index >= 0 && index <= m_groups.size() ? index : 0;
    loadList(true);
}

bool FavoritesPage::loadList(bool tell)
{
    const std::optional<QString> group =
        m_filter > 0 ? std::optional(GroupRef::fieldFor(m_groups.at(m_filter - 1).id)) : std::nullopt;
    FavoriteStore::Listed listed = m_store.list(group);
    m_sites = std::move(listed.sites);
    if (listed.ok())
        return true;
    report(listed.failure, tell);
    return false;
}

const FavoriteStore::Site* FavoritesPage::click(int row)
{
    if (row < 0 || row >= m_sites.size())
        return nullptr;
    m_clicked = m_sites.at(row).id;
    return &m_sites.at(row);
}

namespace {

// Why an address cannot be stored: the box that refuses it.
QString storeRefusal(FavoritesPage::AddressFault fault)
{
    using Fault = FavoritesPage::AddressFault;
    switch (fault) {
    case Fault::NoHost:
        return QStringLiteral("网址中缺少网站域名！");
    case Fault::Blank:
        return QStringLiteral("网址中不能有空格！");
    case Fault::ControlCharacter:
        return QStringLiteral("网址中不能有控制字符！");
    case Fault::None:
    case Fault::NotWeb:
    case Fault::Malformed:
        break;
    }
    return QStringLiteral("请正确输入网址！");
}

// Why a stored address cannot be opened.
QString openRefusal(FavoritesPage::AddressFault fault)
{
    using Fault = FavoritesPage::AddressFault;
    switch (fault) {
    case Fault::NotWeb:
        return QStringLiteral("不是以 http:// 或 https:// 开头的网页地址");
    case Fault::ControlCharacter:
        return QStringLiteral("网址中有控制字符");
    case Fault::Blank:
        return QStringLiteral("网址中有空格");
    case Fault::Malformed:
        return QStringLiteral("网址的格式不正确");
    case Fault::NoHost:
        return QStringLiteral("网址中缺少网站域名");
    case Fault::None:
        break;
    }
    return {};
}

QString cannotOpenMessage(const QString& address, const QString& why)
{
    // A control character would break the box's lines: it is shown as a mark.
    QString shown = address;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return QStringLiteral("无法打开网址“%1”：%2").arg(shown, why);
}

} // namespace

void FavoritesPage::open(const QString& shownAddress)
{
    if (shownAddress.isEmpty())
        return;
    const std::optional<QUrl> url = openableUrl(shownAddress);
    if (!url) {
        tell(cannotOpenMessage(shownAddress, openRefusal(openFault(shownAddress))));
        return;
    }
    if (!m_shell.openUrl(*url))
        tell(cannotOpenMessage(shownAddress, QStringLiteral("没有可以打开网页的程序")));
}

FavoritesPage::Step FavoritesPage::add(const QString& name, int groupIndex, const QString& address)
{
    if (name.isEmpty()) {
        m_messages.inform(failureTitle(), QStringLiteral("请输入网站名称！"));
        return {Step::Focus::Name};
    }
    if (const AddressFault fault = storeFault(address); fault != AddressFault::None) {
        m_messages.inform(failureTitle(), storeRefusal(fault));
        return {Step::Focus::Address};
    }
    const QString group = groupIndex >= 0 && groupIndex < m_groups.size()
                              ? GroupRef::fieldFor(m_groups.at(groupIndex).id)
                              : QStringLiteral("0");
    const FavoriteStore::Outcome added = m_store.add(name, group, address);
    if (!added.ok()) {
        tell(added.failure);
        return {};
    }
    loadList(true);
    return {Step::Focus::None, true, true};
}

FavoritesPage::Step FavoritesPage::remove(const QString& name, const QString& address)
{
    if (name.isEmpty() || address.isEmpty())
        return {};
    // The question names the site that Yes deletes: the one clicked last, as it is stored.
    const FavoriteStore::Found found = m_store.find(m_clicked);
    if (!found.failure.isEmpty()) {
        tell(found.failure);
        return {};
    }
    if (!found.site)
        return {};
    if (!m_messages.askYesNo(QStringLiteral("提示"),
                             QStringLiteral("是否删除收藏的网站？\r\n[%1]").arg(found.site->name)))
        return {};
    const FavoriteStore::Outcome removed = m_store.remove(m_clicked);
    if (!removed.ok()) {
        tell(removed.failure);
        return {};
    }
    loadList(true);
    return {Step::Focus::None, true, true};
}

QStringList FavoritesPage::filterNames() const
{
    QStringList names{QStringLiteral("*所有列表*")};
    for (const GroupRef::Group& g : m_groups)
        names.append(g.name);
    return names;
}

QStringList FavoritesPage::filterIds() const
{
    QStringList ids{QStringLiteral("0")};
    for (const GroupRef::Group& g : m_groups)
        ids.append(GroupRef::fieldFor(g.id));
    return ids;
}

FavoritesPage::AddressFault FavoritesPage::openFault(const QString& address)
{
    const QString text = address.trimmed();
    const QString scheme = QUrl(text).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return AddressFault::NotWeb;
    if (std::any_of(address.begin(), address.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return AddressFault::ControlCharacter;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
        return AddressFault::Blank;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return AddressFault::Malformed;
    if (url.host().isEmpty())
        return AddressFault::NoHost;
    return AddressFault::None;
}

FavoritesPage::AddressFault FavoritesPage::storeFault(const QString& address)
{
    if (address.left(7).toLower() != QLatin1String("http://"))
        return AddressFault::NotWeb;
    return openFault(address);
}

std::optional<QUrl> FavoritesPage::openableUrl(const QString& address)
{
    if (openFault(address) != AddressFault::None)
        return std::nullopt;
    return QUrl(address.trimmed(), QUrl::StrictMode);
}

void FavoritesPage::tell(const QString& failure)
{
    m_messages.inform(failureTitle(), failure);
}

void FavoritesPage::report(const QString& failure, bool tellUser)
{
    if (tellUser)
        tell(failure);
    else
        qCWarning(qmStorage).noquote() << failure;
}

} // namespace qm
