/*
 * Builds a read's messages and keeps them in order. FailRead throws its message, and Failed adds
 * it to the log once caught, while warnings and traces are added directly.
 */
#include "decode/reader_log.h"

#include <cstddef>

namespace {

RaisedMessage MessageOf(RaisedMessage::Level level, int code, std::initializer_list<int> values) {
    RaisedMessage message;
    message.level = level;
    message.code = code;
    std::size_t k = 0;
    // Values beyond the array's room are dropped.
    for (int value : values)
        if (k < message.values.size())
            message.values[k++] = value;
    return message;
}

} // namespace

void FailRead(int code, std::initializer_list<int> values, std::string reason) {
    throw ReadFailed(MessageOf(RaisedMessage::Level::Error, code, values), std::move(reason));
}

void ReaderLog::Warning(int code, std::initializer_list<int> values) {
    Add(MessageOf(RaisedMessage::Level::Warning, code, values));
}

void ReaderLog::Trace(int code, std::initializer_list<int> values) {
    Add(MessageOf(RaisedMessage::Level::Trace, code, values));
}

// Only the code and reason reach result here; the message itself follows with MoveInto, which must
// therefore come later. An empty reason leaves the result's earlier one standing.
void ReaderLog::Failed(const ReadFailed& error, ReadResult& result) {
    Add(error.Message());
    result.messageCode = error.Message().code;
    if (!error.Reason().empty())
        result.reason = error.Reason();
}

void ReaderLog::Add(RaisedMessage message) {
    message.part = part_;
    messages_.push_back(message);
}
