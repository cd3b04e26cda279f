// Writes the fuzz targets' seed inputs with the board's own writers: a lesson with objects of
// every kind, their records as the clipboard and the classroom carry them, a small 3DS model and
// the datagrams of each kind.
//
// Usage: fuzz_seeds CORPUS_FOLDER   (each target's seeds go into a folder of its name)

#include "BoardProcess.h"
#include "DatagramScript.h"

#include "elements/Samples.h"
#include "foundation/records/EmbeddedFile.h"
#include "net/Fragments.h"
#include "net/classroom/ClassroomProtocol.h"
#include "net/phone/PhoneProtocol.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "views/lesson/LessonFile.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr QSizeF kViewSize(1280, 720);

// Set in main() before the seed functions run, since seed() resolves its paths against it.
QDir corpus;

// Writes one input into the target's folder, replacing a file of that name. The ending is a
// promise to Replay.cpp: a file called ".sound" has to be taken by its target, or the replay
// fails.
void seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    corpus.mkpath(target);
    QFile file(corpus.filePath(target + "/" + name + ".sound"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "can't write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Hands the callback a writer on fresh bytes and returns what it wrote. The writer's state is
// asked once, after all the writes, so the callbacks needn't check anything; a record that
// couldn't be written ends the program instead of becoming a seed.
QByteArray recordOf(const std::function<void(RecordWriter&)>& write)
{
    QByteArray bytes;
    RecordWriter out(&bytes);
    write(out);
    if (!out.ok()) {
        std::fprintf(stderr, "a sample can't be written: %s\n", qPrintable(out.reason()));
        std::exit(1);
    }
    return bytes;
}

// Gives up each object's pointer to the page through release(), which leaves the vector with empty
// entries; that is why it is taken by value and callers move theirs in. An empty list makes a
// blank page.
std::unique_ptr<PageScene> pageWith(std::vector<Object> objects)
{
    auto page = std::make_unique<PageScene>();
    for (Object& object : objects)
        page->addObject(object.release());
    return page;
}

void lessonSeeds()
{
    // Every kind of object has a seed of its own for the record target; big inputs fuzz slowly.
    std::vector<Object> few;
    few.push_back(sampleStroke(ObjectType::Curve));
    few.push_back(sampleBox<TextObject>());
    few.push_back(sampleFigure(FigureKind::Ellipse));
    const std::unique_ptr<PageScene> small = pageWith(std::move(few));
    const std::unique_ptr<PageScene> blank = pageWith({});

    // The lesson writer takes a path, so both lessons go through one scratch file in the corpus
    // folder itself, read back and removed before the next is written. The page lists hold bare
    // pointers: small and blank own the pages until the function ends, and blank serves in both
    // lessons.
    const QString path = corpus.filePath("lesson.iwb");
    for (const auto& [name, pages] :
         {std::pair{"few-objects", QList<PageScene*>{small.get(), blank.get()}},
          std::pair{"blank", QList<PageScene*>{blank.get()}}}) {
        if (const QString error = writeLessonFile(path, kViewSize, pages); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        seed("lesson", name, file.readAll());
        file.remove();
    }
}

void recordSeeds()
{
    // The first byte of each record seed. RecordTarget.cpp has a list of its own in the same
    // order, so the two must change together. The underlying char lets + put a carrier in front of
    // the record as a single byte.
    enum Carrier : char { Clipboard, ClassroomObject, ClassroomPage };
    std::vector<Object> copied;
    copied.push_back(sampleLine(LineKind::Straight));
    copied.push_back(sampleBox<TextObject>());
    copied.push_back(sampleFigure(FigureKind::Rectangle));
    // On the clipboard the objects follow their number, here 3; the classroom's seeds below hold
    // one object or page and no count.
    seed("record", "clipboard", Clipboard + recordOf([&](RecordWriter& out) {
                                    out << int(copied.size());
                                    for (const Object& object : copied)
                                        writeObject(out, *object);
                                }));
    const std::vector<Object> samples = allSamples();
    int n = 0;
    for (const Object& object : samples) {
        // Names run object-01, object-02 and so on; the leading zero keeps them in the order of
        // the samples when sorted by name, up to 99.
        seed("record", QString("object-%1").arg(++n, 2, 10, QChar('0')),
             ClassroomObject + recordOf([&](RecordWriter& out) { writeObject(out, *object); }));
    }
    // A linked file travels inside the record.
    const Object linked = sampleLine(LineKind::Straight);
    // The file has to exist before writeObject() runs, since its contents go into the record. It
    // lies in the temp folder that startBoardProcess() has set.
    linked->setLinker(scratchFileWith("Bring a ruler.\n", "notes.txt"), FileOrigin::Teacher);
    seed("record", "linked-file",
         ClassroomObject + recordOf([&](RecordWriter& out) { writeObject(out, *linked); }));

    std::vector<Object> few;
    few.push_back(sampleStroke(ObjectType::SoftCurve));
    few.push_back(sampleLine(LineKind::Arrow));
    const std::unique_ptr<PageScene> page = pageWith(std::move(few));
    seed("record", "page",
         ClassroomPage + recordOf([&](RecordWriter& out) { saveForTransfer(out, *page); }));
}

// Wraps a payload in a 3DS chunk: a 2-byte id, a 4-byte length and the payload, both numbers
// little-endian. The length counts the 6 bytes of the header too, so a payload of 3 bytes gives 9.
// Nested calls build the file from the inside out, which is how each outer length comes to cover
// the chunks within it.
QByteArray chunk(quint16 id, const QByteArray& payload)
{
    QByteArray bytes(6, '\0');
    qToLittleEndian<quint16>(id, bytes.data());
    qToLittleEndian<quint32>(quint32(6 + payload.size()), bytes.data() + 2);
    return bytes + payload;
}

// Lays the values end to end, little-endian on any machine, with neither count nor padding. T sets
// the width of each field, so callers name it: a quint16 4 becomes the bytes 04 00.
template <typename T>
QByteArray numbers(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (T value : values) {
        char field[sizeof(T)];
        qToLittleEndian<T>(value, field);
        bytes.append(field, sizeof(T));
    }
    return bytes;
}

/// A red square of two triangles, with a material, a smoothing group and a name.
void modelSeeds()
{
    // Seven bytes for six letters: the string's closing zero belongs to the name in the file, and
    // a reader finds the end by it.
    const QByteArray name("square", 7);
    const QByteArray material =
        chunk(0xA000, name) + chunk(0xA020, chunk(0x11, numbers<quint8>({255, 0, 0})));
    // Each list opens with its count: 4 corners with 3 floats each, then 4 texture points with 2
    // each. The 2 faces take four numbers apiece, three corner indices and a flags word, so 0 1 2
    // and 0 2 3 share the diagonal. The face chunk then holds two chunks of its own: the
    // material's name with the 2 faces that use it, 0 and 1, and one 32-bit group value per face.
    const QByteArray mesh =
        chunk(0x4110, numbers<quint16>({4}) + numbers<float>({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}))
        + chunk(0x4140, numbers<quint16>({4}) + numbers<float>({0, 0, 1, 0, 1, 1, 0, 1}))
        + chunk(0x4120, numbers<quint16>({2, 0, 1, 2, 0, 0, 2, 3, 0})
                            + chunk(0x4130, name + numbers<quint16>({2, 0, 1}))
                            + chunk(0x4150, numbers<quint32>({1, 1})));
    seed("model", "square",
         chunk(0x4D4D, chunk(0x0002, numbers<quint32>({3}))
                           + chunk(0x3D3D, chunk(0xAFFF, material)
                                               + chunk(0x4000, name + chunk(0x4100, mesh)))));
}

// Marks the datagram as the peer's, which scriptOf writes as a 0 byte. Field types are deduced
// from the arguments, so callers spell out qint32 where a number goes in.
template <typename... Fields>
ScriptedDatagram fromPeer(const Fields&... fields)
{
    return {true, datagramOf(fields...)};
}

QByteArray jpegOf(const QImage& picture)
{
    // save() opens the buffer for writing itself.
    QBuffer buffer;
    picture.save(&buffer, "JPG");
    return buffer.data();
}

void phoneSeeds()
{
    using Type = MobileMessageType;
    // Each phone script begins with this one, because the target feeds every input to a new
    // MobileServer, which knows no phone yet.
    const ScriptedDatagram connect =
        fromPeer(Type::Connect, qint32(40000), qint32(960), qint32(540));
    seed("phone", "pages",
         scriptOf(
             {connect, fromPeer(Type::NextPage), fromPeer(Type::LastPage), fromPeer(Type::Stop)}));
    // The closing NextPage is what makes this seed count as taken: the target listens for
    // pictures, video and page turns, and not for pointer moves.
    seed("phone", "pointer",
         scriptOf({connect, fromPeer(Type::Pointer, PointerAction::Press, qint32(10), qint32(20)),
                   fromPeer(Type::Pointer, qint32(3), qint32(30), qint32(40)),
                   fromPeer(Type::Pointer, PointerAction::Release, qint32(30), qint32(40)),
                   fromPeer(Type::NextPage)}));

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray jpeg = jpegOf(picture);
    seed("phone", "photo",
         scriptOf({connect, fromPeer(Type::Photo, PacketPart::Whole, qint32(jpeg.size()), jpeg)}));
    std::vector<ScriptedDatagram> video{connect};
    // With an odd size the second part gets the extra byte: 701 bytes split into 350 and 351. The
    // first packet states the size of the whole picture, the last one the offset at which its
    // bytes belong, here 350.
    const int half = jpeg.size() / 2;
    video.push_back(
        fromPeer(Type::VideoFrame, PacketPart::First, qint32(jpeg.size()), jpeg.left(half)));
    video.push_back(fromPeer(Type::VideoFrame, PacketPart::Last, qint32(half), jpeg.mid(half)));
    seed("phone", "video", scriptOf(video));
}

void classroomSeeds()
{
    using Type = ClassroomMessageType;
    // Sent as a stranger, not as the host that the target has joined: another board's
    // announcement, which the target hears through the announced signal.
    seed("classroom", "announce",
         scriptOf({{false, datagramOf(Type::Announce, QString("Class 2"), QString("239.1.2.3"))}}));
    seed("classroom", "floor",
         scriptOf({fromPeer(Type::MaySpeak), fromPeer(Type::MayNotSpeak), fromPeer(Type::Leave)}));

    const Object stroke = sampleStroke(ObjectType::Curve);
    const QByteArray object = recordOf([&](RecordWriter& out) { writeObject(out, *stroke); });
    // Keeps the field order of a BoardData datagram in one place. The value is 0 for the whole
    // objects below and the fragment's own value for a page in parts.
    const auto boardData = [](PacketPart part, ClassroomItemType type, ClassroomItemKind kind,
                              int value, int id, const QByteArray& data) {
        return fromPeer(Type::BoardData, part, type, kind, qint32(value), qint32(id), data);
    };
    // The Update repeats the id of the New before it, so it has an object to refer to and the two
    // can't change places. The page further down takes the next id, 900001, to be an item apart.
    constexpr int kForeignId = 900'000;
    seed("classroom", "object",
         scriptOf({boardData(PacketPart::Whole, ClassroomItemType::Object, ClassroomItemKind::New,
                             0, kForeignId, object),
                   boardData(PacketPart::Whole, ClassroomItemType::Object,
                             ClassroomItemKind::Update, 0, kForeignId, object)}));

    const std::unique_ptr<PageScene> page = pageWith({});
    const QByteArray record = recordOf([&](RecordWriter& out) { saveForTransfer(out, *page); });
    // The size of the record decides how many datagrams the page takes. They share one id and go
    // out in order, each with the part and value that its fragment brings.
    const std::vector<Fragment> fragments = fragmentsOf(record);
    std::vector<ScriptedDatagram> pages;
    pages.reserve(fragments.size());
    for (const Fragment& fragment : fragments) {
        pages.push_back(boardData(fragment.part, ClassroomItemType::Page, ClassroomItemKind::New,
                                  fragment.value, kForeignId + 1, fragment.data));
    }
    seed("classroom", "page", scriptOf(pages));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    // Comes before the samples are made: they need the application, and the linked file needs the
    // temp folder.
    startBoardProcess();
    corpus = QDir(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    // Makes the corpus folder itself, since lessonSeeds() writes its scratch lesson straight into
    // it before seed() has made any folder.
    corpus.mkpath(".");
    lessonSeeds();
    recordSeeds();
    modelSeeds();
    phoneSeeds();
    classroomSeeds();
    return 0;
}
