#include "platform/files/user_account.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Entries are small; a database whose entry needs more than this is not believed.
constexpr std::size_t kLargestEntry = 1 << 20;

// One field of the effective user's entry. getpwuid_r fills a buffer of ours, so threads
// that ask at the same time (the path resolver runs on the decode thread too) each get
// their own answer.
std::string EntryField(char* passwd::*field) {
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kLargestEntry)
        buffer.resize(buffer.size() * 2);
    return found && found->*field ? found->*field : "";
}

} // namespace

std::string AccountHome() {
    return EntryField(&passwd::pw_dir);
}

std::string AccountName() {
    return EntryField(&passwd::pw_name);
}

} // namespace platform
