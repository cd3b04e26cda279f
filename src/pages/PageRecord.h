#pragma once

#include <QtGlobal>

#include <memory>

class PageScene;
class QString;
class RecordReader;
class RecordWriter;

/// Writes a page's background, objects, teaching tools and operation log.
void writePage(RecordWriter& out, PageScene& page);

/// The same with an empty log, as the classroom gets it.
void saveForTransfer(RecordWriter& out, PageScene& page);

/// A page as its record gave it.
struct PageReading
{
    /// Null when the background, the objects or the tools are damaged.
    std::unique_ptr<PageScene> page;
    /// Where the operation log began, when it alone could not be read: the page then has its
    /// objects and tools but no history, and the stream has failed somewhere after this.
    qint64 lostLogAt = -1;
};

/// The stream has failed when the reading shows damage.
PageReading readPageRecord(RecordReader& in);

/// Null when any part of the record is damaged; the stream has then failed.
std::unique_ptr<PageScene> readPage(RecordReader& in);

/// Writes each visible stroke as a picture file into the folder. False if one could not be written.
bool saveStrokeImages(const PageScene& page, const QString& folder);
