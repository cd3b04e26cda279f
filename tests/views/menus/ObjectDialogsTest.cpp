/*
 * Checks the dialogs for links and animations, and what happens when a link is followed. A
 * dialog's answers are laid down first, and the command that opens it comes after. Links are
 * followed by sending the page's own signal, and whatever would go to the desktop lands in a list
 * instead, which shows both what was opened and what was held back.
 */
#include "../editing/EditingFixture.h"
#include "views/lesson/LessonDocument.h"
#include "views/menus/AnimateConfig.h"
#include "views/menus/AnimationBar.h"
#include "views/menus/LinkerSetting.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {
/// Stands in for the desktop's programs.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        // Qt calls the handler by its name, so take has to stay invokable. URLs of other schemes
        // would still go to the real desktop.
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "take");
    }

    ~UrlCatcher() override
    {
        // The handlers are registered for the whole process, so they must not outlive this object.
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void take(const QUrl& url) { opened << url.toString(); }

    QStringList opened;

private:
    static constexpr const char* kSchemes[] = {"file", "http"};
};

class ObjectDialogsTest : public EditingFixture
{
protected:
    // The link is set as one that came from a record, not as one picked in the dialog; whether a
    // file is embedded depends on this.
    BaseObject* selectedWithLink(LinkerType type, const QString& linker)
    {
        BaseObject* object = addStroke({100, 100}, {300, 200});
        object->setLinkerType(type);
        object->setLinker(linker, FileOrigin::Record);
        select({object});
        return object;
    }

    // Only lays down the answer; a command must follow to open the dialog. Without an argument the
    // dialog is accepted as it stands. The work is copied because it runs after this method has
    // returned.
    void editLinker(const std::function<void(LinkerSetting&)>& work = [](LinkerSetting&) {})
    {
        dialogs.expect<LinkerSetting>([work](LinkerSetting& dialog) {
            work(dialog);
            dialog.accept();
        });
    }

    void follow(LinkerType type, const QString& linker)
    {
        emit page().openLinker(type, linker);
        // The answer to the signal can wait in the event queue, so it is delivered here before the
        // test looks at the result.
        QCoreApplication::sendPostedEvents();
    }

    QString file(const QString& name, const QByteArray& bytes = "notes")
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // The file is closed and its bytes written out when the local QFile goes, before the
        // caller uses the path.
        return file.fileName();
    }

    UrlCatcher desktop;
};
} // namespace

TEST_F(ObjectDialogsTest, PageLinkStaysWhenNoThumbnailIsClickedAndGoesWithItsGroup)
{
    const QString target = QString::number(page().pageId());
    command(ActionId::NewWhitePage);
    const BaseObject* object = selectedWithLink(LinkerType::Page, target);
    editLinker();
    command(ActionId::EditLinker);
    EXPECT_EQ(object->linker(), target);

    editLinker([](LinkerSetting& dialog) {
        // Space unticks the group that holds the page link, and that removes both the type and the
        // target.
        QTest::keyClick(dialog.findChildren<QGroupBox*>().last(), Qt::Key_Space);
    });
    command(ActionId::EditLinker);
    EXPECT_EQ(object->linkerType(), LinkerType::None);
    EXPECT_EQ(object->linker(), "");
    EXPECT_NE(objectFrom(recordOf(*object)), nullptr);

    follow(LinkerType::Page, "nonsense");
    // A target that is no page id leaves the lesson where it is, on the second page.
    EXPECT_EQ(lesson().currentIndex(), 1);
    follow(LinkerType::Page, target);
    EXPECT_EQ(lesson().currentIndex(), 0);
}

TEST_F(ObjectDialogsTest, FileIsEmbeddedOnlyOnceTheTeacherHasPickedIt)
{
    const QString path = file("marks.txt", "private marks");
    const BaseObject* object = selectedWithLink(LinkerType::File, path);
    // Saving first clears the unsaved edits, so the check below shows that accepting the dialog
    // counts as an edit, even though the file's bytes stay out of the record.
    view.document().saveTo(folder.filePath("a.iwb"));
    editLinker();
    command(ActionId::EditLinker);
    EXPECT_FALSE(recordOf(*object).contains("private marks"));
    EXPECT_TRUE(view.document().hasUnsavedEdits());

    editLinker([](LinkerSetting& dialog) {
        dialog.findChildren<QGroupBox*>()[1]->findChild<QPushButton*>()->click();
    });
    // The button clicked inside the link dialog asks for a file, so this answer must be ready
    // before the command as well.
    dialogs.expectFile(path);
    command(ActionId::EditLinker);
    EXPECT_TRUE(recordOf(*object).contains("private marks"));
}

TEST_F(ObjectDialogsTest, LinksOpenDocumentsAndLecturesButNoPrograms)
{
    QSignalSpy lectures(&view, &GraphicsView::lectureWanted);
    follow(LinkerType::File, file("talk.PPTX"));
    // A lecture that does not exist is not asked for, so the number of signals stays at 1.
    follow(LinkerType::File, folder.filePath("missing.ppt"));
    EXPECT_EQ(lectures.size(), 1);

    // Only the last suffix counts: this is a text for the desktop and not a lecture.
    const QString notes = file("talk.ppt.txt");
    follow(LinkerType::File, notes);
    follow(LinkerType::Web, "www.example.org");

    const QString launcher = file("a.desktop", "[Desktop Entry]\nExec=true\n");
    // Name and content both matter: b.txt is refused for its #! line, c.exe for its suffix
    // although it holds plain text.
    for (const QString& program :
         {launcher, file("b.txt", "#!/bin/sh\ntrue\n"), file("c.exe"), QString("/bin/true")}) {
        dialogs.expectMessage();
        follow(LinkerType::File, program);
    }
    dialogs.expectMessage();
    // A web link must not be a way round the check on files.
    follow(LinkerType::Web, "file://" + launcher);
    EXPECT_THAT(desktop.opened, ElementsAre("file://" + notes, "http://www.example.org"));
}

TEST_F(ObjectDialogsTest, AnimationNeedsAKindAndItsButtonStaysWithItsPage)
{
    auto* bar = view.findChild<AnimationBar*>();
    select({addStroke({100, 100}, {300, 200})});
    // Kind 0 means no animation, so the bar stays hidden; kind 3 brings it up.
    for (const int kind : {0, 3}) {
        dialogs.expect<AnimateConfig>([kind](AnimateConfig& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentIndex(kind);
            dialog.accept();
        });
        command(ActionId::EditAnimation);
        EXPECT_EQ(bar->isVisible(), kind != 0);
    }

    command(ActionId::NewWhitePage);
    EXPECT_FALSE(bar->isVisible());
    command(ActionId::PreviousPage);
    EXPECT_TRUE(bar->isVisible());
    // Playing hides the bar, though the page is still the same.
    bar->findAction(ActionId::PlayAnimation)->trigger();
    EXPECT_FALSE(bar->isVisible());
}

#include "ObjectDialogsTest.moc"
