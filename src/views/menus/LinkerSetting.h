#pragma once

#include "elements/Linker.h"
#include "foundation/widgets/BaseDialog.h"

#include <QMap>

class Lesson;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class ThumbnailList;

/// Asks where an object's link leads (a web address, a file or a page) and what opens it.
class LinkerSetting : public BaseDialog
{
    Q_OBJECT

public:
    LinkerSetting(Lesson& lesson, QWidget* parent);

    void setLinker(LinkerType linkerType, const QString& linker, LinkerTrigger trigger);

    LinkerType linkerType() const;
    QString linker() const;
    LinkerTrigger triggerType() const;
    /// Whether linker() is a file that the teacher has browsed to in this dialog.
    bool hasPickedFile() const { return m_browsed && linkerType() == LinkerType::File; }

private:
    void addGroup(LinkerType type, const QString& title, const QList<QWidget*>& row);
    void choose(LinkerType type);
    void webLinkerTest();
    void fileBrowse();

    Lesson& m_lesson;
    QMap<LinkerType, QGroupBox*> m_groups;
    QLineEdit* m_address;
    QLineEdit* m_path;
    ThumbnailList* m_pages;
    QRadioButton* m_iconTrigger;
    QRadioButton* m_doubleClickTrigger;
    QString m_pageLink; ///< stands until a thumbnail is chosen
    bool m_browsed = false;
};
