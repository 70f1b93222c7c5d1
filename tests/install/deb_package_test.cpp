// The Debian package of the build, made by CPack into a folder of the test's own and
// checked as Debian checks a package: lintian, its control fields, what it holds, and the
// program it installs. Nothing is installed on the machine.
#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

using e2e::RunResult;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The files (not the folders) under root, as absolute paths of the tree root stands for.
std::set<std::string> FilesUnder(const std::string& root) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (!entry.is_directory())
            files.insert("/" + std::filesystem::relative(entry.path(), root).string());
    return files;
}

// The libraries a program's dynamic section names, from readelf's account of it.
std::vector<std::string> NeededLibraries(const std::string& dynamicSection) {
    std::vector<std::string> libraries;
    const std::string mark = "Shared library: [";
    for (const std::string& line : Lines(dynamicSection)) {
        const auto start = line.find(mark);
        if (start != std::string::npos)
            libraries.push_back(
                line.substr(start + mark.size(), line.find(']', start) - start - mark.size()));
    }
    return libraries;
}

// Where the dynamic loader finds each library program needs, as ldd tells it.
std::map<std::string, std::string> LoadedFrom(const std::string& program) {
    std::map<std::string, std::string> paths;
    const RunResult listed = e2e::Run({"ldd", program});
    EXPECT_EQ(listed.status, 0) << listed.err;
    for (const std::string& line : Lines(listed.out)) {
        std::istringstream words(line);
        std::string soname, arrow, path;
        if (!(words >> soname >> arrow))
            continue;
        if (arrow == "=>" && words >> path)
            paths[soname] = path;
        else if (soname.starts_with("/")) // the loader itself, named by its path
            paths[std::filesystem::path(soname).filename()] = soname;
    }
    return paths;
}

// The package a library file comes from, as dpkg knows it, whether it names the file under
// /usr or not (the two are one folder); empty when none does.
std::string PackageOfFile(std::string path) {
    if (!path.starts_with("/"))
        return "";
    if (path.starts_with("/usr/"))
        path.erase(0, 4);
    const RunResult found = e2e::Run({"dpkg-query", "--search", "*" + path});
    if (found.status != 0 || found.out.empty())
        return "";
    const std::string first = Lines(found.out).front();
    return first.substr(0, first.find_first_of(":,"));
}

// The package names a Depends field lists, their versions left out.
std::set<std::string> NamesIn(const std::string& depends) {
    std::set<std::string> names;
    std::istringstream items(depends);
    for (std::string item; std::getline(items, item, ',');) {
        std::istringstream words(item);
        std::string name;
        words >> name;
        names.insert(name);
    }
    return names;
}

class DebianPackage : public testing::Test {
  protected:
    void SetUp() override {
        const std::string config = std::string(RUVIMO_BUILD_DIR) + "/CPackConfig.cmake";
        const RunResult made =
            e2e::Run({RUVIMO_CPACK, "-G", "DEB", "--config", config, "-B", Folder()},
                     e2e::CurrentEnvironment(), std::chrono::seconds(110));
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            if (entry.path().extension() == ".deb")
                deb = entry.path().string();
        ASSERT_FALSE(deb.empty()) << "cpack made no .deb in " << Folder();
    }
    std::string Folder() const { return sandbox.Root() + "/package"; }
    std::string Field(const std::string& name) const {
        const RunResult field = e2e::Run({"dpkg-deb", "--field", deb, name});
        EXPECT_EQ(field.status, 0) << field.err;
        return field.out.substr(0, field.out.find_last_not_of('\n') + 1);
    }
    // The package's files unpacked under the sandbox; the folder they lie in.
    std::string Unpacked() const {
        const std::string tree = sandbox.Root() + "/unpacked";
        const RunResult unpacked = e2e::Run({"dpkg-deb", "--extract", deb, tree});
        EXPECT_EQ(unpacked.status, 0) << unpacked.err;
        return tree;
    }

    testdrv::Sandbox sandbox;
    std::string deb;
};

// Warnings are allowed (the test's output lists them); an error is not.
TEST_F(DebianPackage, LintianFindsNoError) {
    const RunResult lint = e2e::Run({"lintian", "--fail-on", "error", deb},
                                    e2e::CurrentEnvironment(), std::chrono::seconds(110));
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    for (const std::string& line : Lines(lint.out))
        EXPECT_FALSE(line.starts_with("E: ")) << line;
    std::cout << lint.out;
}

TEST_F(DebianPackage, ControlFieldsNameTheSectionMaintainerAndTheChangelogsVersion) {
    EXPECT_EQ(Field("Package"), "ruvimo");
    EXPECT_EQ(Field("Section"), "graphics");
    EXPECT_NE(Field("Maintainer").find('@'), std::string::npos);
    EXPECT_EQ(Field("Description").rfind("browse folders of pictures\n", 0), 0u);
    const std::string tree = Unpacked();
    const RunResult changelog =
        e2e::Run({"dpkg-parsechangelog", "--file",
                  tree + "/usr/share/doc/ruvimo/changelog.Debian.gz", "--show-field", "Version"});
    ASSERT_EQ(changelog.status, 0) << changelog.err;
    EXPECT_EQ(changelog.out, Field("Version") + "\n");
}

// Exactly what `make install` puts under /usr, and Debian's two documents beside it.
TEST_F(DebianPackage, HoldsWhatTheInstallationInstallsAndDebiansDocuments) {
    const std::string stage = sandbox.Root() + "/stage";
    e2e::Environment env = e2e::CurrentEnvironment();
    e2e::SetVariable(env, "DESTDIR", stage);
    const RunResult installed = e2e::Run(
        {RUVIMO_CMAKE, "--install", RUVIMO_BUILD_DIR, "--prefix", "/usr", "--component", "ruvimo"},
        env);
    ASSERT_EQ(installed.status, 0) << installed.err;
    std::set<std::string> expected = FilesUnder(stage);
    expected.insert("/usr/share/doc/ruvimo/copyright");
    expected.insert("/usr/share/doc/ruvimo/changelog.Debian.gz");
    const std::string tree = Unpacked();
    EXPECT_EQ(FilesUnder(tree), expected);
    for (const char* compressed :
         {"/usr/share/man/man1/ruvimo.1.gz", "/usr/share/doc/ruvimo/changelog.Debian.gz"})
        EXPECT_EQ(e2e::Run({"gzip", "--test", tree + compressed}).status, 0) << compressed;
}

// The program is stripped, finds its libraries without a run path, and the package depends
// on the package of every library it needs.
TEST_F(DebianPackage, ProgramIsStrippedAndItsLibrariesArePackagesItDependsOn) {
    const std::string program = Unpacked() + "/usr/bin/ruvimo";
    const RunResult sections = e2e::Run({"readelf", "--section-headers", "--wide", program});
    ASSERT_EQ(sections.status, 0) << sections.err;
    EXPECT_EQ(sections.out.find(".symtab"), std::string::npos) << "not stripped";
    EXPECT_EQ(sections.out.find(".debug_"), std::string::npos) << "debugging sections kept";
    const RunResult dynamic = e2e::Run({"readelf", "--dynamic", "--wide", program});
    ASSERT_EQ(dynamic.status, 0) << dynamic.err;
    EXPECT_EQ(dynamic.out.find("RPATH"), std::string::npos);
    EXPECT_EQ(dynamic.out.find("RUNPATH"), std::string::npos);
    const std::set<std::string> depended = NamesIn(Field("Depends"));
    const std::vector<std::string> needed = NeededLibraries(dynamic.out);
    std::map<std::string, std::string> loaded = LoadedFrom(program);
    for (const std::string& soname : needed) {
        const std::string package = PackageOfFile(loaded[soname]);
        EXPECT_FALSE(package.empty()) << soname << " (" << loaded[soname] << ") is in no package";
        EXPECT_TRUE(depended.count(package))
            << soname << " of " << package << " is not in Depends: " << Field("Depends");
    }
    EXPECT_FALSE(needed.empty());
}

} // namespace
