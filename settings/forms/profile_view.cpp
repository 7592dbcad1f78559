#include "settings/forms/profile_view.h"

#include "platform/message_box.h"
#include "settings/forms/s_txt_box.h"
#include "settings/forms/settings_host.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/digit_key_filter.h"
#include "shell/common/forms/labels.h"
#include "shell/common/image_list.h"
#include "shell/common/outside_picture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace qm {

namespace {

constexpr int kLabelX = 24;
constexpr int kBoxX = 100;
constexpr int kBoxWidth = 150;
constexpr int kRowY = 44;
constexpr int kRowPitch = 30;
constexpr int kMaxLength = 32767; // QLineEdit's own default
// The standard size of an avatar, as the page tells it: the home page's frame, which stretches
// its avatar to it.
constexpr QSize kAvatarSize{158, 135};

QRect boxAt(int row)
{
    return {kBoxX, kRowY + row * kRowPitch, kBoxWidth, 18};
}

// The frame picture a list of the panel lies in.
QWidget* frameOf(QComboBox* combo)
{
    QWidget* w = combo;
    while (w && !qobject_cast<ComboFocusFrame*>(w))
        w = w->parentWidget();
    return w ? w : combo;
}

} // namespace

ProfileView::ProfileView(Controls controls, const AppPaths& paths, MessageBoxService& messages, SettingsHost* host)
    : QObject(controls.page)
    , m_c(controls)
    , m_store(paths)
    , m_messages(messages)
    , m_host(host)
{
    QWidget* page = m_c.page;
    const QString labels[] = {QStringLiteral("姓名："),
                              QStringLiteral("头像："),
                              QStringLiteral("性别："),
                              QStringLiteral("联系电话："),
                              QStringLiteral("QQ/MSN："),
                              QStringLiteral("生日：")};
    for (int row = 0; row < 6; ++row)
        makeLabel(page, QPoint(kLabelX, kRowY + row * kRowPitch + 2), labels[row], {.color = QColor(0, 64, 128)});
    m_name = makeSTxtBox(page, boxAt(0), 20, InputMethod::On);
    // The two lists lie in their frames, which the panel made.
    frameOf(m_c.avatars)->setGeometry(boxAt(1));
    frameOf(m_c.sexes)->setGeometry(boxAt(2));
    m_telephone = makeSTxtBox(page, boxAt(3), 20, InputMethod::Off);
    m_messenger = makeSTxtBox(page, boxAt(4), 40, InputMethod::Off);
    // Eight digits, held by the filter: a box limit would cut a pasted text before its letters
    // are dropped.
    m_birthday = makeSTxtBox(page, boxAt(5), kMaxLength, InputMethod::Off);
    new DigitKeyFilter(m_birthday, 8);

    m_sfImg = new QLabel(page);
    m_sfImg->setGeometry(QRect(QPoint(270, kRowY), kAvatarSize));
    m_sfImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sfImg->setFrameShape(QFrame::Box);
    m_sfImg->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #c0c0c0; }"));
    makeLabel(
        page, QPoint(270, kRowY + 140), QStringLiteral("(头像标准尺寸为：158*135)"), {.color = QColor(128, 128, 128)});
    connect(m_c.avatars, &QComboBox::currentIndexChanged, this, &ProfileView::showPreview);
}

QLineEdit* ProfileView::sTxt(int i) const
{
    switch (i) {
    case 8:
        return m_name;
    case 9:
        return m_telephone;
    case 10:
        return m_messenger;
    case 11:
        return m_birthday;
    default:
        return nullptr;
    }
}

void ProfileView::load()
{
    const QStringList avatars = m_store.avatars();
    // A file that cannot be read loads as a fresh one; a save tells the failure.
    const Profile p = m_store.load();
    {
        const QSignalBlocker block(m_c.avatars);
        m_c.avatars->clear();
        m_c.avatars->addItems(avatars);
        m_c.avatars->setCurrentIndex(ProfileStore::avatarIndex(avatars, p.avatar));
    }
    showPreview();
    m_c.sexes->clear();
    m_c.sexes->addItems({QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("另类")});
    m_name->setText(p.name);
    m_c.sexes->setCurrentIndex(p.sex >= 0 && p.sex < m_c.sexes->count() ? p.sex : -1);
    if (p.birthday)
        m_birthday->setText(*p.birthday);
    m_telephone->setText(p.telephone);
    m_messenger->setText(p.messenger);
}

void ProfileView::showPreview()
{
    const QString name = m_c.avatars->currentText();
    // Shown at its own size from the top left; only what the frame shows is decoded.
    const QImage picture =
        name.isEmpty() ? QImage() : OutsidePicture::cornerOfFile(m_store.avatarPath(name), m_sfImg->size()).image;
    if (picture.isNull())
        m_sfImg->clear();
    else
        m_sfImg->setPixmap(QPixmap::fromImage(picture));
}

void ProfileView::save()
{
    switch (ProfileStore::check(m_name->text(), m_birthday->text())) {
    case ProfileStore::Refusal::NoName:
        m_messages.inform(failureTitle(), QStringLiteral("请输入您的姓名！"));
        m_name->setFocus();
        return;
    case ProfileStore::Refusal::BadBirthday:
        m_messages.inform(failureTitle(), QStringLiteral("生日输入不正确！"));
        m_birthday->clear();
        m_birthday->setFocus();
        return;
    case ProfileStore::Refusal::None:
        break;
    }
    Profile p;
    p.name = m_name->text();
    p.avatar = m_c.avatars->currentText();
    p.sex = m_c.sexes->currentIndex();
    p.birthday = m_birthday->text();
    p.telephone = m_telephone->text();
    p.messenger = m_messenger->text();
    if (const SetFile::Status s = m_store.save(p); !s) {
        m_messages.inform(failureTitle(), s.error);
        return;
    }
    if (m_host) {
        // Decoded at the size the home page shows it, as the home page itself does at start: a
        // camera's photo costs a few kilobytes. One that cannot be read leaves the home page's.
        const QImage avatar = p.avatar.isEmpty() ? QImage()
                                                 : OutsidePicture::fromFile(m_store.avatarPath(p.avatar),
                                                                            OutsidePicture::stretchedTo(kAvatarSize))
                                                       .image;
        if (!avatar.isNull())
            m_host->setAvatarPicture(QPixmap::fromImage(avatar));
        if (p.sex >= 0)
            m_host->setSexPicture(ImageList::gImgLst(p.sex + 1));
    }
    m_messages.inform(QStringLiteral("提示"), QStringLiteral("保存成功！"));
    if (m_host)
        m_host->cGetJieri();
}

} // namespace qm
