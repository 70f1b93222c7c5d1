// WinHelpA: finding, reading and checking the help file, and saying what went wrong.
#include "platform/win_help.h"
#include "platform/files/file_read.h"
#include "platform/help/help_book.h"
#include "platform/help/help_search.h"
#include "platform/help_backend.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/win_window.h"

#include <cstring>
#include <limits>

namespace platform {
namespace {

// Bounds how far the caller's keyword string is scanned. A longer keyword is cut to its first 255
// bytes, and the cut text is what gets looked up and quoted in the message.
constexpr std::size_t kMaxKeyword = 255;

// The help viewer's own box: a modal one would run a loop here, with the working
// directory the caller set for the help file still in force.
void Tell(HWND owner, const std::string& text) {
    // A handle that is null or no longer names a window becomes null, which ShowHelpProblem
    // accepts as having no owner.
    ShowHelpProblem(IsWindow(owner) ? owner : nullptr, text);
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string NotFound(const char* file, const HelpFileSearch& search) {
    std::string text = "Cannot find the help file " + Quoted(file) + ". It was looked for in:";
    for (const std::string& place : search.places)
        text += "\n" + place;
    return text;
}

std::string Unreadable(const std::string& host, FileReadState state) {
    // The size in this wording is written out by hand, so changing kMaxHelpFileSize means changing
    // the text as well.
    std::string why = state == FileReadState::TooLarge ? "it is larger than 1 MiB"
                                                       : "it cannot be opened or read";
    return "Cannot read the help file " + Quoted(host) + ": " + why + ".";
}

// The book read from host, or null once the reason is told.
std::shared_ptr<HelpBook> ReadBook(HWND owner, const std::string& host) {
    std::string text;
    FileReadState state = ReadBoundedFile(host, kMaxHelpFileSize, &text);
    if (state != FileReadState::Read) {
        Tell(owner, Unreadable(host, state));
        return nullptr;
    }
    auto book = std::make_shared<HelpBook>();
    std::string error;
    if (!ParseHelpBook(text, book.get(), &error)) {
        Tell(owner, Quoted(host) + " is not a help file this viewer can read (" + error + ").");
        return nullptr;
    }
    // Set once parsing has succeeded, because the messages about a missing topic name the file
    // through book.file.
    book->file = host;
    return book;
}

const HelpTopic* TopicForContext(HWND owner, const HelpBook& book, ULONG_PTR context) {
    // ULONG_PTR can be wider than the 32-bit context numbers of a book. Without this test
    // 4294967297 would be cut to 1 and open the wrong topic; the message prints the full value.
    const bool fits = context <= std::numeric_limits<std::uint32_t>::max();
    if (const HelpTopic* topic =
            fits ? TopicByContext(book, static_cast<std::uint32_t>(context)) : nullptr)
        return topic;
    Tell(owner, "The help file " + Quoted(book.file) + " has no topic with the context number " +
                    std::to_string(context) + ".");
    return nullptr;
}

const HelpTopic* TopicForKeyword(HWND owner, const HelpBook& book, const char* key) {
    // A null key becomes the empty keyword and is looked up like any other.
    const std::string keyword = key ? std::string(key, strnlen(key, kMaxKeyword)) : std::string();
    if (const HelpTopic* topic = TopicByKeyword(book, keyword))
        return topic;
    Tell(owner, "The help file " + Quoted(book.file) + " has no topic for the keyword " +
                    Quoted(keyword) + ".");
    return nullptr;
}

// The topic command and data ask for, or null once the lack is told.
const HelpTopic* FindTopic(HWND owner, const HelpBook& book, UINT command, ULONG_PTR data) {
    // WinHelpA lets only HELP_CONTEXT and HELP_KEY through, so whatever is not a context number is
    // read as a string pointer. A further command needs its own branch here before it is admitted
    // there.
    if (command == HELP_CONTEXT)
        return TopicForContext(owner, book, data);
    return TopicForKeyword(owner, book, reinterpret_cast<const char*>(data));
}

BOOL OpenHelp(HWND owner, const char* file, UINT command, ULONG_PTR data) {
    HelpFileSearch search = FindHelpFile(file);
    if (search.found.empty()) {
        Tell(owner, NotFound(file, search));
        return FALSE;
    }
    std::shared_ptr<HelpBook> book = ReadBook(owner, search.found);
    // ReadBook and FindTopic have each told their own reason when they give null, so the failure
    // below returns without a second message.
    const HelpTopic* topic = book ? FindTopic(owner, *book, command, data) : nullptr;
    if (!topic)
        return FALSE;
    ShowHelpTopic(book, *topic);
    return TRUE;
}

} // namespace
} // namespace platform

BOOL WinHelpA(HWND owner, LPCSTR file, UINT command, ULONG_PTR data) {
    // A null or empty name and any other command fail silently, before the interface thread is
    // involved.
    if (!file || !*file || (command != HELP_CONTEXT && command != HELP_KEY))
        return FALSE;
    // The lambda refers to this call's parameters, so it has to finish before WinHelpA returns;
    // its BOOL is the answer.
    return platform::OnInterface([&] { return platform::OpenHelp(owner, file, command, data); });
}
