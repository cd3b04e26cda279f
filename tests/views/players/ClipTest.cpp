/*
 * Checks sound, video and picture objects by what comes out of them: tones picked up by a
 * SoundMonitor, and colours in screenshots or rendered pages. The clips are made with known
 * pitches, colours and sizes, so a check knows what to look for. Two tests reopen the lesson to
 * see what was stored with it.
 */
#include "PlayerFixture.h"

#include "elements/players/AudioObject.h"
#include "elements/players/VideoObject.h"
#include "elements/players/WavWriter.h"
#include "support/Sound.h"

namespace {

class ClipTest : public PlayerFixture
{
protected:
    // Each value is the button's distance from the left edge of the player, so with the player at
    // 910, 530 press(Play) clicks 929, 546.
    enum Button { Play = 19, Pause = 50, Stop = 81, Open = 112, Record = 231 };

    void press(Button x) { click(view, last<AudioObject>().sceneRect().topLeft() + QPoint(x, 16)); }
};

TEST_F(ClipTest, OpenedSoundsAreHeardAndTravelInTheLesson)
{
    command(ActionId::InsertAudio);
    EXPECT_EQ(last<AudioObject>().sceneRect(), QRectF(910, 530, 250, 46));
    for (const auto& [name, pitch] : {std::pair("a.wav", 440), {"b.mp3", 1000}}) {
        SoundMonitor monitor;
        dialogs.expectFile(clip(name, QString("sine=%1:d=30").arg(pitch)));
        press(Open);
        EXPECT_TRUE(waitFor([&, hertz = pitch] { return holdsTone(monitor.heard(), hertz); }));
    }
    reopen();
    // With the source gone, the sound has to come from what the lesson keeps.
    QFile::remove(folder.filePath("b.mp3"));
    command(ActionId::Select);
    SoundMonitor monitor;
    press(Play);
    EXPECT_TRUE(waitFor([&] { return holdsTone(monitor.heard(), 1000); }));

    const auto& audio = last<AudioObject>();
    command(ActionId::NewWhitePage);
    EXPECT_FALSE(audio.isPlaying());
}

TEST_F(ClipTest, RecordingHoldsTheToneAndPlaysOnceItIsWhole)
{
    QProcess tone;
    SoundMonitor monitor;
    tone.start("paplay", {clip("tone.wav", "sine=700:d=200")});
    ASSERT_TRUE(waitFor([&] { return holdsTone(monitor.heard(), 700); }));
    command(ActionId::InsertAudio);
    const auto& audio = last<AudioObject>();
    for (const Button button : {Record, Pause, Record}) // none may be dropped
        press(button);
    // Comparing as text works because a space pads the numbers and sorts before the digits: " 0:
    // 0:10" still counts as later than " 0: 0: 3".
    ASSERT_TRUE(waitFor([&] { return audio.timeText() >= " 0: 0: 3"; }));
    press(Play);
    ASSERT_TRUE(waitFor([&] { return audio.isPlaying(); }));

    EXPECT_EQ(audio.timeText(), "");
    // 44 bytes of header precede the samples. 1400 is the octave above, which would be found if
    // half the samples were missing.
    EXPECT_TRUE(holdsTone(contentsOf(audio.file()).mid(44), 700, 2));
    EXPECT_FALSE(holdsTone(contentsOf(audio.file()).mid(44), 1400, 2));
    tone.kill();
    tone.waitForFinished();
}

TEST_F(ClipTest, WavHeaderStatesTheFormatThatWasRecorded)
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    WavWriter writer(folder.filePath("a.wav"), format);
    writer.samples().write("12345");
    ASSERT_TRUE(writer.finish());
    // A sample has 2 bytes, so the odd fifth byte is dropped: data holds 4 and RIFF states 36 + 4
    // = 40, which is 0x28. The byte rate is 48000 * 2 = 96000, or 0x17700, stored with the low
    // byte first.
    EXPECT_EQ(contentsOf(folder.filePath("a.wav")),
              "RIFF" + QByteArray::fromHex("28000000") + "WAVEfmt "
                  + QByteArray::fromHex("10000000 0100 0100 80bb0000 00770100 0200 1000") + "data"
                  + QByteArray::fromHex("04000000") + "1234");
}

TEST_F(ClipTest, VideoPlaysAndReopensAtItsFirstPictureAndSeeks)
{
    // One minute of red, then one of blue, so the colour tells which half is on show.
    drop(QUrl::fromLocalFile(clip("film.MP4", "color=red:s=64x48:r=5:d=60[a];color=blue:s=64x48:r="
                                              "5:d=60[b];[a][b]concat,format=yuv420p")));
    EXPECT_TRUE(shows({450, 300}, Qt::red));
    EXPECT_TRUE(last<VideoObject>().isPlaying());
    sendMouse(view, QEvent::MouseButtonDblClick, {450, 300});
    sendMouse(view, QEvent::MouseButtonRelease, {450, 300});
    EXPECT_FALSE(last<VideoObject>().isPlaying());

    reopen();
    EXPECT_TRUE(
        waitFor([&] { return colorsMatch(rendered(page()).pixelColor(450, 300), Qt::red, 20); }));
    EXPECT_FALSE(last<VideoObject>().isPlaying());
    command(ActionId::Select);
    click(view, {450, 300});
    // The player may pass over a seek that comes while it is still opening the clip.
    EXPECT_TRUE(waitFor([&] {
        click(view, {620, 495});
        return waitFor(
            [&] { return colorsMatch(rendered(page()).pixelColor(450, 300), Qt::blue, 20); }, 3000);
    }));
}

TEST_F(ClipTest, UndecodableFilesCostOnlyThemselves)
{
    dialogs.expectFile(fileWith(folder.filePath("bad.mp4"), "no film"));
    command(ActionId::InsertVideo);
    EXPECT_EQ(last<VideoObject>().sceneRect(), QRectF(710, 340, 500, 410));
    EXPECT_TRUE(waitFor([&] { return !last<VideoObject>().isPlaying(); }));

    for (const ActionId id : {ActionId::InsertPicture, ActionId::InsertImageWindow}) {
        dialogs.expectFile(fileWith(folder.filePath("bad.png"), "no picture"));
        dialogs.expectMessage();
        command(id);
    }
    // The video object stays although its file is no film, while the two pictures add nothing.
    EXPECT_EQ(page().objects().size(), 1);
}

TEST_F(ClipTest, PicturesLandInTheMiddle)
{
    const QString path = clip("wide.png", "color=red:s=1200x50:r=1:d=1");
    // Both are centred on 960, 540: 360 + 1200 / 2 and 460 + 1000 / 2 are 960. The image window is
    // 1000 wide here and so narrower than the picture.
    for (const auto& [id, rect] : {std::pair(ActionId::InsertPicture, QRectF(360, 515, 1200, 50)),
                                   {ActionId::InsertImageWindow, {460, 510, 1000, 60}}}) {
        dialogs.expectFile(path);
        command(id);
        EXPECT_EQ(last<BaseObject>().sceneRect(), rect);
    }
}

} // namespace
