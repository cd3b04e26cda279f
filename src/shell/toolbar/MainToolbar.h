#pragma once

#include "foundation/ActionId.h"

#include <QWidget>

#include <vector>

class FigurePanel;
class QAbstractButton;
class ToolPanel;
class ButtonRow;
struct CommandButton;

/// The teaching tool bar along the bottom of the full-screen board, and the panels that pop up
/// above it. Clicks leave it as commands and as values.
///
/// It floats inside the board's window, masked to its plates. So it needs no compositor, no window
/// manager can move it or give it the keyboard, and the board takes ink all around it.
class MainToolbar : public QWidget
{
    Q_OBJECT

public:
    /// Covers `board`, whatever size that takes.
    explicit MainToolbar(QWidget* board);

    /// `current` counts from 0.
    void setPageIndex(int current, int count);
    /// True when a panel was open.
    bool hidePopups();
    /// Leaves no tool marked, so that the next click on any of them chooses it.
    void resetToolSelection();

    /// Sends a button's command; most commands close the panels first.
    void sendCommand(ActionId id);

    /// The commands of the menu, the erasers and the new pages, each list top to bottom.
    static std::vector<ButtonRow> listRows();

signals:
    void changePenColor(const QColor& color);
    void changePenTuxture(const QPixmap& pix);
    void changePenObject(const QPixmap& pix);
    void changePenWidth(int width);
    void changePenTrans(int trans);
    void changeFigureColor(const QColor& color);
    void changeFigureFillColor(const QColor& color);
    void changeFigureWidth(int width);
    void changeFigureTrans(int trans);
    void changeLineColor(const QColor& color);
    void changeLineWidth(int width);
    void changeLineTrans(int trans);
    void changePageColor(const QColor& color);
    void changePageImage(const QPixmap& pix);
    void actionClicked(ActionId actionId);
    /// Where the bars and open panels lie over the board, in the tool bar's coordinates.
    void platesChanged(const QRegion& plates);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolPanel* createLeftBar();
    ToolPanel* createMiddleBar();
    ToolPanel* createRightBar();
    void addPageIndicator(ToolPanel* bar);

    void addPopup(ToolPanel* panel);
    void addOpener(ToolPanel* bar, const CommandButton& entry, ToolPanel* panel);
    QAbstractButton* addGroup(ToolPanel* bar, const CommandButton& entry, ToolPanel* panel);

    void groupClicked(QAbstractButton* button, ToolPanel* panel, ActionId id);
    void checkToolButton(const QAbstractButton* button);
    void showPopup(ToolPanel* panel, const QWidget* button);
    void updateMask();

    QList<ToolPanel*> m_popups;
    QList<QAbstractButton*> m_toolButtons;
    FigurePanel* m_figurePanel = nullptr;
    QAbstractButton* m_pageIndex = nullptr;
    /// The group button that was clicked last.
    QAbstractButton* m_toolGroup = nullptr;
    bool m_openedByHolding = false;
};
