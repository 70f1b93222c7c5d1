/*
 * Counts down the records still to read, which Open sets from the header: a count of -5 becomes 0,
 * and Next then fails at once.
 */
#include "thumbs/thumb_reader.h"

#include <algorithm>

bool ThumbReader::Open() {
    std::int32_t count = 0;
    if (!source_.Open(kThumbFileName) || !source_.ReadI32(&count)) {
        left_ = 0;
        return false;
    }
    left_ = std::clamp(count, 0, kMaxThumbRecords);
    return true;
}

bool ThumbReader::Next(ThumbRecord* record) {
    if (left_ == 0)
        return false;
    --left_;
    if (source_.ReadAll(reinterpret_cast<std::uint8_t*>(record), sizeof *record))
        return true;
    left_ = 0;
    return false;
}
