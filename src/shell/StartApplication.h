#pragma once
// Bringing the program up: the first start's install, the title page, every
// window in its fixed order, and the single-instance lock.

#include <filesystem>
#include <memory>

#include "ui/Application.h"
#include "ui/Platform.h"

namespace duvo {

inline constexpr const char* kInstanceLockName = "CREATE_MUTEX_TEST";

// Starts the program in an install folder (created with the defaults when it
// is missing, each missing default put back when it exists) and returns the
// application ready for Run(), its login window the main form. A write past
// the process's file-size limit fails as a write error from the start on; once
// the lock is taken, the temporary files of catalogue rewrites that were
// killed are removed. When start-up fails (the failure is shown in the error
// box) or another instance holds the lock ("Program otwarty!"), every window
// is gone again and the result is empty: the program should end with a
// failure status.
std::unique_ptr<TApplication> startApplication(Platform& platform,
                                               const std::filesystem::path& installFolder);

}  // namespace duvo
