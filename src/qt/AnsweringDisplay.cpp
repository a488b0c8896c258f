#include "qt/AnsweringDisplay.h"

#include <dlfcn.h>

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

bool xDisplayAnswers() {
    const ClientLibrary xcb("libxcb.so.1");
    auto* connect = xcb.function<void*(const char*, int*)>("xcb_connect");
    auto* hasError = xcb.function<int(void*)>("xcb_connection_has_error");
    auto* disconnect = xcb.function<void(void*)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect) {
        return false;
    }
    void* connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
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
