#include "PrintServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace duvo::test {

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the process's CUPS clients at a server; the library keeps the server
// it found first until told to look again.
void useServer(const std::optional<std::string>& server) {
    if (server) {
        setenv("CUPS_SERVER", server->c_str(), 1);
    } else {
        unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
}

// A command's failure with what it said, or nothing when it succeeded.
std::optional<std::string> failureOf(const QString& program, const QStringList& arguments) {
    QProcess command;
    command.setProcessChannelMode(QProcess::MergedChannels);
    command.start(program, arguments);
    if (!command.waitForStarted()) {
        return program.toStdString() +
               " cannot run (Debian package cups-client): " + command.errorString().toStdString();
    }
    command.waitForFinished(60000);
    if (command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0) {
        return std::nullopt;
    }
    return program.toStdString() + " " + arguments.join(' ').toStdString() +
           " failed: " + command.readAll().toStdString();
}

}  // namespace

PrintServer::PrintServer(const std::string& configuration) {
    if (const char* server = std::getenv("CUPS_SERVER")) {
        formerServer_ = server;
    }
    start(configuration);
}

PrintServer::~PrintServer() {
    stop();
    useServer(formerServer_);
}

std::string PrintServer::socket() const {
    return (folder_.path() / "cups.sock").string();
}

std::string PrintServer::log() const {
    return contents(folder_.path() / "log" / "error_log");
}

void PrintServer::start(const std::string& configuration) {
    const fs::path root = folder_.path();
    for (const char* sub : {"conf", "spool/tmp", "cache", "state", "log"}) {
        fs::create_directories(root / sub);
    }
    write(root / "conf" / "cupsd.conf",
          "Listen " + socket() +
              "\n"
              "Browsing No\nWebInterface No\nLogLevel warn\nDefaultPolicy open\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy open>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
              "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
              "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n" +
              configuration);
    write(root / "conf" / "cups-files.conf",
          "ServerRoot " + (root / "conf").string() + "\nRequestRoot " + (root / "spool").string() +
              "\nTempDir " + (root / "spool" / "tmp").string() + "\nCacheDir " + (root / "cache").string() +
              "\nStateDir " + (root / "state").string() + "\nErrorLog " +
              (root / "log" / "error_log").string() + "\nAccessLog " +
              (root / "log" / "access_log").string() + "\nPageLog " + (root / "log" / "page_log").string() +
              "\nPrintcap " + (root / "printcap").string() + "\nFileDevice Yes\n");

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(QStringLiteral("cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"),
                  QString::fromStdString((root / "conf" / "cupsd.conf").string()), QStringLiteral("-s"),
                  QString::fromStdString((root / "conf" / "cups-files.conf").string())});
    if (!cupsd_.waitForStarted()) {
        unavailable_ = "cupsd cannot run (Debian package cups-daemon): " + cupsd_.errorString().toStdString();
        return;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (cupsd_.waitForFinished(50)) {
            unavailable_ = "cupsd ended at its start: " + cupsd_.readAll().toStdString() + log();
            return;
        }
        if (http_t* http = httpConnect2(socket().c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1,
                                        1000, nullptr)) {
            httpClose(http);
            break;
        }
        if (waited.elapsed() > 30000) {
            unavailable_ = "cupsd does not answer on " + socket() + ": " + log();
            stop();
            return;
        }
    }
    useServer(socket());
    const QString server = QString::fromStdString(socket());
    if (auto failed = failureOf(QStringLiteral("lpadmin"),
                                {QStringLiteral("-h"), server, QStringLiteral("-p"), queue,
                                 QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                                 QStringLiteral("-m"), QStringLiteral("raw")})) {
        unavailable_ = "no queue on the test's print server: " + *failed;
        stop();
    }
}

void PrintServer::stop() {
    if (cupsd_.state() == QProcess::NotRunning) {
        return;
    }
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(30000)) {
        cupsd_.kill();
        cupsd_.waitForFinished();
    }
}

bool PrintServer::administer(const std::string& command) {
    auto failed = failureOf(QString::fromStdString(command),
                            {QStringLiteral("-h"), QString::fromStdString(socket()), queue});
    if (failed) {
        ADD_FAILURE() << *failed;
    }
    return !failed;
}

std::optional<std::vector<PrintServer::Job>> PrintServer::jobs() const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 (std::string("ipp://localhost/printers/") + queue).c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const wanted[] = {"job-id", "job-name", "copies", "job-state"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response || ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        ippDelete(response);
        return std::nullopt;
    }
    std::vector<Job> found;
    Job* job = nullptr;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (ippGetGroupTag(a) != IPP_TAG_JOB || !name) {
            job = nullptr;
            continue;
        }
        if (!job) {
            job = &found.emplace_back();
        }
        const std::string n = name;
        if (n == "job-id") {
            job->id = ippGetInteger(a, 0);
        } else if (n == "job-name") {
            job->name = ippGetString(a, 0, nullptr);
        } else if (n == "copies") {
            job->copies = ippGetInteger(a, 0);
        } else if (n == "job-state") {
            job->state = static_cast<ipp_jstate_t>(ippGetInteger(a, 0));
        }
    }
    ippDelete(response);
    return found;
}

}  // namespace duvo::test
