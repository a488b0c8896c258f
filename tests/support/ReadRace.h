#pragma once
// A file changed by another program just as this one reads it.

#include <functional>
#include <optional>

namespace duvo::test {

// Runs the body in a child process whose first read(2) waits until
// `meanwhile` has run in another thread. Gives the body's result, -1 when the
// child did not end normally, or nothing when the child cannot hold its reads
// (an architecture whose calls the filter does not know, or a kernel that
// refuses it).
std::optional<int> withFirstReadAfter(const std::function<void()>& meanwhile,
                                      const std::function<int()>& body);

}  // namespace duvo::test
