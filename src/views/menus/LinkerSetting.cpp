/*
 * Lets the teacher pick one of three link targets, each in a checkable group box, and the trigger.
 * The checked group is the only record of the link's type: choose() checks one at most,
 * linkerType() looks for it, and linker() reads the field that belongs to it. A caller fills the
 * dialog with setLinker(), runs it and reads the answers back. Fields in unchecked groups keep
 * their contents but aren't reported.
 */
#include "views/menus/LinkerSetting.h"

#include "foundation/Desktop.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageScene.h"
#include "platform/FileDialogs.h"
#include "platform/Launcher.h"
#include "views/lesson/Lesson.h"
#include "views/menus/DialogButtons.h"
#include "views/thumbnails/ThumbnailList.h"

#include <QBoxLayout>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace {
constexpr int kThumbnailHeight = 100;

QSize thumbnailSize()
{
    // Keeps the desktop's proportions. On 1920 by 1080 the width is 1920 * 100 / 1080 = 177;
    // dividing first would lose the fraction in integer arithmetic.
    return {desktopWidth() * kThumbnailHeight / desktopHeight(), kThumbnailHeight};
}
} // namespace

LinkerSetting::LinkerSetting(Lesson& lesson, QWidget* parent)
    : BaseDialog(parent), m_lesson(lesson), m_address(new QLineEdit(this)),
      m_path(new QLineEdit(this)), m_pages(new ThumbnailList(lesson, thumbnailSize(), this)),
      m_iconTrigger(new QRadioButton(uiText(584, "Trigger with icon"), this)),
      m_doubleClickTrigger(new QRadioButton(uiText(585, "Trigger with double clicked"), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(uiText(578, "Linker Setting"));
    setFixedHeight(440);
    // With typing ruled out, the path changes only through setLinker() and fileBrowse(), so
    // m_browsed can tell a picked file from a given one.
    m_path->setReadOnly(true);
    m_pages->setSpacing(5);
    m_pages->setMinimumWidth(2 * thumbnailSize().width() + 80);
    m_iconTrigger->setChecked(true);

    auto* test = new QPushButton(uiText(580, "Linker Test"));
    connect(test, &QPushButton::clicked, this, &LinkerSetting::webLinkerTest);
    auto* browse = new QPushButton(QIcon(":/UI/editIcon/open.png"), uiText(582, "Browse"));
    connect(browse, &QPushButton::clicked, this, &LinkerSetting::fileBrowse);

    // Has to exist before the addGroup() calls, which add to the dialog's layout().
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(30, kTitleHeight + 10, 30, 15);
    addGroup(LinkerType::Web, uiText(579, "Please input web linker"), {m_address, test});
    addGroup(LinkerType::File, uiText(581, "Please select file"), {m_path, browse});
    addGroup(LinkerType::Page, uiText(583, "Please select page"), {m_pages});
    choose(LinkerType::Web);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    bottom->addWidget(m_iconTrigger);
    bottom->addWidget(m_doubleClickTrigger);
    connect(addCancelAndOk(*bottom, *this), &QPushButton::clicked, this, &QDialog::accept);
    m_address->setFocus();
}

void LinkerSetting::setLinker(LinkerType linkerType, const QString& linker, LinkerTrigger trigger)
{
    // LinkerType::None has no group, so an object without a link leaves the constructor's choice,
    // Web, in place.
    if (m_groups.contains(linkerType))
        choose(linkerType);
    if (linkerType == LinkerType::Web) {
        m_address->setText(linker);
    } else if (linkerType == LinkerType::File) {
        m_path->setText(linker);
    } else if (linkerType == LinkerType::Page) {
        // Kept so that linker() can give the same id back when no thumbnail is selected.
        m_pageLink = linker;
        m_pages->selectPage(m_lesson.pageById(linker.toInt()));
    }
    (trigger == LinkerTrigger::DoubleClick ? m_doubleClickTrigger : m_iconTrigger)
        ->setChecked(true);
}

// The result is None when the teacher has unchecked the current group without checking another.
LinkerType LinkerSetting::linkerType() const
{
    const auto checked =
        std::find_if(m_groups.begin(), m_groups.end(), std::mem_fn(&QGroupBox::isChecked));
    return checked == m_groups.end() ? LinkerType::None : checked.key();
}

QString LinkerSetting::linker() const
{
    switch (linkerType()) {
    case LinkerType::Web:
        return m_address->text();
    case LinkerType::File:
        return m_path->text();
    case LinkerType::Page:
        if (const PageScene* page = m_pages->selectedPage())
            return QString::number(page->pageId());
        return m_pageLink;
    case LinkerType::None:
        break;
    }
    return {};
}

LinkerTrigger LinkerSetting::triggerType() const
{
    return m_iconTrigger->isChecked() ? LinkerTrigger::IconClick : LinkerTrigger::DoubleClick;
}

void LinkerSetting::addGroup(LinkerType type, const QString& title, const QList<QWidget*>& row)
{
    auto* group = new QGroupBox(title);
    group->setCheckable(true);
    auto* rowLayout = new QHBoxLayout(group);
    for (QWidget* widget : row)
        rowLayout->addWidget(widget);
    // clicked comes from the user's clicks and not from setChecked(), so the changes made by
    // choose() don't lead back here. Unchecking a group passes None, which leaves all of them
    // unchecked.
    connect(group, &QGroupBox::clicked, this,
            [this, type](bool check) { choose(check ? type : LinkerType::None); });
    m_groups.insert(type, group);
    layout()->addWidget(group);
}

void LinkerSetting::choose(LinkerType type)
{
    for (auto group = m_groups.cbegin(); group != m_groups.cend(); ++group)
        group.value()->setChecked(group.key() == type);
}

void LinkerSetting::webLinkerTest()
{
    // With no address to try, the group's title serves as the notice, since it already asks for
    // one.
    if (m_address->text().isEmpty())
        showNotice(m_groups[LinkerType::Web]->title());
    else
        platform::openUrl(QUrl::fromUserInput(m_address->text()));
}

void LinkerSetting::fileBrowse()
{
    const QString path =
        platform::askOpenPath(this, uiText(588, "Open File"), QDir::homePath(), QString());
    // An empty path means that no file was chosen; the earlier path and m_browsed then stay as
    // they were.
    if (path.isEmpty())
        return;
    m_path->setText(path);
    // Set even if the same file is picked again, so that editLinker() stores the path as the
    // teacher's own.
    m_browsed = true;
}
