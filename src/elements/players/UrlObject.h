#pragma once

#include "elements/players/WebPanel.h"

class QUrl;

/// A live web page or local HTML file. Only its address is saved, and it is loaded only while the
/// object is on a page.
class UrlObject : public WebPanel
{
    Q_OBJECT

public:
    explicit UrlObject(QGraphicsItem* parent = nullptr);

    QString address() const { return m_address; }
    /// A URL, an address without its "http://", or the full path of a file.
    void setUrl(const QString& address);

    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void showAddress();
    void linkClicked(const QUrl& url);

    QString m_address;
};
