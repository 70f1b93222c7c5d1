// The program started without anyone to see it, for the tools and fuzz targets that load
// pictures through it: its windows hidden on Qt's offscreen platform, its drive map, settings
// and temporary directory pointed into a private work folder, so that the user's own are
// never read or written. c: is the folder given, z: the work folder; the current directory is
// c:\. Message boxes are answered OK at once and the last one is kept.
#pragma once

#include <filesystem>
#include <string>

class HeadlessProgram {
  public:
    HeadlessProgram() = default;
    ~HeadlessProgram(); // destroys the windows and removes the work folder
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // Starts the program on folder; false, with the reason in Failure(), when it cannot.
    bool Start(const std::filesystem::path& folder);
    const std::string& Failure() const { return failure_; }

    // "caption: text" of the last message box, empty when none was shown.
    static std::string LastBox();

    // Dispatches every message queued, as the message loop would, without waiting for more.
    static void PumpAll();

  private:
    std::filesystem::path work_;
    std::string failure_;
};
