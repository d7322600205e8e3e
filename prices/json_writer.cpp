/*
 * Writes records as a JSON array between Begin and End. Key opens a record at its first field and
 * puts the commas before what follows, so no call has to know which record is the last. Without
 * records the array is just its two brackets.
 */
#include "json_writer.h"

#include "display/json_string.h"

namespace prices {

void JsonWriter::Begin(std::span<const std::string_view> keys, const model::Rules* other) {
  keys_ = keys;
  wrapped_ = other != nullptr;
  if (wrapped_) {
    out_.Put("{\"rules\":{\"name\":");
    PutJsonString(other->Name, out_);
    out_.Put(",\"date\":");
    PutJsonString(other->Date, out_);
    out_.Put("},\"records\":");
  }
  out_.Put("[\n");
}

void JsonWriter::Key() {
  if (field_ == 0) {
    if (anyRecord_) out_.Put(",\n");
    out_.Put('{');
  } else {
    out_.Put(',');
  }
  // keys_ is a view of the caller's keys, and field_ is not checked against its size: a record may
  // have no more fields than there are keys.
  PutJsonString(keys_[field_], out_);
  out_.Put(':');
  ++field_;
}

void JsonWriter::Int(std::int64_t v) {
  Key();
  out_.PutInt(v);
}

void JsonWriter::Number(double v) {
  Key();
  out_.PutNumber(v);
}

void JsonWriter::Text(std::string_view v) {
  Key();
  PutJsonString(v, out_);
}

void JsonWriter::EndRecord() {
  out_.Put('}');
  field_ = 0;
  anyRecord_ = true;
}

void JsonWriter::End() {
  if (anyRecord_) out_.Put('\n');
  out_.Put(wrapped_ ? "]}\n" : "]\n");
}

void PutJsonString(std::string_view v, OutBuffer& out) {
  display::PutJsonString(v, [&out](std::string_view piece) { out.Put(piece); });
}

}  // namespace prices
