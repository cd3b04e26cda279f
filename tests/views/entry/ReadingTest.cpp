/*
 * Tests the reading aids: pinyin written above a text, and texts spoken aloud. The pinyin tests
 * compare the plain text of the object after `addPinyin`, or ask `PinYin` directly. Speech is
 * judged by its sound: `SoundMonitor` records it and `utterances` cuts the recording into
 * stretches of loud samples.
 */
#include "EntryFixture.h"
#include "foundation/Folders.h"
#include "platform/Speech.h"
#include "support/Sound.h"
#include "views/entry/PinYin.h"
#include "views/entry/ReadingAids.h"

#include <QScopeGuard>

namespace {

using ReadingTest = EntryFixture;

/// How many samples of each stretch are loud. A stretch ends with a quarter second of silence.
QList<int> utterances(const QByteArray& heard)
{
    // In samples, a quarter second at 8000 a second.
    constexpr int kSilence = 2000;
    const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
    QList<int> lengths;
    // Starts as if silence had gone before, so the first loud sample opens a stretch and `last()`
    // has an entry to count in.
    int quiet = kSilence;
    for (int i = 0; i < heard.size() / 2; ++i) {
        if (std::abs(samples[i]) < 500) {
            ++quiet;
            continue;
        }
        // A shorter pause does not split a stretch. 300 loud samples, 1500 quiet and 200 loud give
        // one entry of 500, but with 2500 quiet between them they give 300 and 200.
        if (std::exchange(quiet, 0) >= kSilence)
            lengths.append(0);
        ++lengths.last();
    }
    return lengths;
}

TEST_F(ReadingTest, PinyinStandsAboveTheTextAndMarkupStaysCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"你好", "nǐ hǎo"}, {"A中文!", "A zhōng wén!"}, {"&lt;b&gt;绿&amp;", "<b> lǜ&"}};
    for (const auto& [html, pinyin] : cases) {
        ReadingAids::addPinyin(addText(html, {100, 600}));
        EXPECT_EQ(lastText()->document()->toPlainText(), pinyin);
        // The top edge rises from 600 to 560 to make room for the pinyin.
        EXPECT_EQ(lastText()->rect().topLeft(), QPointF(100, 560));
    }
    EXPECT_THAT(PinYin().readings("行"), testing::IsSupersetOf({"xíng", "háng"}));
}

TEST_F(ReadingTest, MissingDictionaryLeavesTheOtherInUse)
{
    const QString path = appDir() + "/py.dat";
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    // Puts the dictionary back even when the test is left early, as the other tests need it.
    const auto putBack = qScopeGuard([&] { QFile::rename(path + ".away", path); });
    EXPECT_EQ(PinYin().spell("你好"), "你 hǎo");
}

TEST_F(ReadingTest, TwoTextsAreBothHeardInOrder)
{
    // Created before anything is spoken, so that the beginning is recorded too.
    SoundMonitor monitor;
    ReadingAids aids;
    aids.speakText(addText("我们今天一起学习新的课文"));
    aids.speakText(addText("no"));

    // The long one must be heard out before the short one, however a busy machine chops it up.
    const auto shortFollowsLong = [&] {
        const QList<int> heard = utterances(monitor.heard());
        // The last stretch must be the short word, and the stretches before it must add up to more
        // than 10,000 loud samples, 1.25 seconds of sound.
        return heard.size() >= 2 && heard.last() > 500
               && std::accumulate(heard.begin(), heard.end() - 1, 0) > 10'000;
    };
    EXPECT_TRUE(waitFor(shortFollowsLong));
}

TEST(SpeechTest, EachLanguageGetsItsOwnVoice)
{
    QStringList passages;
    for (const auto& passage : platform::Speech::passagesOf("1. 苹果是 apple, 对吗?"))
        passages << passage.voice.left(2) + ':' + passage.text;
    // Digits and punctuation stay with the passage they follow or open: "1. " goes to the Chinese
    // voice, ", " to the English one.
    EXPECT_THAT(passages, testing::ElementsAre("cm:1. 苹果是 ", "en:apple, ", "cm:对吗?"));
}

} // namespace
