// Writes the page's texts.js from the texts the window shows, so that the page
// and the window say the same without anyone reading C++ source, and the web
// app manifest, whose names are the window's title. Run by the build (under
// node) with the two paths to write; the build's settings come in through
// page_settings.h.
//
// Only the texts of the page's own parts are here: its dialog buttons and
// names, and what it reports itself. Every caption, picture and list item of
// the window, fixed or not, comes from the binding's description.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "display/texts.h"
#include "display/view_json.h"
#include "page_settings.h"
#include "rules/reader.h"

namespace {

namespace texts = display::texts;
using display::JsonString;

// The short name under an installed page's icon: the title without the
// game's name in brackets.
constexpr std::string_view ShortTitle() { return texts::kTitle.substr(0, texts::kTitle.find(" (")); }
static_assert(ShortTitle().size() < texts::kTitle.size());

class Writer {
 public:
  void Field(std::string_view name, const std::string& json) {
    js += first ? "\n " : ",\n ";
    first = false;
    js += JsonString(name) + ':' + json;
  }
  void Text(std::string_view name, std::string_view text) { Field(name, JsonString(text)); }
  template <class Range, class Project>
  void List(std::string_view name, const Range& items, Project project) {
    std::string json = "[";
    for (const auto& item : items) {
      if (json.size() > 1) json += ',';
      json += JsonString(project(item));
    }
    Field(name, json + ']');
  }
  std::string Script() const {
    return "// Written by the build from display/texts.h and cmake/settings.cmake: edit the texts there.\n"
           "globalThis.MertsalinTexts = Object.freeze({" +
           js + "\n});\n";
  }

 private:
  std::string js;
  bool first = true;
};

std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    items.push_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  return items;
}

// The web app manifest: what a browser needs to install the page as an app
// of its own window, with the icons that artgen draws for it. Every address
// is relative to the manifest, so the page installs from whatever folder it
// is served.
std::string Manifest() {
  struct Icon {
    std::string_view file;
    int pixels;
    std::string_view purpose;
  };
  constexpr Icon kIcons[] = {
      {"assets/app/web-192.png", 192, "any"},
      {"assets/app/web-512.png", 512, "any"},
      {"assets/app/web-maskable-512.png", 512, "maskable"},
  };
  const std::string colour = JsonString(page_settings::kFaceColour);
  std::string json = "{\n";
  json += "  \"name\": " + JsonString(texts::kTitle) + ",\n";
  json += "  \"short_name\": " + JsonString(ShortTitle()) + ",\n";
  json += "  \"lang\": \"ru\",\n  \"dir\": \"ltr\",\n";
  json += "  \"id\": \"./\",\n  \"start_url\": \"./\",\n  \"scope\": \"./\",\n";
  json += "  \"display\": \"standalone\",\n";
  json += "  \"theme_color\": " + colour + ",\n  \"background_color\": " + colour + ",\n";
  json += "  \"icons\": [";
  for (const Icon& icon : kIcons) {
    const std::string size = std::to_string(icon.pixels);
    json += &icon == kIcons ? "\n" : ",\n";
    json += "    {\"src\": " + JsonString(icon.file) + ", \"sizes\": \"" + size + 'x' + size +
            "\", \"type\": \"image/png\", \"purpose\": " + JsonString(icon.purpose) + '}';
  }
  return json + "\n  ]\n}\n";
}

bool Write(const char* path, const std::string& text) {
  std::FILE* out = std::fopen(path, "wb");
  if (out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fclose(out) == 0)
    return true;
  std::fprintf(stderr, "page_texts: cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_texts texts.js manifest.webmanifest\n");
    return 2;
  }
  Writer w;
  // The page's own: its dialog buttons (the window's come from the toolkit),
  // a copy the browser refused, a browser that cannot run the module, a
  // newer build waiting, and a browser that would not keep the page offline. Everything the window shows comes from the module.
  w.Text("kOk", texts::kOk);
  w.Text("kCancel", texts::kCancel);
  w.Text("kCopyRefused", texts::kCopyRefused);
  w.Text("kLoadFailed", texts::kLoadFailed);
  w.Text("kUpdateReady", texts::kUpdateReady);
  w.Text("kNotKeptOffline", texts::kNotKeptOffline);
  // Rules of the game from a file: a refusal, and the control for them.
  w.Text("kRulesOpenFile", texts::kRulesOpenFile);
  w.Text("kRulesBuiltIn", texts::kRulesBuiltIn);
  w.Text("kRulesTooLarge", texts::kRulesTooLarge);
  // The calculator in a window over the game: the control, its name, and
  // what the page shows meanwhile.
  w.Text("kOnTop", texts::kOnTop);
  w.Text("kOnTopName", texts::kOnTopName);
  w.Text("kOnTopAway", texts::kOnTopAway);
  w.Text("kOnTopBack", texts::kOnTopBack);
  // The largest rules file the reader takes, which the page refuses before
  // loading the reader at all; the refusal's text says it in MiB.
  static_assert(rules::kMaxFileBytes == 1 << 20);
  w.Field("rulesMaxBytes", std::to_string(rules::kMaxFileBytes));
  // Names that only the page's own parts need: the level arrows, the keys of
  // the level field and of the income, and the message box's two kinds.
  w.Text("kLevelUpName", texts::kLevelUpName);
  w.Text("kLevelDownName", texts::kLevelDownName);
  w.Text("kLevelKeys", texts::kLevelKeys);
  w.Text("kIncomeKeys", texts::kIncomeKeys);
  w.Text("kErrorName", texts::kErrorName);
  w.Text("kInformationName", texts::kInformationName);
  // Only these may be offered at twice the size: a missing one would fail to load.
  w.List("pictures2x", Split(page_settings::kDensePictures), [](std::string_view name) { return name; });

  return Write(argv[1], w.Script()) && Write(argv[2], Manifest()) ? 0 : 1;
}
