#pragma once
// Whether a child process gets on or waits for a lock that another holds.

#include <sys/types.h>

namespace duvo::test {

// Follows the child until it ends (true, with its wait status in `status`)
// or waits for an flock that another process holds (false; it runs on).
bool endsWithoutWaitingForALock(pid_t child, int& status);

}  // namespace duvo::test
