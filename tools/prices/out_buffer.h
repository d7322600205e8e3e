#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace prices {

// Collects output text and hands it to a file in large chunks, so that tens of
// thousands of rows cost a handful of writes. Without a file it keeps
// everything, which is what tests and benchmarks read back.
class OutBuffer {
 public:
  explicit OutBuffer(std::FILE* file = nullptr);
  ~OutBuffer();
  OutBuffer(const OutBuffer&) = delete;
  OutBuffer& operator=(const OutBuffer&) = delete;

  void Put(std::string_view text) {
    text_.append(text);
    if (text_.size() >= kChunk) Flush();
  }
  void Put(char c) {
    text_.push_back(c);
    if (text_.size() >= kChunk) Flush();
  }
  void PutSpaces(std::size_t n) {
    static constexpr std::string_view kSpaces = "                                ";
    for (; n > kSpaces.size(); n -= kSpaces.size()) Put(kSpaces);
    Put(kSpaces.substr(0, n));
  }
  void PutInt(std::int64_t v);
  // Shortest text that reads back as exactly v: 10, 22.5, 7.5, 0.
  void PutNumber(double v);

  // Writes what is held to the file; false once any write has failed.
  bool Flush();

  // Everything written so far when there is no file.
  const std::string& Text() const { return text_; }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::string text_;
  std::FILE* file_;
  bool failed_ = false;
};

// Decimal text of v without grouping.
std::string_view IntText(std::int64_t v, char (&room)[24]);

}  // namespace prices
