#include "qt/OpenDisplay.h"

#include <dlfcn.h>

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "qt/AnsweringDisplay.h"

namespace duvo {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> category;
    QString text;

    QMessageLogContext context() const {
        return QMessageLogContext(nullptr, 0, nullptr, category ? category->c_str() : nullptr);
    }
};

std::vector<HeldMessage> heldMessages;

// The platform asked for, as Qt takes it: the environment, then the command line.
QString requestedPlatform;

QString platformAskedFor(int argc, char** argv) {
    QString name = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            name = QString::fromLocal8Bit(argv[++i]);
        }
    }
    return name;
}

// A platform that Qt tried: one whose plugin it could not find, or one it
// found that did not start.
struct FailedPlatform {
    QString name;
    bool found;
};

// Those that Qt's lines name (in its own wording) or, where the logging rules
// hide those lines, those asked for; none when nothing was asked for and Qt
// chose X or Wayland itself.
std::vector<FailedPlatform> failedPlatforms() {
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    static const QString notStarted = QStringLiteral("Could not load the Qt platform plugin \"");
    std::vector<FailedPlatform> failed;
    for (const HeldMessage& message : heldMessages) {
        const bool found = message.text.startsWith(notStarted);
        if (!found && !message.text.startsWith(notFound)) {
            continue;
        }
        const qsizetype from = (found ? notStarted : notFound).size();
        failed.push_back({message.text.mid(from, message.text.indexOf(u'"', from) - from), found});
    }
    if (failed.empty()) {
        for (const QString& asked : requestedPlatform.split(u';', Qt::SkipEmptyParts)) {
            failed.push_back({asked.section(u':', 0, 0).toLower(), true});
        }
    }
    return failed;
}

// Only X and Wayland platforms that Qt found but could not start, and no
// display of either kind answering: a platform asked for by name may fail
// where the other kind of display answers.
bool noDisplayAnswers(const std::vector<FailedPlatform>& failed) {
    const auto wantsItsDisplay = [](const FailedPlatform& platform) {
        return platform.found && (platform.name == u"xcb" || platform.name.startsWith(u"wayland"));
    };
    return std::all_of(failed.begin(), failed.end(), wantsItsDisplay) && !aDisplayAnswers();
}

QString platformFailedMessage(const std::vector<FailedPlatform>& failed) {
    QStringList names;
    for (const FailedPlatform& platform : failed) {
        names.append(u'„' + platform.name + u'”');
    }
    names.removeDuplicates();
    if (names.isEmpty()) {
        return QStringLiteral("Nie można uruchomić platformy Qt; przyczyna według Qt:");
    }
    return QStringLiteral("Nie można uruchomić platformy Qt %1; przyczyna według Qt:")
        .arg(names.join(u" ani "));
}

// libwayland writes its own lines (why it finds no display: XDG_RUNTIME_DIR
// unset, say) to the error stream, past Qt's; while Qt's platform starts they
// are held with Qt's, and otherwise they go there as libwayland sends them.
// Qt's Wayland platform has a thread of its own that libwayland may write from.
std::atomic<bool> holdingWaylandLines = false;

void waylandLine(const char* format, va_list arguments) {
    if (!holdingWaylandLines) {
        std::vfprintf(stderr, format, arguments);
        return;
    }
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    QString text = QString::fromLocal8Bit(line);
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    heldMessages.push_back({QtWarningMsg, std::nullopt, text});
}

// Opens the Wayland client library, where it is installed, before Qt's Wayland
// platform opens the same one, so that its lines come to waylandLine.
void holdWaylandLines() {
    void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    auto* setHandler = wayland ? reinterpret_cast<void (*)(void (*)(const char*, va_list))>(
                                     dlsym(wayland, "wl_log_set_handler_client"))
                               : nullptr;
    if (setHandler) {
        setHandler(waylandLine);
        holdingWaylandLines = true;
    }
}

// Qt ends with a fatal error when no platform starts, after a few lines of its
// own; those are held back until it is known whether it did. Where no display
// answers, they say only that; otherwise they are the cause.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back(
            {type, context.category ? std::optional<std::string>(context.category) : std::nullopt, text});
        return;
    }
    // The probe's own lines are the probe's to hold.
    holdingWaylandLines = false;
    const std::vector<FailedPlatform> failed = failedPlatforms();
    if (noDisplayAnswers(failed)) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    } else {
        std::fprintf(stderr, "%s\n", qUtf8Printable(platformFailedMessage(failed)));
        for (const HeldMessage& message : heldMessages) {
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(qFormatLogMessage(message.type, message.context(), message.text)));
        }
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    requestedPlatform = platformAskedFor(argc, argv);
    // libwayland takes over whatever descriptor WAYLAND_SOCKET names (the
    // error stream, say), and Qt's Wayland platform ends the program, without
    // a word or after its own, when that does not answer. A name of no
    // compositor's socket is made one that libwayland refuses, as it refuses
    // any name that is no number, so that Qt goes on to its next platform and
    // the descriptor stays the program's.
    if (const char* socket = std::getenv("WAYLAND_SOCKET"); socket && !waylandSocketAnswers(socket)) {
        ::setenv("WAYLAND_SOCKET", "none", 1);
    }
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    holdWaylandLines();
    auto application = std::make_unique<QApplication>(argc, argv);
    holdingWaylandLines = false;
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        previous(message.type, message.context(), message.text);
    }
    heldMessages.clear();
    return application;
}

}  // namespace duvo
