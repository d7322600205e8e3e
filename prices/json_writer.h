#pragma once

#include <span>
#include <string_view>

#include "model/rules.h"
#include "out_buffer.h"
#include "records.h"

namespace prices {

// One JSON array with an object per record, one object a line; numbers are
// JSON numbers and text is a JSON string. Under other rules than the built-in
// ones the array comes inside an object that names them:
//   {"rules":{"name":"Патч","date":"2026-12-20"},"records":[
//   {...},
//   {...}
//   ]}
// so that a reader that takes the array for the game's own figures stops
// rather than mixing them with these, while the built-in rules keep the plain
// array that scripts already read.
class JsonWriter final : public RecordSink {
 public:
  explicit JsonWriter(OutBuffer& out) : out_(out) {}
  // `other`: the rules in force when they are not the built-in ones.
  void Begin(std::span<const std::string_view> keys, const model::Rules* other = nullptr);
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
  bool wrapped_ = false;
};

// The JSON string literal of v, through the escaper that every JSON output shares.
void PutJsonString(std::string_view v, OutBuffer& out);

}  // namespace prices
