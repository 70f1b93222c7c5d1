// A folder of the picture corpus run file by file through a comparison, four files at a time,
// each worker with a dump file of its own in a temporary folder that goes at the end.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corpus_dumps {

namespace fs = std::filesystem;

// Every file below folder whose name ends in extension, sorted.
inline std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.path().extension() == extension)
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

// compare(file, dumpPath) for every file, the results in the files' order.
template <class Compare>
auto CompareAll(const std::vector<fs::path>& files, const Compare& compare) {
    using Result = decltype(compare(files.front(), fs::path()));
    const fs::path folder = fs::temp_directory_path() / ("corpus-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            const fs::path dump = folder / ("dump" + std::to_string(w) + ".ppm");
            for (std::size_t i = next++; i < files.size(); i = next++)
                results[i] = compare(files[i], dump);
        });
    for (std::thread& worker : workers)
        worker.join();
    fs::remove_all(folder);
    return results;
}

} // namespace corpus_dumps
