/*
 * Formats numbers into stack arrays and appends them through Put, which calls Flush once kChunk is
 * reached; the destructor flushes the rest.
 */
#include "out_buffer.h"

#include <charconv>

namespace prices {

OutBuffer::OutBuffer(std::FILE* file) : file_(file) {
  if (file_) text_.reserve(kChunk + 4096);
}

OutBuffer::~OutBuffer() { Flush(); }

// The view points into room, so it must not outlive that array.
std::string_view IntText(std::int64_t v, char (&room)[24]) {
  const auto end = std::to_chars(room, room + sizeof room, v).ptr;
  return {room, static_cast<std::size_t>(end - room)};
}

void OutBuffer::PutInt(std::int64_t v) {
  char room[24];
  Put(IntText(v, room));
}

void OutBuffer::PutNumber(double v) {
  char room[32];
  const auto end = std::to_chars(room, room + sizeof room, v).ptr;
  Put(std::string_view(room, static_cast<std::size_t>(end - room)));
}

// After a failure, held text is dropped unwritten and failed_ stays set.
bool OutBuffer::Flush() {
  if (!file_) return !failed_;
  if (!text_.empty() && !failed_) {
    failed_ = std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size();
  }
  text_.clear();
  if (!failed_) failed_ = std::fflush(file_) != 0;
  return !failed_;
}

}  // namespace prices
