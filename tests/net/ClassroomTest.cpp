/*
 * Plays the host of a classroom over UDP and checks what the board, as a student, shows and sends
 * back. SetUp() walks through discovery, announcement and joining, so each test starts as a joined
 * student without the floor. Tests then send hand-built datagrams and look at the lesson, or read
 * the host's socket to see what the board sent. Because datagrams are handled some time after they
 * are sent, a test waits for a visible effect, or calls settle() before it checks that nothing
 * happened.
 */
#include "TestNetwork.h"

#include "foundation/Ids.h"
#include "pages/PageRecord.h"
#include "support/BoardFixture.h"
#include "support/Strokes.h"
#include "support/Wait.h"
#include "views/remote/Classroom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

using testing::SizeIs;

namespace {

enum { Discover, Join, Leave, MaySpeak, MayNotSpeak, Announce = 6, BoardData };
enum { Whole = 1, First, Middle, Last };
enum { Object = 1, Page };
enum { New = 1, Update };
constexpr auto kGroup = "239.7.7.7";

/// An id that this board has never met.
int foreignId()
{
    // Kept between calls, so no id is given out twice in one run.
    static int id = 0;
    while (isRegisteredId(++id)) {
    }
    return id;
}

QByteArray strokeRecord(int id, double y = 100)
{
    // The id starts at byte 55 of a stroke's record. Its 4 bytes are overwritten in place, which
    // leaves the record's length as it was.
    constexpr int kIdOffset = 4 + 4 + 32 + 11 + 4;
    return recordOf(*strokeThrough({{100, y}, {300, y}})).replace(kIdOffset, 4, fields(id));
}

QByteArray pageRecord(int id, const QColor& color, const QImage& picture = {})
{
    return fields(20160726, color, picture, id, 0, 0, 0, 0);
}

QByteArray boardData(int type, int kind, int id, const QByteArray& record)
{
    return fields(int(BoardData), int(Whole), type, kind, 0, id, record);
}

/// The test plays the host.
class ClassroomTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        classroom.joinClassroom();
        ASSERT_EQ(nextDatagram(*host).data(), fields(int(Discover)));
        // This announcement has no usable group address and must not be listed. It goes out before
        // the good one, so the count below is taken when both have had their turn.
        send(fields(int(Announce), QString("Class 2"), QString("not a group")));
        send(fields(int(Announce), QString("三年级"), QString(kGroup)));
        const QString entry = "三年级 (" + network.peerAddress(0).toString() + ")";
        ASSERT_TRUE(waitFor([&] { return classrooms().currentText() == entry; }));
        ASSERT_EQ(classrooms().count(), 1);

        classrooms().window()->findChild<QLineEdit*>()->setText("Mei");
        classrooms().window()->findChild<QPushButton*>()->click();
        ASSERT_EQ(nextDatagram(*host).data(), fields(int(Join), QString("Mei")));
    }

    QComboBox& classrooms() { return *view.findChild<QDialog*>()->findChild<QComboBox*>(); }

    void send(const QByteArray& datagram, QUdpSocket* from = nullptr)
    {
        (from ? from : host.get())->writeDatagram(datagram, network.boardAddress(), 24363);
        // Gives the board a chance to handle the datagram at once, but doesn't guarantee it.
        QCoreApplication::processEvents();
    }

    void sendToClass(const QByteArray& datagram)
    {
        // The multicast group is used only inside the test's own network. Elsewhere the datagram
        // goes straight to the board.
        host->writeDatagram(datagram,
                            network.hasNamespaces() ? QHostAddress(kGroup) : network.boardAddress(),
                            24363);
    }

    /// Returns once the board has handled all that was sent before.
    void settle()
    {
        // A name that no earlier call has used, so an old entry can't end the wait. The " (" in
        // the search keeps name 1 from matching an entry for 12. The announcement is repeated
        // because a datagram may get lost.
        const QString name = QString::number(foreignId());
        ASSERT_TRUE(waitFor([&] {
            send(fields(int(Announce), name, QString(kGroup)));
            return classrooms().findText(name + " (", Qt::MatchStartsWith) >= 0;
        }));
    }

    void decide(int message, const QString& notice)
    {
        dialogs.expectMessage();
        send(fields(message));
        ASSERT_TRUE(waitFor([&] { return dialogs.isDone(); }));
        EXPECT_EQ(dialogs.messages().last(), notice);
    }

    QByteArray currentPageRecord()
    {
        QByteArray bytes;
        RecordWriter out(&bytes);
        saveForTransfer(out, page());
        return bytes;
    }

    TestNetwork& network = TestNetwork::get();
    // Must stay above host and classroom, which are both initialised from it.
    const QHostAddress discovery =
        network.hasNamespaces() ? QHostAddress("238.255.255.255") : network.peerAddress(0);
    std::unique_ptr<QUdpSocket> host = network.peerSocket(0, 45455, discovery);
    Classroom classroom{lesson(), &view, discovery};
};

TEST_F(ClassroomTest, StudentReceivesPagesAndObjects)
{
    QImage picture(160, 160, QImage::Format_RGB32);
    QRandomGenerator random(1);
    // Random pixels hardly compress, so the record stays too big for one datagram. The fixed seed
    // gives the same picture in each run.
    std::generate_n(reinterpret_cast<QRgb*>(picture.bits()), 160 * 160,
                    [&] { return random() | 0xff000000; });
    const int pageId = foreignId();
    const QByteArray record = pageRecord(pageId, Qt::red, picture);
    ASSERT_GT(record.size(), 49152);
    // The first fragment carries the size of the whole record, the last one the offset of its own
    // data, here 49112.
    sendToClass(fields(int(BoardData), int(First), int(Page), int(New), record.size(), pageId,
                       record.left(49112)));
    sendToClass(
        fields(int(BoardData), int(Last), int(Page), int(New), 49112, pageId, record.mid(49112)));
    ASSERT_TRUE(waitFor([&] { return page().pageId() == pageId; }));
    EXPECT_EQ(lesson().pageCount(), 2);

    const int id = foreignId();
    // The same new object sent twice must appear once. The update then moves the stroke from y =
    // 100 to y = 400, which the check for a top below 300 can tell apart.
    sendToClass(boardData(Object, New, id, strokeRecord(id)));
    sendToClass(boardData(Object, New, id, strokeRecord(id)));
    sendToClass(boardData(Object, Update, id, strokeRecord(id, 400)));
    ASSERT_TRUE(waitFor(
        [&] { return page().findObject(id) && page().findObject(id)->rect().top() > 300; }));
    EXPECT_THAT(page().objects(), SizeIs(1));

    // Moves away from the received page, so that its update also has to bring it back into view.
    command(ActionId::FirstPage);
    sendToClass(boardData(Page, Update, pageId, pageRecord(pageId, Qt::blue)));
    ASSERT_TRUE(waitFor([&] { return page().background().backgroundColor() == Qt::blue; }));
    EXPECT_EQ(lesson().currentIndex(), 1);
    EXPECT_EQ(lesson().pageCount(), 2);

    // Leave is the next thing the host reads after Join, so the board sent nothing of its own
    // while it didn't have the floor.
    classroom.leaveClassroom();
    EXPECT_EQ(nextDatagram(*host).data(), fields(int(Leave)));
}

TEST_F(ClassroomTest, WithTheFloorItSendsItsOwnAndNothingBack)
{
    // Drawn before the floor is given, so the host must never hear of this stroke.
    draw();
    decide(MaySpeak, "You can speak now.");
    const int received = foreignId();
    // With the floor, the board still adds what the host sends, but must not send it out again.
    // The next datagram read below is therefore the board's own stroke.
    send(boardData(Object, New, received, strokeRecord(received)));
    settle();

    draw({100, 500}, {500, 500});
    const BaseObject& stroke = *page().objects().last();
    const QByteArray added = boardData(Object, New, stroke.objectId(), recordOf(stroke));
    EXPECT_EQ(nextDatagram(*host).data(), added);
    command(ActionId::Undo);
    // Undo goes out as an update of the whole page, not as a message about the one stroke.
    const QByteArray updated = boardData(Page, Update, page().pageId(), currentPageRecord());
    EXPECT_EQ(nextDatagram(*host).data(), updated);

    // Now the board's own datagrams come back to it. Applying them would replace the page scene or
    // add the undone stroke again. The two objects left are the first stroke and the received one.
    const PageScene* own = &page();
    send(added);
    send(updated);
    settle();
    EXPECT_EQ(&page(), own);
    EXPECT_THAT(page().objects(), SizeIs(2));

    decide(MayNotSpeak, "You can't speak now.");
    draw();
    decide(MaySpeak, "You can speak now.");
    command(ActionId::NewWhitePage);
    EXPECT_EQ(nextDatagram(*host).data(),
              boardData(Page, New, page().pageId(), currentPageRecord()));

    decide(Leave, "The class was over.");
    draw();
    classroom.leaveClassroom();
    // Time for anything wrongly sent to arrive. Once the host has ended the class, neither a
    // stroke nor a Leave may go out.
    QTest::qWait(400);
    EXPECT_FALSE(host->hasPendingDatagrams());
}

TEST_F(ClassroomTest, PageIsReplacedUnderThePenButNotUnderADialog)
{
    const int id = page().pageId();
    // Leaves the button pressed, so the page is replaced in the middle of a stroke.
    holdAndMove(view, pointsAlong({100, 100}, {500, 100}));
    send(boardData(Page, Update, id, pageRecord(id, Qt::red)));
    settle();
    // Deferred deletions wait for the event loop they were posted from, so they are forced here.
    // The move and release below then come after the old page is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sendMouse(view, QEvent::MouseMove, {600, 100});
    sendMouse(view, QEvent::MouseButtonRelease, {600, 100});
    EXPECT_EQ(page().background().backgroundColor(), Qt::red);

    // Runs while the message box is open. The update has arrived by the end of settle(), yet must
    // wait until the box is closed, as the last line of the test checks.
    dialogs.expect<QMessageBox>([&](QMessageBox& box) {
        send(boardData(Page, Update, id, pageRecord(id, Qt::blue)));
        settle();
        EXPECT_EQ(page().background().backgroundColor(), Qt::red);
        box.accept();
    });
    send(fields(int(MayNotSpeak)));
    EXPECT_TRUE(waitFor([&] { return page().background().backgroundColor() == Qt::blue; }));
}

TEST_F(ClassroomTest, StrangersAndBadDatagramsLeaveTheLessonAlone)
{
    draw();
    const QByteArray before = currentPageRecord();
    const int id = foreignId();
    const int ownId = page().objects().first()->objectId();
    const QByteArray newPage = pageRecord(id, Qt::red);

    const auto stranger = network.peerSocket(1);
    for (const QByteArray& datagram :
         {boardData(Page, Update, id, newPage), fields(int(MaySpeak)), fields(int(Leave))})
        send(datagram, stranger.get());
    for (const QByteArray& datagram : spoilt(boardData(Page, Update, id, newPage)))
        send(datagram);
    // These name a stroke that does exist, so only the damage in the record can keep them from
    // changing it.
    for (const QByteArray& record : spoilt(strokeRecord(ownId)))
        send(boardData(Object, Update, ownId, record));
    send(boardData(Page, New, id, newPage.chopped(1)));
    send(boardData(Page, Update, id, newPage.chopped(5)));
    // Kind 3 is neither New nor Update.
    send(boardData(Page, 3, id, newPage));
    // Announces a total of 2147483647 bytes, far more than it brings.
    send(fields(int(BoardData), int(First), int(Page), int(New), 0x7fffffff, id, newPage));
    settle();
    EXPECT_EQ(currentPageRecord(), before);
    EXPECT_EQ(lesson().pageCount(), 1);

    send(boardData(Page, New, id, newPage)); // the damaged copies haven't used its id up
    EXPECT_TRUE(waitFor([&] { return page().pageId() == id; }));
}

} // namespace
