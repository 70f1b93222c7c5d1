// The files of the picture corpus run through ruvimo-dump and a comparison, four files at a
// time, each worker writing into a folder of its own inside a temporary folder that goes at
// the end.
#pragma once

#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/screen_image.h"
#include "tests/tools/corpus_pictures.h"

#include <algorithm>
#include <atomic>
#include <concepts>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace corpus_dumps {

namespace fs = std::filesystem;

// Every regular file below folder that keep(its path) takes, sorted.
template <std::predicate<const fs::path&> Keep>
std::vector<fs::path> FilesUnder(const fs::path& folder, const Keep& keep) {
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file() && keep(item.path()))
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every file below folder whose name ends in extension, sorted.
inline std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
    return FilesUnder(folder, [&](const fs::path& file) { return file.extension() == extension; });
}

// compare(item, folder) for every item, folder the worker's own; the results in the items'
// order.
template <class Items, class Compare> auto CompareAll(const Items& items, const Compare& compare) {
    using Result = decltype(compare(*std::begin(items), fs::path()));
    const fs::path root = fs::temp_directory_path() / ("corpus-" + std::to_string(getpid()));
    std::vector<Result> results(std::size(items));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            const fs::path folder = root / std::to_string(w);
            fs::create_directories(folder);
            for (std::size_t i = next++; i < results.size(); i = next++)
                results[i] = compare(items[i], folder);
        });
    for (std::thread& worker : workers)
        worker.join();
    fs::remove_all(root);
    return results;
}

// What ruvimo-dump made of one file.
struct Dumped {
    std::string name;    // the file as the test's table names it
    std::string file;    // its path, as ruvimo-dump was given it
    e2e::RunResult dump; // its exit status and what it wrote on stderr
    bool wrote = false;  // whether it left a picture file
    e2e::Image ours;     // that picture as shown, when it succeeded
};

// ruvimo-dump on file, its picture written into folder as the reader leaves it (no turn, no
// colour profile applied: the reference tools apply neither): a Result (a Dumped, or a test's
// own kind of one with its reference pictures beside it) with the dump's part filled in.
template <class Result = Dumped>
Result Dump(std::string name, const fs::path& file, const fs::path& folder) {
    const fs::path out = folder / "dump.ppm";
    fs::remove(out);
    Result r{};
    r.name = std::move(name);
    r.file = file.string();
    r.dump = e2e::Run({RUVIMO_DUMP, file.string(), out.string(), "--as-stored"});
    r.wrote = fs::exists(out);
    if (r.dump.status == 0)
        r.ours = corpus_pictures::ShownNetpbm(testdrv::Sandbox::ReadFile(out.string()));
    return r;
}

// A refusal: exit status 1, one line on stderr naming the file and the reason, no picture file.
inline void ExpectRefusal(const Dumped& d, const std::string& reason) {
    EXPECT_EQ(d.dump.status, 1) << d.name;
    EXPECT_EQ(d.dump.err, "ruvimo-dump: " + d.file + ": " + reason + "\n");
    EXPECT_FALSE(d.wrote) << d.name << ": a picture file is left";
}

} // namespace corpus_dumps
