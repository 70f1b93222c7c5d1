// A fresh folder per test that the layer's whole file namespace points into: c: is its "home"
// folder, z: the sandbox itself (standing for the host root), the temporary directory lies
// under its "tmp" folder (z:\tmp\ruvimo-UID\) and the Windows directory is its "windir"
// folder. Create it before the first layer call; it is removed with everything in it.
#pragma once

#include <string>
#include <string_view>

namespace testdrv {

class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Host paths.
    const std::string& Root() const { return root_; }
    std::string Home() const { return root_ + "/home"; }
    std::string WindowsDirectory() const { return root_ + "/windir"; }

    // Writes bytes to a host file (created or truncated); fails the test on error.
    static void WriteFile(const std::string& host, std::string_view bytes);
    // The whole host file, or an empty string when it cannot be read.
    static std::string ReadFile(const std::string& host);

  private:
    std::string root_;
};

} // namespace testdrv
