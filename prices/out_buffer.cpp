/*
 * Gathers output in a 64 KiB chunk and passes it on to a file or an in-memory text. The putters
 * append at used_, and Drain empties the chunk when room runs out. A failed write is kept in
 * failed_ until Flush reports it.
 */
#include "out_buffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace prices {

OutBuffer::OutBuffer(std::FILE* file) : chunk_(new char[kChunk]), file_(file) {}

OutBuffer::~OutBuffer() { Flush(); }

std::string_view IntText(std::int64_t v, char (&room)[24]) {
  const auto end = std::to_chars(room, room + sizeof room, v).ptr;
  return {room, static_cast<std::size_t>(end - room)};
}

// After a failure the held bytes are dropped, yet used_ still returns to zero, so the putters keep
// finding room.
void OutBuffer::Drain() {
  if (file_) {
    if (!failed_ && used_ > 0) failed_ = std::fwrite(chunk_.get(), 1, used_, file_) != used_;
  } else {
    text_.append(chunk_.get(), used_);
  }
  used_ = 0;
}

void OutBuffer::PutLong(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kChunk) Drain();
    const std::size_t n = std::min(text.size(), kChunk - used_);
    std::memcpy(chunk_.get() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void OutBuffer::PutSpaces(std::size_t n) {
  while (n > 0) {
    if (used_ == kChunk) Drain();
    const std::size_t k = std::min(n, kChunk - used_);
    std::memset(chunk_.get() + used_, ' ', k);
    used_ += k;
    n -= k;
  }
}

void OutBuffer::PutInt(std::int64_t v) {
  // The longest 64-bit integer takes 20 characters, so with 32 free to_chars cannot run short.
  MakeRoom();
  char* at = chunk_.get() + used_;
  used_ = static_cast<std::size_t>(std::to_chars(at, at + kNumberRoom, v).ptr - chunk_.get());
}

void OutBuffer::PutNumber(double v) {
  // Small whole numbers read shortest as their digits; the integer path is
  // several times cheaper than the general shortest-text search.
  if (v >= 0 && v < 1e4 && !std::signbit(v) && v == static_cast<double>(static_cast<int>(v))) {
    PutInt(static_cast<int>(v));
    return;
  }
  MakeRoom();
  char* at = chunk_.get() + used_;
  used_ = static_cast<std::size_t>(std::to_chars(at, at + kNumberRoom, v).ptr - chunk_.get());
}

bool OutBuffer::Flush() {
  Drain();
  if (file_ && !failed_) failed_ = std::fflush(file_) != 0;
  return !failed_;
}

const std::string& OutBuffer::Text() {
  Drain();
  return text_;
}

}  // namespace prices
