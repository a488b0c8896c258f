#pragma once
// Whether a child process gets on or waits for a lock that another holds.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace duvo::test {

// Follows the child until it ends (true, with its wait status in `status`)
// or waits for an flock that another process holds (false; it runs on).
bool endsWithoutWaitingForALock(pid_t child, int& status);

// Another program's change of a file: a process of its own (the lock would go
// to every process forked while it is held) takes the file's change lock and
// holds it until `finish` has it write the bytes to the file.
class OtherProgramsChange {
public:
    explicit OtherProgramsChange(const std::filesystem::path& file);
    ~OtherProgramsChange();
    OtherProgramsChange(const OtherProgramsChange&) = delete;
    OtherProgramsChange& operator=(const OtherProgramsChange&) = delete;

    // True once the other process holds the lock.
    bool held() const { return held_; }

    // Writes the bytes, lets go of the lock and ends the process; true when
    // all of it went well.
    bool finish(const std::string& bytes);

private:
    pid_t process_ = -1;
    int go_ = -1;
    bool held_ = false;
};

}  // namespace duvo::test
