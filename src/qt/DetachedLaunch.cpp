#include "qt/DetachedLaunch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <string>
#include <string_view>

extern char** environ;

namespace duvo {

namespace {

// The shell starts a subshell in the background and ends at once; the
// subshell, adopted by the system, runs the launcher and writes its status
// to descriptor 3. The launcher itself does not get the pipe, so a browser
// it starts does not hold it.
constexpr const char* kWatcher = "( xdg-open \"$1\" 3>&-; echo $? >&3 ) &";

// The read end of the status pipe, closed with its notifier.
class StatusPipe : public QSocketNotifier {
public:
    StatusPipe(int fd, QObject* owner) : QSocketNotifier(fd, QSocketNotifier::Read, owner) {}
    ~StatusPipe() override { ::close(static_cast<int>(socket())); }
};

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    explicit SpawnSetup(int statusFd) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, statusFd, 3);
        posix_spawnattr_init(&attributes);
        // Its own session, out of reach of the terminal's signals to the
        // program, and the signals the program ignores back to their defaults.
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGXFSZ);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
};

}  // namespace

void launchDetached(const QByteArray& target, std::function<void()> failed, QObject* owner) {
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) {
        failed();
        return;
    }
    std::string argument = target.toStdString();
    char sh[] = "sh";
    char c[] = "-c";
    std::string watcher = kWatcher;
    char* argv[] = {sh, c, watcher.data(), sh, argument.data(), nullptr};
    pid_t shell = 0;
    SpawnSetup setup(status[1]);
    int spawned = posix_spawn(&shell, "/bin/sh", &setup.actions, &setup.attributes, argv, environ);
    ::close(status[1]);
    if (spawned != 0) {
        ::close(status[0]);
        failed();
        return;
    }
    // The shell only starts the subshell, so this wait is short.
    while (::waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
    }
    auto* pipe = new StatusPipe(status[0], owner);
    QObject::connect(pipe, &QSocketNotifier::activated, pipe, [pipe, failed = std::move(failed)] {
        char text[16] = {};
        ssize_t n = ::read(static_cast<int>(pipe->socket()), text, sizeof text - 1);
        pipe->setEnabled(false);
        pipe->deleteLater();
        if (n <= 0 || std::string_view(text, static_cast<std::size_t>(n)) != "0\n") {
            failed();
        }
    });
}

}  // namespace duvo
