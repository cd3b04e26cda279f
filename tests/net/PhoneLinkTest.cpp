/*
 * Plays a phone that talks to the board over UDP and checks admission, screen frames, pointer
 * strokes, photos, video and page turns. A phone gets in only while the server admits new ones, so
 * most tests call connectPhone() first, which opens that door just long enough. Messages go out
 * through send(), and nextFrame() puts the board's JPEG fragments back together. Tests wait for a
 * visible effect, or call settle() before they check that nothing has changed.
 */
#include "TestNetwork.h"

#include "net/phone/LanAddress.h"
#include "net/phone/QRCodeDlg.h"
#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Wait.h"
#include "views/remote/PhoneRemote.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

enum { Connect = 1, Stop, Pointer, Video, Photo, DesktopFrame, NextPage, LastPage };
enum { Whole = 1, First, Middle, Last };
enum { Press = 1, Release, Move };

QByteArray encoded(const QImage& picture, const char* format)
{
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // The seed is fixed, so two calls with the same size give the same picture.
    QRandomGenerator random(1);
    std::generate_n(reinterpret_cast<QRgb*>(picture.bits()), width * height,
                    [&] { return random() | 0xff000000; });
    return picture;
}

class PhoneLinkTest : public BoardFixture
{
protected:
    void send(const QByteArray& datagram, QUdpSocket* from = nullptr)
    {
        (from ? from : phone.get())
            ->writeDatagram(datagram, network.boardAddress(), remote.server().port());
        QCoreApplication::processEvents();
    }

    QByteArray connectMessage(int width = 960, int height = 540) const
    {
        // Tells the board which port to send to and the size that its frames should have.
        return fields(int(Connect), int(phone->localPort()), width, height);
    }

    void connectPhone()
    {
        remote.server().setAdmitting(true);
        send(connectMessage());
        // The first datagram from the board shows that the phone is in. Only then may the door be
        // closed, or the request could be handled too late.
        ASSERT_TRUE(nextDatagram(*phone).isValid());
        remote.server().setAdmitting(false);
    }

    /// Returns once the board has handled all that was sent before.
    void settle()
    {
        bool reached = false;
        // Ends the connection when this function returns, as the lambda refers to a local
        // variable.
        QObject marker;
        QObject::connect(&remote.server(), &MobileServer::nextPage, &marker,
                         [&] { reached = true; });
        ASSERT_TRUE(waitFor([&] {
            // Repeated because a datagram may get lost. It really asks for the next page, so where
            // the lesson has one, settling also turns to it.
            send(fields(int(NextPage)));
            return reached;
        }));
    }

    /// The next frame that arrives whole.
    QImage nextFrame()
    {
        QByteArray jpeg;
        // No data has size -1, so fragments left over from a frame whose start was missed never
        // count as complete. If a fragment gets lost, the size doesn't match either, and the next
        // first fragment starts afresh.
        int total = -1;
        for (QByteArray datagram; !(datagram = nextDatagram(*phone).data()).isEmpty();) {
            int type, part, value, boardPort;
            QByteArray data;
            QDataStream(datagram) >> type >> part >> value >> boardPort >> data;
            EXPECT_TRUE(type == DesktopFrame && boardPort == remote.server().port());
            // A first fragment carries the size of the whole JPEG in value, while a whole one is
            // complete by itself.
            if (part == Whole || part == First)
                total = part == Whole ? data.size() : value;
            jpeg = part == Whole || part == First ? data : jpeg + data;
            if (jpeg.size() == total)
                return QImage::fromData(jpeg, "JPG");
        }
        return {};
    }

    TestNetwork& network = TestNetwork::get();
    PhoneRemote remote{lesson(), &view};
    std::unique_ptr<QUdpSocket> phone = network.peerSocket(0);
};

TEST_F(PhoneLinkTest, CodeOnScreenIsReadUnderEverySkin)
{
    // The first free port from 17878 on. Only in the test's own network is it known which one
    // that is: elsewhere other programs may take and free ports meanwhile.
    const MobileServer second;
    if (network.hasNamespaces()) {
        EXPECT_EQ(remote.server().port(), 17878);
        EXPECT_EQ(second.port(), 17879);
    } else {
        EXPECT_GE(second.port(), 17878);
        EXPECT_NE(second.port(), remote.server().port());
    }

    const QStringList skins = QDir(":/UI").entryList({"*.qss"});
    ASSERT_THAT(skins, SizeIs(5));
    const QHostAddress address =
        network.hasNamespaces() ? network.boardAddress() : findLanAddress();
    for (const QString& skin : skins) {
        // Set before the dialog is made, and for the whole application, which is why it is cleared
        // after the loop.
        qApp->setStyleSheet(contentsOf(":/UI/" + skin));
        if (address.isNull())
            dialogs.expectMessage();
        QRCodeDlg dialog(remote.server(), &view);
        dialog.show();
        const QString expected =
            address.isNull() ? ""
                             : QString("%1,%2").arg(address.toString()).arg(remote.server().port());
        // A new screenshot is taken on each try, as the dialog may not be fully painted at first.
        // waitForFinished() fails if the reader can't be started, so a missing reader doesn't pass
        // for an empty code.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30'000) && waitFor([&] {
                        screenshot().save(folder.filePath("screen.bmp"));
                        QProcess reader;
                        reader.start("zbarimg", {"--raw", "--quiet", "--nodbus",
                                                 folder.filePath("screen.bmp")});
                        return reader.waitForFinished()
                               && reader.readAllStandardOutput().trimmed() == expected;
                    }))
            << qPrintable(skin);
    }
    qApp->setStyleSheet({});
}

TEST_F(PhoneLinkTest, NewPhoneGetsInOnlyWhileTheCodeIsShown)
{
    const auto stranger = network.peerSocket(1);
    const QByteArray strangerConnects = fields(int(Connect), int(stranger->localPort()), 960, 540);
    if (findLanAddress().isNull())
        dialogs.expectMessage();
    QRCodeDlg dialog(remote.server(), &view);
    dialog.show();
    // Even while the code is shown, a width of 0 or a height of 2'000'000 must be refused. The
    // stranger's empty socket at the end of the test proves it.
    send(fields(int(Connect), int(stranger->localPort()), 0, 540), stranger.get());
    send(fields(int(Connect), int(stranger->localPort()), 960, 2'000'000), stranger.get());
    send(connectMessage());
    settle();
    dialog.close();

    // The dialog is closed by now, so this well-formed request comes too late, and the photo after
    // it must not reach the page.
    send(strangerConnects, stranger.get());
    send(fields(int(Photo), int(Whole), 0, encoded(noise(8, 8), "png")), stranger.get());
    send(fields(int(Stop)));
    send(connectMessage(320, 200)); // admitted for the run
    // Frames in the earlier size of 960 by 540 may still be queued, so they are read until one in
    // the new size comes.
    EXPECT_TRUE(waitFor([&] { return nextFrame().size() == QSize(320, 200); }));
    EXPECT_FALSE(stranger->hasPendingDatagrams());
    EXPECT_THAT(page().objects(), IsEmpty());
}

TEST_F(PhoneLinkTest, PhoneSeesTheScreenUntilTheBoardCloses)
{
    QImage picture = noise(1920, 1080); // too much for one datagram
    QPainter(&picture).fillRect(0, 0, 400, 400, Qt::red);
    page().background().setBackgroundImage(picture);
    connectPhone();
    EXPECT_TRUE(waitFor([&] {
        // The frame has half the screen's size, so the red square reaches to about 200 and (100,
        // 100) lies well inside it. The tolerance allows for JPEG losses.
        const QImage frame = nextFrame();
        return frame.size() == QSize(960, 540)
               && colorsMatch(frame.pixelColor(100, 100), Qt::red, 8);
    }));

    settle();
    // Clears out old frames before the board closes. More may still come, so the wait below reads
    // on until it meets Stop.
    while (phone->hasPendingDatagrams())
        phone->receiveDatagram();
    remote.server().notifyClose();
    EXPECT_TRUE(waitFor([&] { return nextDatagram(*phone).data() == fields(int(Stop)); }));
}

TEST_F(PhoneLinkTest, PointerDrawsAndIsLetGoWhenThePhoneStops)
{
    connectPhone();
    for (int y : {100, 200}) {
        // Only the first line begins with a Press and ends with a Release. The second begins with
        // a Move and is ended by Stop, yet must become a stroke of its own.
        for (int x = 100; x <= 400; x += 20)
            send(fields(int(Pointer), y == 100 && x == 100 ? int(Press) : int(Move), x, y));
        send(y == 100 ? fields(int(Pointer), int(Release), 400, y) : fields(int(Stop)));
    }
    ASSERT_TRUE(waitFor([&] { return page().objects().size() == 2; }));
    // Phone positions are doubled on the page: the point (250, 100) on the first line becomes
    // (500, 200), and (250, 200) on the second becomes (500, 400).
    EXPECT_TRUE(page().objects().at(0)->sceneRect().contains(QPointF(500, 200)));
    EXPECT_TRUE(page().objects().at(1)->sceneRect().contains(QPointF(500, 400)));

    // A phone that has stopped still turns pages, and nothing else.
    send(fields(int(Photo), int(Whole), 0, encoded(noise(8, 8), "png")));
    // The new page becomes the current one at index 1, so the messages below go back to 0 and
    // forward to 1 again.
    lesson().newWhitePage();
    send(fields(int(LastPage)));
    ASSERT_TRUE(waitFor([&] { return lesson().currentIndex() == 0; }));
    send(fields(int(NextPage)));
    ASSERT_TRUE(waitFor([&] { return lesson().currentIndex() == 1; }));
    EXPECT_THAT(page().objects(), IsEmpty());
}

TEST_F(PhoneLinkTest, PhotoBecomesAPictureAndVideoTheBackground)
{
    connectPhone();
    const QImage photo = noise(200, 200);
    const QByteArray png = encoded(photo, "png");
    // More than two fragments of 49112 bytes, so that the middle kind is needed too.
    ASSERT_GT(png.size(), 100'000);
    send(fields(int(Photo), int(First), png.size(), png.left(49112)));
    // Middle and last fragments carry their offset: 49112, then 2 * 49112 = 98224.
    send(fields(int(Photo), int(Middle), 49112, png.mid(49112, 49112)));
    send(fields(int(Photo), int(Last), 98224, png.mid(98224)));
    ASSERT_TRUE(waitFor([&] { return page().objects().size() == 1; }));
    // PNG keeps each pixel, so the picture can be compared in its own size at the page's top left
    // corner.
    EXPECT_TRUE(imagesMatch(rendered(page()).copy(photo.rect()), photo));

    // Two colours in turn, to see that a later frame replaces the one before. The sampled point
    // lies far outside 64 by 48, so the frame has to be enlarged to reach it.
    for (const QColor color : {Qt::red, Qt::blue}) {
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(color);
        send(fields(int(Video), int(Whole), 0, encoded(frame, "jpg")));
        EXPECT_TRUE(
            waitFor([&] { return colorsMatch(rendered(page()).pixelColor(900, 500), color, 8); }));
    }
}

TEST_F(PhoneLinkTest, BadDatagramsLeaveTheLessonAlone)
{
    page().background().setBackgroundImage(noise(64, 48));
    const QImage before = rendered(page());
    // The phone is let in first, so what follows can be refused only for its content.
    connectPhone();
    const QByteArray png = encoded(noise(8, 8), "png");
    for (int type : {Photo, Video}) {
        for (const QByteArray& datagram : spoilt(fields(type, int(Whole), 0, png)))
            send(datagram);
        // Starts like a PNG but breaks off after 60 bytes.
        send(fields(type, int(Whole), 0, png.left(60)));
        send(fields(type, int(First), 0x7fffffff, png));
        // Follows on from the fragment above at the right offset, but the two together are far
        // from the announced total, so nothing may come through.
        send(fields(type, int(Last), png.size(), png));
    }
    for (const QByteArray& datagram : spoilt(connectMessage()))
        send(datagram);
    settle();
    EXPECT_EQ(rendered(page()), before);
    EXPECT_THAT(page().objects(), IsEmpty());
}

} // namespace
