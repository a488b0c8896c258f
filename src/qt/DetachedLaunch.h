#pragma once
// Starts the desktop's launcher (xdg-open) apart from the program: the
// launch is no child of the program, so the program's end neither stops it
// nor waits for it, and nothing of it reaches the program's streams. It gets
// every signal at its default and none blocked, whatever the program ignores
// or blocks. Its exit status still comes back through a pipe, whatever
// standard streams the program has, so a launch that fails, or a launcher
// that cannot be started, is heard of while the program runs.

#include <QByteArray>
#include <QObject>
#include <functional>

namespace duvo {

// Calls failed (later, from the event loop, or at once when nothing could be
// started) unless the launcher ends with status 0. What is still waiting for
// a status goes with owner.
void launchDetached(const QByteArray& target, std::function<void()> failed, QObject* owner);

}  // namespace duvo
