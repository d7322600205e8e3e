#include "json_writer.h"

namespace prices {

void JsonWriter::Begin(std::span<const std::string_view> keys) {
  keys_ = keys;
  out_.Put("[\n");
}

void JsonWriter::Key() {
  if (field_ == 0) {
    if (anyRecord_) out_.Put(",\n");
    out_.Put('{');
  } else {
    out_.Put(',');
  }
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

void JsonWriter::End() { out_.Put(anyRecord_ ? "\n]\n" : "]\n"); }

void PutJsonString(std::string_view v, OutBuffer& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.Put('"');
  for (const char ch : v) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out.Put("\\\""); break;
      case '\\': out.Put("\\\\"); break;
      case '\n': out.Put("\\n"); break;
      case '\r': out.Put("\\r"); break;
      case '\t': out.Put("\\t"); break;
      default:
        if (c < 0x20) {
          const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
          out.Put(std::string_view(esc, sizeof esc));
        } else {
          out.Put(ch);
        }
    }
  }
  out.Put('"');
}

}  // namespace prices
