#pragma once

#include <QByteArray>

constexpr quint16 kStudentPort = 24363;
constexpr quint16 kHostPort = 45455;
constexpr auto kDiscoveryGroup = "238.255.255.255";
constexpr int kMulticastTtl = 100;

/// The first field of every datagram between a classroom's host and a student's board.
enum class ClassroomMessageType {
    Discover = 0,
    Join = 1,
    Leave = 2, ///< from the host: the class is over
    MaySpeak = 3,
    MayNotSpeak = 4,
    Announce = 6,
    BoardData = 7,
};

enum class ClassroomItemType { Object = 1, Page = 2 };
enum class ClassroomItemKind { New = 1, Update = 2 };

/// A page or an object on its way through the classroom.
struct SendCmdData
{
    ClassroomItemType type{};
    ClassroomItemKind kind{};
    int id = 0;
    QByteArray payload; ///< its record

    bool isPageUpdate() const
    {
        return type == ClassroomItemType::Page && kind == ClassroomItemKind::Update;
    }
};
