#include "thumbs/thumb_writer.h"

#include "catalog/ascii_case.h"
#include "catalog/exact_entry.h"
#include "thumbs/thumb_lookup.h"

#include <algorithm>
#include <cstring>

bool ThumbWriter::Create() {
    file_ = CreateReplacementFile(kThumbFileName);
    if (file_ == HFILE_ERROR)
        return false;
    replacing_ = true;
    failed_ = !WriteCount();
    return true;
}

// Only a file spelt exactly "thumb" is ours to add to: another one whose name differs only
// in case is some other file of the user's.
bool ThumbWriter::OpenForUpdate() {
    if (!HoldsPlainFile(kThumbFileName))
        return false;
    file_ = _lopen(kThumbFileName, OF_READWRITE);
    if (file_ == HFILE_ERROR)
        return false;
    known_ = count_ = ReadKnownNames();
    if (known_ < 0) {
        _lclose(file_);
        file_ = HFILE_ERROR;
        known_ = count_ = 0;
        return false;
    }
    failed_ = _llseek(file_, ThumbRecordOffset(known_), FILE_BEGIN) == HFILE_ERROR;
    return true;
}

// The records read are those the count claims and the file holds whole; the header of a file
// too short to hold one counts as 0. -1 when there are more than ThumbNames has slots for:
// the entries whose names lie beyond could not be told from the new ones.
std::int32_t ThumbWriter::ReadKnownNames() {
    const LONG size = _llseek(file_, 0, FILE_END);
    std::uint8_t header[kThumbHeaderBytes] = {};
    if (size < kThumbHeaderBytes || _llseek(file_, 0, FILE_BEGIN) != 0 ||
        _lread(file_, header, sizeof header) != sizeof header)
        return 0;
    const auto claimed = static_cast<std::int32_t>(header[0] | header[1] << 8 | header[2] << 16 |
                                                   static_cast<std::uint32_t>(header[3]) << 24);
    const auto held = static_cast<std::int32_t>((size - kThumbHeaderBytes) / kThumbRecordBytes);
    const std::int32_t known = std::clamp(claimed, 0, held);
    if (known > kMaxThumbRecords)
        return -1;
    for (std::int32_t k = 0; k < known; ++k)
        if (_llseek(file_, ThumbRecordOffset(k), FILE_BEGIN) == HFILE_ERROR ||
            _lread(file_, ThumbNames[k], kThumbNameBytes) != kThumbNameBytes)
            return k;
    return known;
}

void ThumbWriter::Append(const char* name, const ThumbPixels& pixels) {
    if (file_ == HFILE_ERROR || failed_)
        return;
    ThumbRecord record{};
    // At most 259 bytes are copied into a zeroed record, so the name always ends in a zero byte.
    std::memcpy(record.name, name, strnlen(name, kThumbNameBytes - 1));
    LowerAscii(record.name);
    std::memcpy(record.pixels, pixels, sizeof record.pixels);
    if (_lwrite(file_, reinterpret_cast<const char*>(&record), sizeof record) != sizeof record) {
        failed_ = true;
        return;
    }
    ++count_;
}

void ThumbWriter::Close() {
    if (file_ == HFILE_ERROR)
        return;
    if (_llseek(file_, 0, FILE_BEGIN) == 0)
        WriteCount();
    if (replacing_)
        CommitReplacementFile(file_);
    else
        _lclose(file_);
    file_ = HFILE_ERROR;
}

bool ThumbWriter::WriteCount() {
    const auto count = static_cast<std::uint32_t>(count_);
    // Low byte first whatever the machine's byte order: a count of 300 is written as 2C 01 00 00.
    const char bytes[kThumbHeaderBytes] = {
        static_cast<char>(count & 0xFF), static_cast<char>(count >> 8 & 0xFF),
        static_cast<char>(count >> 16 & 0xFF), static_cast<char>(count >> 24)};
    return _lwrite(file_, bytes, sizeof bytes) == sizeof bytes;
}
