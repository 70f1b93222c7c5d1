// How a reader raises its messages into its result without leaving its frames by a jump: an
// error is thrown from where it is met and caught where the read started, which ends the read
// with what it had done; warnings and traces are noted and the read goes on.
#pragma once

#include "decode/picture_reader.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

// The error that ends a read, raised by FailRead.
class ReadFailed : public std::exception {
  public:
    ReadFailed(const RaisedMessage& message, std::string reason)
        : message_(message), reason_(std::move(reason)) {}
    const RaisedMessage& Message() const { return message_; }
    // What was found, in words, when the message's own text does not say it well enough.
    const std::string& Reason() const { return reason_; }
    const char* what() const noexcept override { return "a picture reader's error"; }

  private:
    RaisedMessage message_;
    std::string reason_;
};

// Raise code with values for its text's parameters (at most 8), and the reason a user reads
// when there is one of its own.
[[noreturn]] void FailRead(int code, std::initializer_list<int> values = {},
                           std::string reason = {});

// The messages of one read, in the order raised.
class ReaderLog {
  public:
    void Warning(int code, std::initializer_list<int> values = {});
    void Trace(int code, std::initializer_list<int> values = {});
    // The messages raised after this are of the file's next part.
    void NextPart() { ++part_; }
    // The error that ended the read, as the last message; it is the result's messageCode, and
    // its reason, if any, the result's.
    void Failed(const ReadFailed& error, ReadResult& result);

    // The messages so far, moved into result.
    void MoveInto(ReadResult& result) { result.messages = std::move(messages_); }

  private:
    void Add(RaisedMessage message);

    std::vector<RaisedMessage> messages_;
    int part_ = 0;
};
