#pragma once

#include <QDialog>

#include <memory>

class PPT_GraphicsView;

namespace platform {
class SlideShow;
}

/// The overlay's window, above everything on the desktop. Open one of its two modes, then exec().
/// However it is closed, its slide show ends with it.
class PPT_View : public QDialog
{
    Q_OBJECT

public:
    PPT_View();
    ~PPT_View() override;

    /// False, and reported unless the file is missing, when the show could not be started.
    bool openPpt(const QString& filePath);
    void openTransparent();

    PPT_GraphicsView* view() const { return m_view; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PPT_GraphicsView* m_view = nullptr;
    std::unique_ptr<platform::SlideShow> m_show;
};
