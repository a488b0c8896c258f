#pragma once
// A document for a CUPS queue, sent by the program itself. Qt's CUPS engine
// submits its pages and drops the print server's answer, so a queue that does
// not accept jobs, or a server that has gone, would pass for a good print.
// Instead the engine writes the pages to a temporary file of ours, and the
// file goes to the queue with the options the print dialog chose, the answer
// checked at every step.

#include <QTemporaryFile>
#include <memory>

class QPrinter;

namespace duvo {

class CupsDocument {
public:
    // Sends the printer's next document to a file of ours when the printer is
    // a CUPS queue; nothing when it prints to a file. Call before the painter
    // begins.
    static std::unique_ptr<CupsDocument> divert(QPrinter& printer);
    // The printer prints to its queue again and the file is removed.
    ~CupsDocument();
    CupsDocument(const CupsDocument&) = delete;
    CupsDocument& operator=(const CupsDocument&) = delete;

    // Submits the ended document under the printer's document name. Pages
    // that could not be written whole (a full disk, which Qt's engine does
    // not report), or a server that does not take them whole, raise
    // PrinterError, and no job of them is left in the queue.
    void submit();

private:
    explicit CupsDocument(QPrinter& printer);
    // Whether the engine wrote the whole file.
    bool whole();
    // Qt's engine writes nothing more after a failed write, for every later
    // document of its printer; a new engine for the same queue starts clean.
    void renewEngine();
    // Sends the file as the job's one document; false when the server stops
    // taking it.
    bool sendPages();

    QPrinter& printer_;
    QTemporaryFile pages_;
};

}  // namespace duvo
