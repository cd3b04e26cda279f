// The classroom's datagram handler on a student's board that has joined a class, with the lesson
// taking what the host sends.

#include "DatagramScript.h"
#include "FuzzTarget.h"

#include "foundation/records/RecordReader.h"
#include "net/classroom/ClassroomLink.h"
#include "views/lesson/Lesson.h"
#include "views/remote/ClassroomSync.h"

#include <cstdio>
#include <cstdlib>

namespace {
const QHostAddress kHost(QHostAddress::LocalHost);
const QHostAddress kStranger("127.0.0.2");
constexpr auto kGroup = "239.7.7.7";

[[noreturn]] void cannot(const char* what)
{
    std::fprintf(stderr, "the student's board can't %s\n", what);
    std::abort();
}
} // namespace

// Link, lesson and sync are built anew for each input, so nothing they hold carries over to the
// next one.
bool fuzzOne(const QByteArray& input)
{
    ClassroomLink link;
    if (!link.open())
        cannot("open its port");
    Lesson lesson;
    lesson.newPage(Qt::white);
    // Declared after the lesson and the link that it is given, so it is destroyed before either of
    // them.
    const ClassroomSync sync(lesson, link);
    if (!link.join({kHost, "Class", kGroup}, "Mei"))
        cannot("join a class");

    // Connected after join(), so that a signal sent while joining doesn't count as an input that
    // was taken.
    bool heard = false;
    const auto hear = [&heard] { heard = true; };
    QObject::connect(&link, &ClassroomLink::announced, hear);
    QObject::connect(&link, &ClassroomLink::floorChanged, hear);
    QObject::connect(&link, &ClassroomLink::classOver, hear);
    QObject::connect(&link, &ClassroomLink::receiveClassroom, hear);

    for (const ScriptedDatagram& datagram : datagramsIn(input)) {
        RecordReader in(datagram.bytes);
        // A datagram marked as the peer's comes from kHost, the very address joined above; the
        // others come from an address that the link never joined.
        link.receiveDatagram(datagram.fromPeer ? kHost : kStranger, in);
    }
    return heard;
}
