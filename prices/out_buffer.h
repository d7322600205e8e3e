#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace prices {

// Collects output text in one fixed chunk and hands each full chunk on, so
// that tens of thousands of rows cost a handful of writes and numbers are
// written straight into place. A full chunk goes to the file, or, without a
// file, onto a text kept whole for tests and benchmarks to read back.
class OutBuffer {
 public:
  explicit OutBuffer(std::FILE* file = nullptr);
  ~OutBuffer();
  OutBuffer(const OutBuffer&) = delete;
  OutBuffer& operator=(const OutBuffer&) = delete;

  void Put(std::string_view text) {
    if (text.size() > kChunk - used_) {
      PutLong(text);
      return;
    }
    std::memcpy(chunk_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Put(char c) {
    if (used_ == kChunk) Drain();
    chunk_[used_++] = c;
  }
  void PutSpaces(std::size_t n);
  void PutInt(std::int64_t v);
  // Shortest text that reads back as exactly v: 10, 22.5, 7.5, 0.
  void PutNumber(double v);

  // Hands on what is held (and flushes the file); false once a write failed.
  bool Flush();

  // Everything written so far, when there is no file.
  const std::string& Text();

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  static constexpr std::size_t kNumberRoom = 32;
  void Drain();
  void PutLong(std::string_view text);
  void MakeRoom() {
    if (kChunk - used_ < kNumberRoom) Drain();
  }

  std::unique_ptr<char[]> chunk_;
  std::size_t used_ = 0;
  std::FILE* file_;
  std::string text_;
  bool failed_ = false;
};

// Decimal text of v without grouping.
std::string_view IntText(std::int64_t v, char (&room)[24]);

}  // namespace prices
