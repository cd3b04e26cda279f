/*
 * Lets a phone act on the lesson: its pictures, video frames and page turns arrive as signals of
 * the server and are applied to the current page or position. What must not be lost waits until
 * long work is over, and what is soon out of date is dropped meanwhile.
 */
#include "views/remote/PhoneRemote.h"

#include "foundation/CommandTable.h"
#include "foundation/widgets/LongWork.h"
#include "foundation/widgets/MessageBoxes.h"
#include "net/phone/AppDownloadDlg.h"
#include "net/phone/QRCodeDlg.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "views/lesson/Lesson.h"

PhoneRemote::PhoneRemote(Lesson& lesson, QWidget* window)
    : QObject(window), m_lesson(lesson), m_window(window)
{
    connect(&m_server, &MobileServer::receivedImage, this, &PhoneRemote::mobileCameraCapture);
    connect(&m_server, &MobileServer::receivedVideo, this, &PhoneRemote::mobileCameraVideo);
    connect(&m_server, &MobileServer::nextPage, this, &PhoneRemote::mobileNextPage);
    connect(&m_server, &MobileServer::lastPage, this, &PhoneRemote::mobileLastPage);
    connect(&m_server, &MobileServer::desktopNotice, this, [this](const QString& text) {
        LongWork::whenIdle(this, [text] { showNotice(text); });
    });
}

void PhoneRemote::addCommands(CommandTable& commands)
{
    using Kind = AppDownloadDlg::Kind;
    // The dialog lives on the stack, so the command returns only when it is closed.
    commands.add(ActionId::PhoneQrCode, [this] { QRCodeDlg(m_server, m_window).exec(); });
    commands.add(ActionId::PhoneAppDownload,
                 [this] { AppDownloadDlg(Kind::PhoneClient, m_window).exec(); });
    commands.add(ActionId::RemoteClientDownload,
                 [this] { AppDownloadDlg(Kind::RemoteControl, m_window).exec(); });
}

void PhoneRemote::mobileCameraCapture(const QImage& img)
{
    // The picture is captured by value, and the page is looked up when the work runs: a photo goes
    // to the page current then, not at its arrival.
    LongWork::whenIdle(this,
                       [this, img] { m_lesson.currentPage()->editor().addImage(img, img.rect()); });
}

void PhoneRemote::mobileCameraVideo(const QImage& img)
{
    // A skipped frame costs little, as each one merely replaces the background.
    if (!LongWork::isUnderWay())
        m_lesson.currentPage()->background().setBackgroundImage(img);
}

void PhoneRemote::mobileNextPage()
{
    // Turns are not saved up, or the lesson would jump several pages when the work ends.
    if (!LongWork::isUnderWay())
        m_lesson.gotoPage(m_lesson.currentIndex() + 1);
}

void PhoneRemote::mobileLastPage()
{
    if (!LongWork::isUnderWay())
        m_lesson.gotoPage(m_lesson.currentIndex() - 1);
}
