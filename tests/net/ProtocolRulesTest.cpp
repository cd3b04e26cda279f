/*
 * Checks the rules behind the network code without any sockets: how records are cut and joined,
 * which queued updates may be dropped, how big frames are and which address is offered. Each test
 * feeds small, hand-picked cases to one function or class and compares the result with a value
 * written out beside them. Many cases come in pairs just on either side of a limit.
 */
#include "net/Fragments.h"
#include "net/classroom/SendQueue.h"
#include "net/phone/DesktopServer.h"
#include "net/phone/LanAddress.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

QByteArray patternOf(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(i % 251);
    return bytes;
}

TEST(ProtocolRulesTest, RecordsAreCutAtTheAgreedSizes)
{
    // Each entry is part:value:size. Up to 49152 bytes go in one piece, and one byte more gives
    // 49112 + 41. The value is the total for a first piece and the offset for later ones. 98224 is
    // exactly two pieces, with no empty third.
    const std::pair<int, QString> cases[] = {{49152, "1:0:49152"},
                                             {49153, "2:49153:49112 4:49112:41"},
                                             {98224, "2:98224:49112 4:49112:49112"},
                                             {98225, "2:98225:49112 3:49112:49112 4:98224:1"}};
    for (const auto& [size, expected] : cases) {
        QStringList parts;
        for (const Fragment& fragment : fragmentsOf(patternOf(size)))
            parts << QString("%1:%2:%3")
                         .arg(int(fragment.part))
                         .arg(fragment.value)
                         .arg(fragment.data.size());
        EXPECT_EQ(parts.join(' '), expected);
    }
}

TEST(ProtocolRulesTest, OnlyAWholeSetOfFragmentsComesThroughAndOnlyOnce)
{
    // Gives four fragments: three of 49112 bytes and one of 12664.
    const QByteArray whole = patternOf(160'000);
    const std::vector<Fragment> fragments = fragmentsOf(whole);
    const auto deliveries = [&](const std::vector<int>& order, int maxTotal = 160'000) {
        Reassembler reassembler(maxTotal);
        int count = 0;
        for (int index : order) {
            const auto result = reassembler.add(fragments.at(index));
            EXPECT_TRUE(!result || *result == whole);
            count += result.has_value();
        }
        return count;
    };
    // Repeated fragments do no harm, and a second first fragment starts over. A gap, a swap, a
    // missing start or a total above the limit loses the whole set.
    EXPECT_EQ(deliveries({0, 1, 2, 3, 3}), 1);
    EXPECT_EQ(deliveries({0, 1, 1, 2, 3}), 1);
    EXPECT_EQ(deliveries({0, 1, 0, 1, 2, 3}), 1);
    EXPECT_EQ(deliveries({0, 2, 3}), 0);
    EXPECT_EQ(deliveries({0, 2, 1, 3}), 0);
    EXPECT_EQ(deliveries({1, 2, 3}), 0);
    EXPECT_EQ(deliveries({0, 1, 2, 3}, 159'999), 0);
}

TEST(ProtocolRulesTest, QueueDropsOnlyWhatALaterUpdateOfTheSamePageMakesNeedless)
{
    // A small letter is an update of that page, a capital one a new page, a star a new object.
    const std::pair<QByteArray, QByteArray> cases[] = {{"aaa", "a"},   {"a*a", "a*a"},
                                                       {"*aa", "*a"},  {"aBc", "aBc"},
                                                       {"aBa", "aBa"}, {"abab", "ab"}};
    for (const auto& [queued, expected] : cases) {
        SendQueue queue;
        for (char item : queued) {
            queue.append({item == '*' ? ClassroomItemType::Object : ClassroomItemType::Page,
                          islower(item) ? ClassroomItemKind::Update : ClassroomItemKind::New,
                          item,
                          {}});
        }
        QByteArray sent;
        while (const auto item = queue.takeFirst())
            sent += char(item->id);
        EXPECT_EQ(sent, expected);
    }
}

TEST(ProtocolRulesTest, FramesSuitThePhone)
{
    EXPECT_EQ(DesktopServer::frameSize({1080, 1920}, {1920, 1080}), QSize(1080, 1920));
    // Here both sides are halved, with 1601 / 2 rounded down to 800. The case after it has a
    // smaller second size, which is used as it is.
    EXPECT_EQ(DesktopServer::frameSize({1601, 2560}, {1920, 1080}), QSize(800, 1280));
    EXPECT_EQ(DesktopServer::frameSize({1601, 2560}, {640, 480}), QSize(640, 480));
}

TEST(ProtocolRulesTest, AnyPrivateNetworkServesButAHomeOneComesFirst)
{
    const auto chosen = [](const QStringList& texts) {
        QList<QHostAddress> addresses;
        for (const QString& text : texts)
            addresses << QHostAddress(text);
        return chooseLanAddress(addresses).toString();
    };
    EXPECT_EQ(chosen({"127.0.0.1", "10.1.2.3", "192.168.1.20"}), "192.168.1.20");
    // The first address only contains 192.168 further on, and 172.32 lies just past the private
    // range, which ends at 172.31. Of the two that remain, the earlier one in the list wins.
    EXPECT_EQ(chosen({"8.192.168.1", "172.32.0.1", "172.16.0.9", "10.1.2.3"}), "172.16.0.9");
    // Loopback, IPv6 and public addresses don't count, so the result is a null address, whose text
    // is empty.
    EXPECT_EQ(chosen({"127.0.0.1", "fd00::1", "8.8.8.8"}), "");
}

} // namespace
