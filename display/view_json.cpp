/*
 * Builds the JSON text by appending to one string. Object writes the braces and commas of a single
 * object, Append passes a control's fields through it, and the ToJson overloads wrap the results
 * as an array of controls or as one dialog object.
 */
#include "view_json.h"

#include "model/numbers.h"

namespace display {

namespace {

// The constructor writes the opening brace and the destructor the closing one, so the string is
// complete only once the Object has gone out of scope. It holds a reference, so the string must
// outlive it.
class Object {
 public:
  explicit Object(std::string& out) : out(out) { out += '{'; }
  ~Object() { out += '}'; }

  // The value goes in as it stands and must already be JSON; only the name is quoted here.
  void Field(std::string_view name, std::string_view json) {
    if (!first) out += ',';
    first = false;
    out += JsonString(name);
    out += ':';
    out += json;
  }
  // An unset field leaves no trace, while one set to empty text or false is still written, so the
  // two stay distinct.
  template <class T>
  void Optional(std::string_view name, const std::optional<T>& v) {
    if (v) Field(name, Json(*v));
  }

 private:
  static std::string Json(const std::string& v) { return JsonString(v); }
  static std::string Json(bool v) { return v ? "true" : "false"; }
  static std::string Json(std::int32_t v) { return model::Decimal(v); }
  static std::string Json(const std::vector<std::string>& items) {
    std::string json = "[";
    for (const std::string& item : items) {
      // Anything beyond the opening bracket means an item came before.
      if (json.size() > 1) json += ',';
      json += JsonString(item);
    }
    return json + ']';
  }

  std::string& out;
  bool first = true;
};

void Append(std::string& out, const ControlView& c) {
  Object o(out);
  o.Field("name", JsonString(c.name));
  o.Optional("text", c.text);
  o.Optional("hint", c.hint);
  o.Optional("accessibleName", c.accessibleName);
  o.Optional("shown", c.shown);
  o.Optional("enabled", c.enabled);
  o.Optional("checked", c.checked);
  o.Optional("value", c.value);
  o.Optional("minimum", c.minimum);
  o.Optional("maximum", c.maximum);
  o.Optional("picture", c.picture);
  o.Optional("items", c.items);
  o.Optional("link", c.link);
  o.Optional("blank", c.blank);
  o.Optional("maxLength", c.maxLength);
  o.Optional("showDelay", c.showDelay);
  o.Optional("hideDelay", c.hideDelay);
  // An amount is written only for a copyable control; without that flag even a set copy is left
  // out.
  if (c.copyable) o.Field("copy", c.copy ? JsonString(*c.copy) : "null");
}

}  // namespace

std::string ToJson(std::span<const ControlView> controls) {
  std::string out = "[";
  for (const ControlView& c : controls) {
    if (out.size() > 1) out += ',';
    Append(out, c);
  }
  return out + ']';
}

std::string ToJson(const WindowView& view) { return ToJson(std::span(view.controls)); }

std::string ToJson(const DialogView& dialog) {
  std::string out;
  {
    // The inner block ends this object before the return, so the closing brace is in the text that
    // is handed back.
    Object o(out);
    o.Field("caption", JsonString(dialog.caption));
    o.Field("prompt", JsonString(dialog.prompt));
    o.Field("defaultAnswer", JsonString(dialog.defaultAnswer));
  }
  return out;
}

}  // namespace display
