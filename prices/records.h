#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "out_buffer.h"
#include "row.h"

namespace prices {

// Receives the fields of one record after another, in the order of the keys the
// writer was made with; the formats differ only in how they spell them.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void Int(std::int64_t v) = 0;
  virtual void Number(double v) = 0;
  virtual void Text(std::string_view v) = 0;
  virtual void EndRecord() = 0;
};

inline constexpr std::array<std::string_view, 21> kPriceKeys{
    "pendant",  "name",     "level",      "resales",       "char_level",  "farm_group", "rate",
    "guild",    "bag",      "law",        "currency",      "tax_percent", "min_crys",   "max_crys",
    "min_gold", "max_gold", "shop_price", "next_up_price", "sale_price",  "sale_tax",   "income"};

inline constexpr std::array<std::string_view, 6> kPendantKeys{"index",     "name",      "BasicPrice",
                                                              "OverPrice", "LastLevel", "Overlevel"};

// The columns that only an option adds, each where a reader looks for it: the
// market's sale at the band's top beside the shop's price, the wanted income
// after the sale that it settled.
inline constexpr std::array<std::string_view, 3> kMarketKeys{"top_price", "top_tax", "top_income"};
inline constexpr std::array<std::string_view, 2> kIncomeKeys{"wanted_income", "reached"};

struct PriceColumns {
  bool market = false;  // kMarketKeys, after shop_price
  bool income = false;  // kIncomeKeys, at the end
};

// kPriceKeys with the columns that `columns` adds; without any, kPriceKeys.
std::vector<std::string_view> PriceKeys(PriceColumns columns);

// The fields of a row in the order of PriceKeys(columns).
void PutPriceRow(const PriceRow& row, RecordSink& sink, PriceColumns columns = {});

// The fields of catalogue row `index` in the order of kPendantKeys.
void PutPendant(int index, RecordSink& sink);

// Passes on to `to` the fields of every record that `chosen` names, in its
// order: chosen[k] is where the k-th field passed on stands in the record.
// So one source serves every choice of --columns, in every format.
class ColumnPicker final : public RecordSink {
 public:
  ColumnPicker(RecordSink& to, std::span<const std::size_t> chosen) : to_(to), chosen_(chosen) {}
  void Int(std::int64_t v) override;
  void Number(double v) override;
  void Text(std::string_view v) override;
  void EndRecord() override;

 private:
  struct Field {
    enum class Kind { Int, Number, Text } kind = Kind::Int;
    std::int64_t whole = 0;
    double number = 0;
    std::string text;
  };
  Field& Next();
  RecordSink& to_;
  std::span<const std::size_t> chosen_;
  std::vector<Field> fields_;  // of the record so far, kept for the next one
  std::size_t field_ = 0;
};

// Sends every record to the sink it is given. The table format calls it twice:
// once to measure the columns and once to print them.
using RecordSource = std::function<void(RecordSink&)>;

// Under other rules than the built-in ones the table has a line above it that
// names them (RulesLine) and the JSON names them around its array
// (json_writer.h); the CSV is the same under any rules.
void WriteRecords(Format format, std::span<const std::string_view> keys, const RecordSource& source,
                  OutBuffer& out);

}  // namespace prices
