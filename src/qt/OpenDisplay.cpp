#include "qt/OpenDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace duvo {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// Qt ends with a fatal error when it finds no display it can use, after a
// few lines of its own; those are held back until it is known whether it did.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back(
        {type, context.category ? std::optional<std::string>(context.category) : std::nullopt, text});
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const char* category = message.category ? message.category->c_str() : nullptr;
        previous(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
    }
    heldMessages.clear();
    return application;
}

}  // namespace duvo
