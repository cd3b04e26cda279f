/*
 * Wraps the file in a small HTML page and shows it in the web view. play() builds the page anew
 * each time, stop() closes the view, and pause() calls a script function that the page defines, if
 * a view is open.
 */
#include "elements/players/FlashObject.h"

#include <QUrl>

namespace {
constexpr char kEmbeddingPage[] =
    "<body style='overflow-y: hidden'><embed id='flash' src='file:///%1' quality=high width=100% "
    "height=100% wmode=transparent type='application/x-shockwave-flash' ></embed></body>"
    "<style type='text/css'>html, body {margin:0; padding:0; overflow-x: hidden; "
    "overflow-y: hidden;}</style><script language='JavaScript'>"
    "function stop(){flash.StopPlay();}function play(){flash.Play();}</script>";
} // namespace

FlashObject::FlashObject(QGraphicsItem* parent)
    : WebPanel(ObjectType::Flash,
               {/*barHeight*/ 30, /*buttonTop*/ 1, ButtonBar::kPitch, /*bottomMargin*/ 1}, parent)
{
    m_buttons.addPlayPauseStop(this);
}

void FlashObject::setFile(const QString& path)
{
    m_file = EmbeddedFile(path, FileOrigin::Teacher);
}

void FlashObject::play()
{
    if (file().isEmpty())
        return;
    // The name may come from a stranger's lesson, and must not get out of its quotes.
    QString source = QUrl::toPercentEncoding(file(), "/");
    // The page already has three slashes after "file:", so "/home/a b.swf" goes in as
    // "home/a%20b.swf".
    if (source.startsWith('/'))
        source.remove(0, 1);
    platform::WebItem* view = openView();
    if (!view)
        return;
    view->enableDeveloperExtras();
    // Only a local page may embed a local file.
    view->setHtml(QString(kEmbeddingPage).arg(source), QUrl("file:///"));
}

void FlashObject::pause()
{
    // The page's own stop() halts the animation and leaves the view open, unlike
    // FlashObject::stop().
    if (webView())
        webView()->runScript("stop()");
}

void FlashObject::save(RecordWriter& out) const
{
    WebPanel::save(out);
    m_file.write(out);
}

void FlashObject::load(RecordReader& in)
{
    WebPanel::load(in);
    m_file.read(in);
}
