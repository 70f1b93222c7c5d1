// Writing the current directory's "thumb" file: records appended after the ones it keeps,
// the count written last, when the writer closes. A file made anew takes the old one's place
// only then, so that an update cut short (the program killed) leaves the old file whole; an
// existing file is added to in place, after the records its count covers, which stay as
// they are whatever happens to the records being added.
#pragma once

#include "thumbs/thumb_record.h"

class ThumbWriter {
  public:
    ThumbWriter() = default;
    ~ThumbWriter() { Close(); }
    ThumbWriter(const ThumbWriter&) = delete;
    ThumbWriter& operator=(const ThumbWriter&) = delete;

    // Starts a new "thumb" with the count 0, to replace the old one when the writer closes.
    // False when it cannot be written (a read-only folder, a folder, link or read-only file
    // of that name): nothing is written then.
    bool Create();
    // Opens an existing "thumb" for reading and writing: the names of the records it holds
    // whole (none for a negative count) go into ThumbNames slots 0 .. Known() - 1, and
    // records are appended after the last of them. False, the file left as it was, when
    // there is no file to open or it holds more records than ThumbNames has slots.
    bool OpenForUpdate();
    std::int32_t Known() const { return known_; }

    // Appends name (A-Z lower-cased, zero bytes after it) and pixels. After a write that
    // fails (a full disk), nothing more is written.
    void Append(const char* name, const ThumbPixels& pixels);
    // Writes the count at offset 0 and closes the file; a new file takes the old one's place.
    void Close();

  private:
    bool WriteCount();
    std::int32_t ReadKnownNames();

    HFILE file_ = HFILE_ERROR;
    std::int32_t known_ = 0;
    std::int32_t count_ = 0;
    bool failed_ = false;
    bool replacing_ = false; // a new file, not yet in place
};
