#pragma once

#include "net/phone/MobileServer.h"

class CommandTable;
class Lesson;
class QWidget;

/// Lets a phone turn the lesson's pages and put its pictures on them.
class PhoneRemote : public QObject
{
public:
    PhoneRemote(Lesson& lesson, QWidget* window);

    void addCommands(CommandTable& commands);
    MobileServer& server() { return m_server; }

private:
    void mobileCameraCapture(const QImage& img);
    void mobileCameraVideo(const QImage& img);
    void mobileNextPage();
    void mobileLastPage();

    Lesson& m_lesson;
    QWidget* m_window;
    MobileServer m_server;
};
