// The corpus tests' tables of files whose outcome is not the usual one: each file checked
// against its row, the outcomes counted and the counts printed in one line.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corpus_tally {

template <class Expected> using Counts = std::map<decltype(Expected::outcome), int>;

// check(result, expected) for each result, expected the table's row of its name or usual
// where the table has none, and the outcomes counted. A file the table lists that no result
// names is a failure: the table no longer matches the corpus.
template <class Result, class Expected, class Check>
Counts<Expected> CheckEach(const std::vector<Result>& results,
                           const std::map<std::string, Expected>& table, const Expected& usual,
                           const Check& check) {
    Counts<Expected> counts;
    std::set<std::string> named;
    for (const Result& r : results) {
        const auto row = table.find(r.name);
        const Expected& expected = row == table.end() ? usual : row->second;
        ++counts[expected.outcome];
        named.insert(r.name);
        check(r, expected);
    }
    for (const auto& row : table)
        EXPECT_TRUE(named.contains(row.first)) << row.first << " is listed but not in the corpus";
    return counts;
}

// "NAME corpus: " and each outcome's count with its label, separated by commas.
template <class Outcome>
void Print(const std::string& corpus, std::map<Outcome, int> counts,
           const std::vector<std::pair<Outcome, std::string>>& labels) {
    std::string line = corpus + " corpus:";
    for (std::size_t i = 0; i < labels.size(); ++i)
        line += (i ? ", " : " ") + std::to_string(counts[labels[i].first]) + " " + labels[i].second;
    std::printf("%s\n", line.c_str());
}

} // namespace corpus_tally
