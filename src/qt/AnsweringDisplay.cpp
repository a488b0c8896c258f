#include "qt/AnsweringDisplay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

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
// was written there. The client libraries write their reasons there; Qt's own
// attempt has shown them already where they matter.
template <typename What>
bool writesToErrorStream(What what) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        what();
        return false;
    }
    // A program started without its standard descriptors gets their numbers
    // for the pipe; its ends go above them, so that the error stream is held
    // apart from them and the read below sees the pipe's end.
    for (int& end : pipeEnds) {
        if (end <= STDERR_FILENO) {
            const int above = ::fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            ::close(end);
            end = above;
        }
    }
    if (pipeEnds[0] < 0 || pipeEnds[1] < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        what();
        return false;
    }
    std::fflush(stderr);
    // None where the program was started without one; it is closed again.
    const int errorStream = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const bool held = ::dup2(pipeEnds[1], STDERR_FILENO) >= 0;
    ::close(pipeEnds[1]);
    what();
    if (errorStream >= 0) {
        ::dup2(errorStream, STDERR_FILENO);
        ::close(errorStream);
    } else if (held) {
        ::close(STDERR_FILENO);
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
    // libxcb writes the reason that a display which answered gave for
    // refusing the connection (no authorization, say).
    bool answers = false;
    const bool refused = writesToErrorStream([&] {
        void* connection = connect(nullptr, nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    });
    return answers || refused;
}

}  // namespace

// Read as libwayland reads the name; nothing is sent on the descriptor and it
// stays open, so that one the program holds for something else (its error
// stream, say) is left as it was.
bool waylandSocketAnswers(const char* name) {
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(name, &end, 10);
    if (errno != 0 || end == name || *end != '\0' || fd < 0 || fd > INT_MAX) {
        return false;
    }
    int domain = 0;
    int type = 0;
    socklen_t size = sizeof domain;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX) {
        return false;
    }
    size = sizeof type;
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) {
        return false;
    }
    sockaddr_un peer{};
    size = sizeof peer;
    if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &size) != 0) {
        return false;
    }
    // A socket keeps its peer's name after the other end has closed (the
    // compositor that gave it has ended); the hang-up tells, at once.
    pollfd hangUp{static_cast<int>(fd), POLLRDHUP, 0};
    return ::poll(&hangUp, 1, 0) == 0;
}

namespace {

bool waylandDisplayAnswers() {
    const ClientLibrary wayland("libwayland-client.so.0");
    auto* connect = wayland.function<void*(const char*)>("wl_display_connect");
    auto* disconnect = wayland.function<void(void*)>("wl_display_disconnect");
    if (!connect || !disconnect) {
        return false;
    }
    // libwayland connects to WAYLAND_SOCKET alone where it is set, and would
    // take the descriptor over (and unset the name) to do so.
    if (const char* socket = std::getenv("WAYLAND_SOCKET")) {
        return waylandSocketAnswers(socket);
    }
    // libwayland writes why it found no display (XDG_RUNTIME_DIR unset, say),
    // which the one line saying so covers.
    bool answers = false;
    writesToErrorStream([&] {
        void* display = connect(nullptr);
        answers = display != nullptr;
        if (display) {
            disconnect(display);
        }
    });
    return answers;
}

}  // namespace

bool aDisplayAnswers() {
    return xDisplayAnswers() || waylandDisplayAnswers();
}

}  // namespace duvo
