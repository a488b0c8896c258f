#include "qt/AnsweringDisplay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace duvo {

namespace {

// The libraries are opened only here, after Qt failed, so that the program
// needs neither when a display opens.
class ClientLibrary {
public:
    explicit ClientLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    ~ClientLibrary() {
        if (handle_) {
            dlclose(handle_);
        }
    }
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    template <typename Function>
    Function* function(const char* name) const {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

// Runs what with the error stream held in a pipe, and says whether anything
// was written there. libxcb writes the reason that a display which answered
// gave for refusing the connection (no authorization, say); Qt's own attempt
// has shown it already.
template <typename What>
bool writesToErrorStream(What what) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        what();
        return false;
    }
    std::fflush(stderr);
    const int errorStream = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const bool held = errorStream >= 0 && ::dup2(pipeEnds[1], STDERR_FILENO) >= 0;
    ::close(pipeEnds[1]);
    what();
    if (held) {
        ::dup2(errorStream, STDERR_FILENO);
    }
    if (errorStream >= 0) {
        ::close(errorStream);
    }
    char byte = 0;
    const bool written = held && ::read(pipeEnds[0], &byte, 1) == 1;
    ::close(pipeEnds[0]);
    return written;
}

bool xDisplayAnswers() {
    const ClientLibrary xcb("libxcb.so.1");
    auto* connect = xcb.function<void*(const char*, int*)>("xcb_connect");
    auto* hasError = xcb.function<int(void*)>("xcb_connection_has_error");
    auto* disconnect = xcb.function<void(void*)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect) {
        return false;
    }
    bool answers = false;
    const bool refused = writesToErrorStream([&] {
        void* connection = connect(nullptr, nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    });
    return answers || refused;
}

bool waylandDisplayAnswers() {
    const ClientLibrary wayland("libwayland-client.so.0");
    auto* connect = wayland.function<void*(const char*)>("wl_display_connect");
    auto* disconnect = wayland.function<void(void*)>("wl_display_disconnect");
    if (!connect || !disconnect) {
        return false;
    }
    void* display = connect(nullptr);
    if (!display) {
        return false;
    }
    disconnect(display);
    return true;
}

}  // namespace

bool aDisplayAnswers() {
    return xDisplayAnswers() || waylandDisplayAnswers();
}

}  // namespace duvo
