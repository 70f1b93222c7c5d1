#include "fuzz/picture_file.h"

#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kName = "fuzz.bin";

std::filesystem::path folder;

void WriteTo(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Write(const std::uint8_t* data, std::size_t size, const char* name = kName) {
    WriteTo(folder / name, data, size);
}

// The watcher thread is stopped first: at exit it would wake on the folder's removal and
// read what the exit has already destroyed.
void StopAndRemoveFolder() {
    StopWatcher();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

// Started at the first input and kept to the end of the run: its windows are never
// destroyed, since the run ends in exit().
void StartOnce() {
    static HeadlessProgram* program = nullptr;
    if (program)
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvimo-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    Write(nullptr, 0);
    program = new HeadlessProgram;
    if (!program->Start(folder)) {
        std::fprintf(stderr, "%s\n", program->Failure().c_str());
        std::abort();
    }
    // Registered after the start, so that it runs before the started parts' statics go.
    std::atexit(StopAndRemoveFolder);
}

} // namespace

void StartFuzzProgram() {
    StartOnce();
}

const char* FuzzPictureFile(const std::uint8_t* data, std::size_t size) {
    StartOnce();
    Write(data, size);
    return kName;
}

void FuzzFolderFile(const char* name, const std::uint8_t* data, std::size_t size) {
    StartOnce();
    Write(data, size, name);
}

void FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
    StartOnce();
    WriteTo(std::filesystem::path(std::getenv("RUVIMO_WINDIR")) / "ruvimo.ini", data, size);
}

int FuzzPictureEntry() {
    return FindEntryByName(kName);
}
