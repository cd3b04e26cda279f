// What the board writes, compared byte for byte with bytes kept in golden/: a lesson with one
// object of every kind, every teaching tool and every logged command; the clipboard's record of
// those objects; and the datagrams that carry objects and pages to a classroom's host.
// After a deliberate change of format, write the kept bytes anew with:
//   TABULO_WRITE_GOLDEN=1 ctest --preset release -R views.GoldenBytesTest

#include "elements/Samples.h"
#include "foundation/Clock.h"
#include "foundation/Ids.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/StoredPicture.h"
#include "net/Fragments.h"
#include "net/classroom/SendThread.h"
#include "net/phone/MobileServer.h"
#include "pages/PageBackground.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "pages/clipboard/PageClipboard.h"
#include "pages/history/CommandFactory.h"
#include "pages/history/FigureCommands.h"
#include "pages/history/GeometryCommands.h"
#include "pages/history/InkCommands.h"
#include "pages/history/PresenceCommands.h"
#include "pages/history/Recorder.h"
#include "pages/tools/PageTools.h"
#include "pages/tools/ToolFactory.h"
#include "support/FileContents.h"
#include "support/Wait.h"
#include "views/lesson/LessonFile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>

#include <gmock/gmock.h>

namespace {

// These values end up in the compared bytes or decide where things are placed, so they have to be
// the same on every run. Changing one calls for new kept bytes.
constexpr QSizeF kViewSize(1280, 720);
constexpr int kClock = 4321;
constexpr int kFirstId = 7000;
constexpr int kPageId = 6000;

// Far beyond the last type of today, so that a new one can't be missed.
constexpr int kLastObjectType = 255;
constexpr int kLastToolType = int(ToolType::Base) + 100;

/// Types whose objects the samples leave out get a plain one.
std::vector<Object> everyKind()
{
    // Must come before the first object is made, since the objects' ids are part of what is
    // compared.
    countIdsFrom(kFirstId);
    std::vector<Object> objects = allSamples();
    QSet<int> types;
    for (const Object& sample : objects)
        types.insert(int(sample->objectType()));
    // Tries every number and skips those for which the factory returns null. The check uses the
    // type that the object itself reports, because the factory may answer a number with an object
    // of another type, and that kind may already be there.
    for (int type = 0; type <= kLastObjectType; ++type) {
        Object object = createObject(ObjectType(type));
        if (!object || types.contains(int(object->objectType())))
            continue;
        object->setRect(kSampleBox);
        types.insert(int(object->objectType()));
        objects.push_back(std::move(object));
    }
    return objects;
}

// Goes through the numbers in rising order, which fixes the order of the tools on the page. Each
// is placed on a view of constant size, so that its position doesn't depend on a real window.
std::vector<std::unique_ptr<BaseTool>> everyTool()
{
    std::vector<std::unique_ptr<BaseTool>> tools;
    for (int type = int(ToolType::Base); type <= kLastToolType; ++type) {
        if (auto tool = createTool(ToolType(type))) {
            tool->placeOn(kViewSize.toSize());
            tools.push_back(std::move(tool));
        }
    }
    return tools;
}

// The vector keeps ownership of what is returned. A kind without a sample is reported by
// ADD_FAILURE, as GoogleTest's ASSERT macros can't be used in a function that returns a value.
template <typename T>
T* firstOf(const std::vector<Object>& objects)
{
    for (const Object& object : objects) {
        if (auto* found = qobject_cast<T*>(object.get()))
            return found;
    }
    ADD_FAILURE() << "no sample of " << T::staticMetaObject.className();
    return nullptr;
}

/// Each datagram after its length, as a file keeps them.
QByteArray framed(const QByteArray& datagram)
{
    // A datagram of 300 bytes is kept as 00 00 01 2c and then its bytes. Without the lengths, a
    // shifted border between two datagrams would go unnoticed.
    char length[4];
    qToBigEndian<qint32>(datagram.size(), length);
    return QByteArray(length, 4) + datagram;
}

/// A command that only a stored log makes, read from such a log.
template <typename... Fields>
CommandPtr logged(PageScene& page, const QString& name, const Fields&... fields)
{
    QByteArray bytes;
    // Fields are written from left to right after the clock and the name, each in the type it was
    // passed as: 1 goes out as an int, 8.0 as a double. The literals at the call therefore have to
    // have the type that the command reads.
    RecordWriter out(&bytes);
    ((out << kClock << name) << ... << fields);
    RecordReader in(bytes);
    CommandPtr command = createCommand(name);
    EXPECT_TRUE(command) << name.toStdString();
    // The reader still stands at the start of the bytes, so the command's read() meets the clock
    // and the name before its own fields.
    if (command)
        command->read(in, page);
    EXPECT_TRUE(in.ok() && command && !command->isEmpty()) << name.toStdString();
    return command;
}

/// One of each command that a stored log can hold, with objects and values of its own.
std::vector<CommandPtr> everyCommand(PageScene& page, const std::vector<Object>& objects)
{
    // The objects must be on the page already: logged commands refer to them by id, and are given
    // the page when they are read.
    auto* stroke = firstOf<CurveObject>(objects);
    auto* figure = firstOf<FigureObject>(objects);
    auto* image = firstOf<ImageObject>(objects);
    auto* table = firstOf<TableObject>(objects);
    const ObjectList both{stroke, figure};
    // Each name that commandNames() knows has to occur exactly once, or EveryKindIsWritten fails.
    // The order is that of the log in the lesson file. In the logged commands a count comes first,
    // then for each object its id and a pair of values; ColorCommand shows this with two objects.
    return {
        std::make_shared<Command>(),
        std::make_shared<AddObjectCommand>(page, both),
        std::make_shared<DeleteObjectCommand>(page, ObjectList{image}),
        std::make_shared<PointEraserCommand>(ObjectList{stroke}, QRectF(90, 90, 20, 20)),
        std::make_shared<ImageEraserCommand>(ObjectList{image}, QRectF(60, 60, 10, 10), true),
        std::make_shared<AddPointCommand>(stroke, QPointF(210.5, 99.25)),
        std::make_shared<SetRectCommand>(figure, QRectF(40, 40, 90, 60)),
        std::make_shared<MoveCommand>(both, Move{7, -3}),
        std::make_shared<ScaleCommand>(ObjectList{table}, Scale{1.5, 0.75}),
        std::make_shared<ScaleAtCommand>(both, ScaleAt{2, 2, {100, 100}}),
        std::make_shared<RotateCommand>(both, Rotate{30}),
        std::make_shared<RotateAtCommand>(ObjectList{figure}, RotateAt{-45, {60, 70}}),
        std::make_shared<LockedCommand>(both, LockedCommand::Values{true, false}),
        logged(page, "LinkerCommand", 1, figure->objectId(), QString(),
               QString("https://example.org")),
        logged(page, "ColorCommand", 2, stroke->objectId(), QColor(Qt::black), QColor(Qt::red),
               figure->objectId(), QColor(Qt::black), QColor(1, 2, 3, 4)),
        logged(page, "PenWidthCommand", 1, stroke->objectId(), 8.0, 12.5),
        logged(page, "LineStyleCommand", 1, figure->objectId(), LineStyle::Solid, LineStyle::Dot),
        logged(page, "TransparenceCommand", 1, image->objectId(), 0.0, 0.5),
        std::make_shared<VisibleCommand>(ObjectList{stroke}, VisibleCommand::Values{false}),
        logged(page, "FillColorCommand", 1, figure->objectId(), QColor(Qt::cyan), QColor(Qt::blue)),
        std::make_shared<MoveAnglePoint>(figure, 1, QPointF(170, 50), QPointF(180, 40)),
    };
}

// Gives each test a page with every kind of object, under a held clock and fixed ids. The page is
// constructed before SetUp runs and so before the ids are fixed, which is why its own id is set by
// hand.
class GoldenBytesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        holdClock(kClock);
        objects = everyKind();
        page.setSceneRect(QRectF(QPointF(), kViewSize));
        page.setPageId(kPageId);
        for (const Object& object : objects)
            page.addObject(object.get());
    }

    void TearDown() override
    {
        // The page owns them now.
        for (Object& object : objects)
            (void)object.release();
        // The clock and the id counter outlive the fixture, so they are put back for the tests
        // that follow in the same program.
        holdClock(-1);
        countIdsFrom(0);
    }

    /// Compares with the kept bytes of that name, or keeps these when asked to.
    static void expectKept(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(GOLDEN_FOLDER).filePath(name);
        // In this mode nothing is compared, so a passing run says nothing about the format.
        if (qEnvironmentVariableIsSet("TABULO_WRITE_GOLDEN")) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            return;
        }
        const QByteArray kept = contentsOf(path);
        // contentsOf() also returns nothing for a file that can't be opened, so an absent file
        // ends here too.
        ASSERT_FALSE(kept.isEmpty()) << "no kept bytes in " << name.toStdString();
        if (bytes == kept)
            return;
        // Finds the first difference. If one side is merely longer, that is the shorter one's
        // length: 10 bytes against 12 that begin alike differ from byte 10 on.
        int at = 0;
        while (at < bytes.size() && at < kept.size() && bytes[at] == kept[at])
            ++at;
        ADD_FAILURE() << name.toStdString() << " differs from byte " << at
                      << " on: " << bytes.mid(at, 16).toHex(' ').toStdString() << " instead of "
                      << kept.mid(at, 16).toHex(' ').toStdString() << " (" << bytes.size()
                      << " bytes, kept " << kept.size() << ")";
    }

    // Shares its objects with the page until TearDown releases them. The page, declared later, is
    // destroyed first and deletes its items; pointers still held here would then delete them a
    // second time.
    std::vector<Object> objects;
    PageScene page;
};

// Guards the helpers above, not the bytes. Objects are drawn from the factory, but the commands
// are listed by hand, so a newly added command shows up here as a name that the list lacks.
TEST_F(GoldenBytesTest, EveryKindIsWritten)
{
    QSet<int> types;
    for (const Object& object : objects)
        types.insert(int(object->objectType()));
    for (int type = 0; type <= kLastObjectType; ++type) {
        // A two-pen stroke becomes a plain one.
        if (createObject(ObjectType(type)) && ObjectType(type) != ObjectType::TwoPenCurve) {
            EXPECT_TRUE(types.contains(type)) << type;
        }
    }

    QStringList names;
    for (const CommandPtr& command : everyCommand(page, objects))
        names.append(command->name());
    QStringList known = commandNames();
    // Sorting takes the order out of the comparison, while a name that occurs twice still makes
    // the lists differ.
    names.sort();
    known.sort();
    EXPECT_EQ(names, known);
}

TEST_F(GoldenBytesTest, LessonFile)
{
    for (auto& tool : everyTool())
        page.tools().addTool(std::move(tool));
    for (CommandPtr& command : everyCommand(page, objects))
        page.recorder().addCommand(std::move(command));

    // The first page covers objects, tools and the log; this one covers a background with colour,
    // picture and mode, and a file of more than one page.
    PageScene second;
    second.setPageId(kPageId + 1);
    second.background().setBackgroundColor(QColor(22, 84, 69));
    second.background().setBackgroundImage(samplePicture(Qt::yellow));
    second.background().setBackgroundMode(BackgroundMode::Centre);

    const QTemporaryDir folder;
    const QString path = folder.filePath("lesson.iwb");
    // The result is an error text, empty on success.
    ASSERT_EQ(writeLessonFile(path, kViewSize, {&page, &second}), "");
    expectKept("lesson.iwb", contentsOf(path));
}

TEST_F(GoldenBytesTest, ClipboardRecord)
{
    for (const Object& object : objects) {
        // Qt ignores setSelected() on an item without this flag, and the object would be left out
        // of the copy.
        object->setFlag(QGraphicsItem::ItemIsSelectable);
        object->setSelected(true);
    }
    ASSERT_TRUE(PageClipboard(page, page.editor(), page.history(), page.input()).copySelected());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    expectKept("clipboard.record", data->data(PageClipboard::kMimeType));
}

TEST_F(GoldenBytesTest, ClassroomDatagrams)
{
    QUdpSocket host;
    ASSERT_TRUE(host.bind(QHostAddress(QHostAddress::LocalHost)));
    std::vector<SendCmdData> items;
    const BaseObject& line = *firstOf<LineObject>(objects);
    // The same line goes out twice, so that the two items differ in nothing but their kind.
    for (const ClassroomItemKind kind : {ClassroomItemKind::New, ClassroomItemKind::Update}) {
        SendCmdData item{ClassroomItemType::Object, kind, line.objectId(), {}};
        RecordWriter out(&item.payload);
        writeObject(out, line);
        items.push_back(item);
    }
    // The clipboard's record has every object; this page has only as many as take more than one
    // datagram.
    PageScene small;
    small.setPageId(kPageId + 2);
    // Starts the strokes' ids at 8000 however many ids the samples have used, so that a further
    // sample doesn't alter this page's bytes.
    countIdsFrom(kFirstId + 1000);
    for (int i = 0; i < 4; ++i)
        small.addObject(sampleStroke(ObjectType::BorderCurve).release());
    SendCmdData item{ClassroomItemType::Page, ClassroomItemKind::New, small.pageId(), {}};
    RecordWriter out(&item.payload);
    saveForTransfer(out, small);
    // With a single fragment, the splitting of large items would go untested.
    ASSERT_GT(fragmentsOf(item.payload).size(), 1U);
    items.push_back(item);

    SendThread sender({QHostAddress::LocalHost, host.localPort()});
    sender.start();
    for (const SendCmdData& each : items)
        sender.send(each);

    QByteArray bytes;
    // Each of the two line items has to fit into one datagram. If the page takes 3, the loop waits
    // for 5.
    const int expected = 2 + int(fragmentsOf(item.payload).size());
    for (int n = 0; n < expected; ++n) {
        ASSERT_TRUE(host.hasPendingDatagrams() || host.waitForReadyRead(10'000)) << n;
        // The buffer needs the full size beforehand: whatever part of a datagram doesn't fit is
        // lost on reading.
        QByteArray datagram(int(host.pendingDatagramSize()), '\0');
        host.readDatagram(datagram.data(), datagram.size());
        bytes += framed(datagram);
    }
    expectKept("classroom.datagrams", bytes);
}

/// A desktop frame, of the empty desktop, and the farewell.
TEST_F(GoldenBytesTest, PhoneDatagrams)
{
    // Stop follows Connect and so is 2.
    enum { Connect = 1, Stop, DesktopFrame = 6 };
    MobileServer board;
    board.setAdmitting(true);
    QUdpSocket phone;
    ASSERT_TRUE(board.port() && phone.bind(QHostAddress(QHostAddress::LocalHost)));
    phone.writeDatagram(datagramOf(Connect, qint32(phone.localPort()), 64, 36),
                        QHostAddress::LocalHost, board.port());

    // Waits by running the event loop, so that the board, which lives in this same thread, can go
    // on working. After a timeout the datagram comes back empty.
    const auto next = [&phone] {
        QByteArray datagram;
        EXPECT_TRUE(waitFor([&] { return phone.hasPendingDatagrams(); }));
        datagram.resize(int(phone.pendingDatagramSize()));
        phone.readDatagram(datagram.data(), datagram.size());
        return datagram;
    };
    const auto typeOf = [](const QByteArray& datagram) {
        // An empty or cut-off datagram gives -1, which equals none of the types. This also ends
        // the loop that waits for the farewell when nothing more comes.
        return datagram.size() < 4 ? -1 : qFromBigEndian<qint32>(datagram.data());
    };
    QByteArray frame = next();
    ASSERT_EQ(typeOf(frame), DesktopFrame);
    // The board's port is the first free one, which depends on what else runs.
    constexpr int kPortAt = 12;
    ASSERT_GE(frame.size(), kPortAt + 4);
    ASSERT_EQ(qFromBigEndian<qint32>(frame.data() + kPortAt), board.port());
    // The real port has just been checked; a constant takes its place, so that the compared bytes
    // are the same on every run.
    qToBigEndian<qint32>(17878, frame.data() + kPortAt);

    board.notifyClose();
    QByteArray farewell;
    // Frames sent before the close may still be queued ahead of the farewell. How many there are
    // depends on timing, so they are dropped and not compared.
    while (typeOf(farewell = next()) == DesktopFrame) {
    }
    ASSERT_EQ(typeOf(farewell), Stop);
    expectKept("phone.datagrams", framed(frame) + framed(farewell));
}

} // namespace
