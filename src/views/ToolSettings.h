#pragma once

#include "pages/DrawingSettings.h"
#include "pages/ToolMode.h"

#include <QObject>

class CommandTable;
class Lesson;
class PageScene;

/// The tool mode and the drawing settings that all pages of the lesson share.
class ToolSettings : public QObject
{
    Q_OBJECT

public:
    ToolSettings(Lesson& lesson, QObject* parent);

    void addCommands(CommandTable& commands);

    const DrawingSettings& settings() const { return m_settings; }
    ToolMode toolMode() const { return m_toolMode; }
    void setToolMode(ToolMode mode);
    void setFigureKind(FigureKind kind);
    void setLineKind(LineKind kind);

    /// Takes the pen and the layout of new pages' pictures from the settings file.
    void readConfig();
    void applyPageSettings(PageScene* page) const;

    // A transparency is in percent.
    void changePenColor(const QColor& color) { change(m_settings.penColor, color); }
    void changePenTuxture(const QPixmap& pix) { change(m_settings.penTexture, pix); }
    void changePenObject(const QPixmap& pix) { change(m_settings.penObject, pix); }
    void changePenTrans(int trans) { changeTransparency(m_settings.penColor, trans); }
    void changePenWidth(int width) { change(m_settings.penWidth, width); }
    void changeFigureColor(const QColor& color) { change(m_settings.figureColor, color); }
    void changeFigureFillColor(const QColor& color) { change(m_settings.figureFillColor, color); }
    void changeFigureWidth(int width) { change(m_settings.figureWidth, width); }
    void changeFigureTrans(int trans) { changeTransparency(m_settings.figureColor, trans); }
    void changeLineColor(const QColor& color) { change(m_settings.lineColor, color); }
    void changeLineWidth(int width) { change(m_settings.lineWidth, width); }
    void changeLineTrans(int trans) { changeTransparency(m_settings.lineColor, trans); }
    void setLineStyle(LineStyle style) { change(m_settings.lineStyle, style); }
    void setFigureLineStyle(LineStyle style) { change(m_settings.shapeLineStyle, style); }

    // These two change the current page alone.
    void changePageColor(const QColor& color);
    void changePageImage(const QPixmap& pix);

signals:
    /// A tool that is no pen has taken over from a pen.
    void penPutDown();
    /// The pages have gained or lost the line between two writers.
    void dividerChanged();

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        field = value;
        handOut();
    }

    void enterMode(ToolMode mode);
    void changeTransparency(QColor& color, int percent);
    void handOut();

    Lesson& m_lesson;
    DrawingSettings m_settings;
    ToolMode m_toolMode = ToolMode::Pencil;
    ToolMode m_lastPenMode = ToolMode::Pencil;
    ToolMode m_lastEraserMode = ToolMode::LargePointEraser;
};
