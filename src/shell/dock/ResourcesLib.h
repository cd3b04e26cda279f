#pragma once

#include <QWidget>

class ListWidgetEx;
class QComboBox;
class QFileSystemModel;
class QListWidgetItem;
class QPushButton;
class QTreeView;

/// Browses teaching material on the disk. A file is dragged onto the board, or opened by a double
/// click.
class ResourcesLib : public QWidget
{
    Q_OBJECT

public:
    explicit ResourcesLib(QWidget* parent = nullptr);

    void retranslate();

signals:
    void lectureWanted(const QString& path);

private:
    void addBuiltInRoots();
    void setUpViews();
    void showRoot(int index);
    void listFiles(const QString& folder);
    void itemDoubleClicked(const QListWidgetItem* item);
    void addDir();
    void deleteDir();

    QComboBox* m_rootCombo; ///< each entry's data is its path
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
    QFileSystemModel* m_dirModel;
    QTreeView* m_tree;
    ListWidgetEx* m_fileList;
};
