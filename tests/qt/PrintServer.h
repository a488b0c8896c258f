#pragma once
// A CUPS print server of the test's own: cupsd in the foreground with its
// configuration, spool and logs in a temporary folder, listening on a socket
// there, with one raw queue "q" that prints into /dev/null. While it lives,
// every CUPS client of the process (the library, Qt's print dialog) and the
// administration commands talk to it, through CUPS_SERVER.

#include <cups/cups.h>

#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace duvo::test {

class PrintServer {
public:
    static constexpr const char* queue = "q";

    struct Job {
        int id = 0;
        std::string name;
        int copies = 1;
        ipp_jstate_t state = IPP_JSTATE_PENDING;
    };

    // The configuration lines beyond those the server needs (limits).
    explicit PrintServer(const std::string& configuration = {});
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Why the server does not run on this machine (no cupsd, not allowed to
    // start, no queue); empty when it runs.
    const std::string& unavailable() const { return unavailable_; }
    // Runs an administration command on the queue ("cupsreject", "cupsdisable");
    // false when it fails.
    bool administer(const std::string& command);
    // Ends the server, as when the print server goes down.
    void stop();
    // Every job of the queue, finished or not; nothing when the server does not answer.
    std::optional<std::vector<Job>> jobs() const;

private:
    void start(const std::string& configuration);
    std::string socket() const;
    // What the server said when it ended.
    std::string log() const;

    TempFolder folder_;
    QProcess cupsd_;
    std::string unavailable_;
    std::optional<std::string> formerServer_;
};

}  // namespace duvo::test
