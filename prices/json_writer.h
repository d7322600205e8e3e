#pragma once

#include <span>
#include <string_view>

#include "out_buffer.h"
#include "records.h"

namespace prices {

// One JSON array with an object per record, one object a line; numbers are
// JSON numbers and text is a JSON string.
class JsonWriter final : public RecordSink {
 public:
  explicit JsonWriter(OutBuffer& out) : out_(out) {}
  void Begin(std::span<const std::string_view> keys);
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override;
  void End();

 private:
  void Key();
  OutBuffer& out_;
  std::span<const std::string_view> keys_;
  std::size_t field_ = 0;
  bool anyRecord_ = false;
};

// The JSON string literal of v, through the escaper that every JSON output shares.
void PutJsonString(std::string_view v, OutBuffer& out);

}  // namespace prices
