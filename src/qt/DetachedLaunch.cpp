#include "qt/DetachedLaunch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <string>
#include <string_view>

extern char** environ;

namespace duvo {

namespace {

// The watcher, a shell adopted by the system, runs the launcher in the
// foreground and writes its status to descriptor 3. The launcher itself does
// not get the pipe, so a browser it starts does not hold it.
constexpr const char* kWatcher = "xdg-open \"$1\" 3>&-; echo $? >&3";

// The read end of the status pipe, closed with its notifier.
class StatusPipe : public QSocketNotifier {
public:
    StatusPipe(int fd, QObject* owner) : QSocketNotifier(fd, QSocketNotifier::Read, owner) {}
    ~StatusPipe() override { ::close(static_cast<int>(socket())); }
};

// The program's child: it leaves the program's session, sets up what the
// watcher starts with and forks the watcher, then ends at once so that the
// watcher is adopted by the system. Being the child of a threaded program,
// it makes only calls that are safe in a signal handler; its signals came
// blocked, so none of the program's handlers runs here.
[[noreturn]] void startWatcher(int statusFd, char* const argv[]) {
    ::setsid();
    // Every signal at its default: an ignored one would pass through exec to
    // the launcher and to what it starts.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number) {
        ::sigaction(number, &defaults, nullptr);
    }
    // The pipe goes to 3 before 0-2 are set up, as it holds one of them when
    // the program runs with its standard streams closed.
    bool moved = statusFd == 3 ? ::fcntl(3, F_SETFD, 0) == 0 : ::dup2(statusFd, 3) == 3;
    int null = ::open("/dev/null", O_RDWR);
    if (!moved || null < 0) {
        ::_exit(1);
    }
    for (int fd = 0; fd < 3; ++fd) {
        if (fd != null && ::dup2(null, fd) != fd) {
            ::_exit(1);
        }
    }
    if (null > 2) {
        ::close(null);
    }
    pid_t watcher = ::_Fork();
    if (watcher == 0) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve("/bin/sh", argv, environ);
        ::_exit(127);
    }
    ::_exit(watcher < 0 ? 1 : 0);
}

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
    sigset_t all;
    sigfillset(&all);
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, &all, &before);
    pid_t child = ::fork();
    if (child == 0) {
        startWatcher(status[1], argv);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(status[1]);
    int ended = 0;
    // The child only forks the watcher, so this wait is short.
    while (child > 0 && ::waitpid(child, &ended, 0) < 0 && errno == EINTR) {
    }
    if (child < 0 || !WIFEXITED(ended) || WEXITSTATUS(ended) != 0) {
        ::close(status[0]);
        failed();
        return;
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
