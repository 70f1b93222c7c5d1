// Reading the current directory's "thumb" file one whole record at a time. Whatever the file
// claims, at most kMaxThumbRecords records are read, a negative count reads none, and the
// first record the file does not hold whole ends the reading.
#pragma once

#include "decode/byte_source.h"
#include "thumbs/thumb_record.h"

class ThumbReader {
  public:
    // False when there is no file to read (or not even its count).
    bool Open();
    // The next record; false once the records to read are done.
    bool Next(ThumbRecord* record);

  private:
    ByteSource source_;
    std::int32_t left_ = 0;
};
