/*
 * Lets the user browse files: a combo box of root folders, a tree of the folders below the chosen
 * root, and a list of the files in the current folder. Each combo entry carries its path as item
 * data, which showRoot gives to the tree. A change of the tree's current folder refills the list
 * through listFiles, and a double click on a file either asks for a lecture or opens the file with
 * the shell.
 */
#include "shell/dock/ResourcesLib.h"

#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "foundation/Icons.h"
#include "foundation/UiText.h"
#include "foundation/records/StoredPicture.h"
#include "foundation/widgets/ListWidgetEx.h"
#include "platform/FileDialogs.h"
#include "shell/dock/IconButton.h"
#include "views/menus/LinkOpener.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileSystemModel>
#include <QImageReader>
#include <QSplitter>
#include <QTreeView>

#include <optional>

namespace {
constexpr QSize kIconSize(64, 64);
// Leaves 84 - 64 = 20 pixels of height beside the icon's own, for the file name.
constexpr QSize kGridSize(96, 84);
constexpr int kSmallestViewHeight = 100;

// Falls back to the file's ordinary icon when it is no image, has a size that isn't allowed, or
// can't be read. The size is checked before the picture is decoded, so an oversized one costs
// little.
QIcon previewOf(const QString& path)
{
    if (!isImageFile(path))
        return fileIcon(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!StoredPicture::isAllowedSize(reader.size()))
        return fileIcon(path);
    // Set before reading, so the picture arrives already small: 4000 by 3000 becomes 64 by 48. The
    // icon box is square, so a photo that is turned on reading still fits.
    reader.setScaledSize(reader.size().scaled(kIconSize, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    return picture.isNull() ? fileIcon(path) : QIcon(QPixmap::fromImage(picture));
}

/// Reads its picture only when it comes into sight, since a folder may hold hundreds of photos.
class FileItem : public QListWidgetItem
{
public:
    explicit FileItem(const QFileInfo& file) : QListWidgetItem(file.fileName())
    {
        setData(Qt::UserRole, file.filePath());
        setToolTip(file.fileName().toHtmlEscaped());
        // With a fixed size hint the view can lay out the items without asking for their icons,
        // which would read every picture at once.
        setSizeHint(kGridSize);
    }

    // The view asks for the decoration when it draws the item; the first request makes the icon
    // and later ones reuse it. The inner call asks for another role, so it ends in the base class.
    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        if (!m_icon)
            m_icon = previewOf(data(Qt::UserRole).toString());
        return *m_icon;
    }

private:
    // Mutable because data() is const. Empty means not asked for yet; a failed preview is kept as
    // well, as the ordinary icon.
    mutable std::optional<QIcon> m_icon;
};
} // namespace

ResourcesLib::ResourcesLib(QWidget* parent)
    : QWidget(parent), m_rootCombo(new QComboBox), m_addButton(new IconButton(":/UI/Icon/add.png")),
      m_deleteButton(new IconButton(":/UI/Icon/delete.png")),
      m_dirModel(new QFileSystemModel(this)), m_tree(new QTreeView), m_fileList(new ListWidgetEx)
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_rootCombo);
    row->addWidget(m_addButton);
    row->addWidget(m_deleteButton);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_fileList);
    // Gives the extra height to the file list, which is at index 1.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(splitter);

    // activated comes only from the user's choice, so setCurrentIndex in showRoot doesn't call
    // showRoot again.
    connect(m_rootCombo, qOverload<int>(&QComboBox::activated), this, &ResourcesLib::showRoot);
    connect(m_addButton, &QPushButton::clicked, this, &ResourcesLib::addDir);
    connect(m_deleteButton, &QPushButton::clicked, this, &ResourcesLib::deleteDir);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &ResourcesLib::itemDoubleClicked);

    // The order matters: showRoot(0) needs the first combo entry, and a tree that already has its
    // model.
    addBuiltInRoots();
    setUpViews();
    showRoot(0);
    retranslate();
}

void ResourcesLib::retranslate()
{
    m_addButton->setToolTip(uiText(604, "Add"));
    m_deleteButton->setToolTip(uiText(605, "Delete"));
}

void ResourcesLib::addBuiltInRoots()
{
    const QString library =
        appDir() + (currentLanguage() == "简体中文" ? "/Resourse/Chinese" : "/Resourse/English");
    m_rootCombo->addItem(uiText(553, "Image"), library + "/Images");
    m_rootCombo->addItem(uiText(560, "Media File"), library + "/Media");
    m_rootCombo->addItem(uiText(561, "Tool"), library + "/Tools");
    m_rootCombo->addItem(uiText(562, "My Docment"), QDir::homePath());
    m_rootCombo->addItem(uiText(563, "My Computer"), QString());
}

void ResourcesLib::setUpViews()
{
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_tree->setModel(m_dirModel);
    // A tap on a folder shows its files: a double tap would fold it up or open it as well.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& folder) { listFiles(m_dirModel->filePath(folder)); });
    m_tree->setHeaderHidden(true);
    m_tree->setAnimated(true);
    m_tree->setMinimumHeight(kSmallestViewHeight);
    // Leaves only the name column, number 0.
    for (int column = 1; column < m_dirModel->columnCount(); ++column)
        m_tree->hideColumn(column);

    m_fileList->setMinimumHeight(kSmallestViewHeight);
    m_fileList->setViewMode(QListView::IconMode);
    // Items keep their places in the list, yet can still be dragged out of it.
    m_fileList->setMovement(QListView::Static);
    m_fileList->setResizeMode(QListView::Adjust);
    m_fileList->setDragDropMode(QListView::DragOnly);
    m_fileList->setIconSize(kIconSize);
    m_fileList->setGridSize(kGridSize);
}

void ResourcesLib::showRoot(int index)
{
    m_rootCombo->setCurrentIndex(index);
    const QString path = m_rootCombo->itemData(index).toString();
    m_dirModel->setRootPath(path);
    m_tree->setRootIndex(m_dirModel->index(path));
}

// Lists files only, since folders belong to the tree. clear() deletes the old items together with
// their icons, so coming back to a folder reads its pictures again.
void ResourcesLib::listFiles(const QString& folder)
{
    m_fileList->clear();
    for (const QFileInfo& file :
         QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The suffix includes its dot and is compared in lower case, so "a.WMF" is left out too.
        if (suffixOf(file.fileName()).toLower() != ".wmf")
            m_fileList->addItem(new FileItem(file));
    }
}

// A file that has disappeared since it was listed goes to the shell, even if it was a
// presentation.
void ResourcesLib::itemDoubleClicked(const QListWidgetItem* item)
{
    const QString path = item->data(Qt::UserRole).toString();
    if (QFileInfo::exists(path) && isPresentationPath(path, Qt::CaseSensitive))
        emit lectureWanted(path);
    else
        openWithShell(path);
}

// An empty answer changes nothing. A new root goes to the end and is shown at once: after five
// entries it gets index 5.
void ResourcesLib::addDir()
{
    const QString folder = platform::askFolder(this);
    if (folder.isEmpty())
        return;
    m_rootCombo->addItem(fileNameOf(folder), folder);
    showRoot(m_rootCombo->count() - 1);
}

// Removes the entry only, and leaves the folder on disk alone. The combo box picks a new current
// entry itself, and showRoot makes the tree follow; after the last entry there is none to show, so
// the list is emptied.
void ResourcesLib::deleteDir()
{
    m_rootCombo->removeItem(m_rootCombo->currentIndex());
    if (m_rootCombo->count() == 0)
        m_fileList->clear();
    else
        showRoot(m_rootCombo->currentIndex());
}
