/*
 * Feeds hand-made logs of point entries to a Recorder and checks how they are packed into runs,
 * when a log is refused, and where reading stops. Each log is a count followed by entries of name,
 * time, name and fields. Reading gives commands whose stepCount is the length of the run, and
 * writing has to unpack them into the same bytes.
 */
#include "EditingFixture.h"

#include <functional>
#include <numeric>

namespace {

using StoredLogTest = EditingFixture;

TEST_F(StoredLogTest, AStepThatDoesNotContinueItsRunIsReadAsACommandOfItsOwn)
{
    const int stroke = addStroke({100, 100}, {500, 300})->objectId();
    const int other = addStroke({100, 400}, {500, 600})->objectId();
    const QString name("AddPointCommand");
    struct Case
    {
        const char* what;
        std::function<void(QDataStream&)> step;
        std::vector<int> runs; ///< empty when the log is refused
    };
    // The odd step stands between times 1, 2 and 4, 5 of one stroke. Where it cannot join, the
    // runs are 2, 1 and 2. A step of a missing object is dropped, and the four others close up
    // into one run. Time 0 starts a new run, which 4 and 5 then continue, giving 2 and 3.
    const Case cases[] = {
        {"another stroke's",
         [&](QDataStream& out) { out << name << 3 << name << QPointF(1, 2) << false << other; },
         {2, 1, 2}},
        {"inverted",
         [&](QDataStream& out) { out << name << 3 << name << QPointF(1, 2) << true << stroke; },
         {2, 1, 2}},
        {"of a stroke that has gone",
         [&](QDataStream& out) { out << name << 3 << name << QPointF(1, 2) << false << -7; },
         {4}},
        {"of another command",
         [&](QDataStream& out) {
             out << QString("MoveCommand") << 3 << QString("MoveCommand") << 1.5 << 2.5 << 1
                 << stroke;
         },
         {2, 1, 2}},
        {"before the run began",
         [&](QDataStream& out) { out << name << 0 << name << QPointF(1, 2) << false << stroke; },
         {2, 3}},
        {"off the page",
         [&](QDataStream& out) { out << name << 3 << name << QPointF(2e9, 2) << false << stroke; },
         {}},
        {"not a number",
         [&](QDataStream& out) {
             out << name << 3 << name << QPointF(qQNaN(), 2) << false << stroke;
         },
         {}},
        {"named otherwise the second time",
         [&](QDataStream& out) {
             // Only the last letter differs, so both names have to be compared in full.
             out << name << 3 << QString("AddPointCommanD") << QPointF(1, 2) << false << stroke;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray known;
        QDataStream out(&known, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_3);
        out << 5;
        for (int time : {1, 2})
            out << name << time << name << QPointF(time, 0.1 * time) << false << stroke;
        c.step(out);
        for (int time : {4, 5})
            out << name << time << name << QPointF(time, 0.1 * time) << false << stroke;
        // The second round takes the last byte away, which leaves the fifth step incomplete.
        for (const int cut : {0, 1}) {
            Recorder stored(page());
            RecordReader in(known.chopped(cut));
            stored.read(in);
            std::vector<int> runs;
            for (const CommandPtr& command : stored.commands())
                runs.push_back(command->stepCount());
            // A log cut short in its last step is refused whole too.
            EXPECT_EQ(runs, cut ? std::vector<int>() : c.runs) << cut;
            // No command may be kept from a refused log, so the reader's state and an empty list
            // go together.
            EXPECT_EQ(in.ok(), !runs.empty()) << cut;
            // All but a step of an object that has gone is written back as it was.
            if (std::accumulate(runs.begin(), runs.end(), 0) == 5) {
                QByteArray written;
                RecordWriter writer(&written);
                stored.write(writer);
                EXPECT_EQ(written.toHex(), known.toHex());
            }
        }
    }
}

TEST_F(StoredLogTest, LongRunsAreReadToTheLogsCountAndWrittenBackAsTheyWere)
{
    const int stroke = addStroke({100, 100}, {500, 300})->objectId();
    const int other = addStroke({100, 400}, {500, 600})->objectId();
    const QString name("AddPointCommand");
    // The third run is of the first stroke again; the other stroke's points in between keep the
    // two apart.
    const std::pair<int, int> runs[] = {{stroke, 40}, {other, 70}, {stroke, 33}};
    QByteArray steps;
    QDataStream out(&steps, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_3);
    // Byte offsets within steps, from which the place where reading must stop is worked out.
    std::vector<qint64> ends; ///< of each step
    for (const auto& [id, length] : runs) {
        for (int time = 1; time <= length; ++time) {
            out << name << time << name << QPointF(time, 0.5 * time) << false << id;
            ends.push_back(steps.size());
        }
    }

    struct Case
    {
        int count; ///< that the log gives
        std::vector<int> runs;
    };
    // Counts that end at the log's end, within the second run, exactly between two runs, and one
    // step into the second: 90 is 40 and 50, 41 is 40 and 1.
    const Case cases[] = {{143, {40, 70, 33}}, {90, {40, 50}}, {40, {40}}, {41, {40, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        QByteArray known;
        QDataStream head(&known, QIODevice::WriteOnly);
        head.setVersion(QDataStream::Qt_5_3);
        head << c.count;
        // The bytes of all 143 steps follow even when the count is smaller, so a run must not read
        // on merely because the next entry would fit it.
        known += steps;
        Recorder stored(page());
        RecordReader in(known);
        stored.read(in);
        std::vector<int> read;
        for (const CommandPtr& command : stored.commands())
            read.push_back(command->stepCount());
        EXPECT_EQ(read, c.runs);
        ASSERT_TRUE(in.ok());
        // Four bytes of count and then the end of the last counted step; the rest is left unread.
        EXPECT_EQ(in.position(), 4 + ends[size_t(c.count) - 1]);
        QByteArray written;
        RecordWriter writer(&written);
        stored.write(writer);
        EXPECT_EQ(written.toHex(), known.left(int(in.position())).toHex());
    }
}

} // namespace
