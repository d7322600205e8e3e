/*
 * Turns price rows and catalogue entries into a stream of typed fields and sends it to the writer
 * of the chosen format. Fields carry no names, so their order alone ties them to the keys.
 * WriteRecords builds the writer and hands it to the source, which pushes its records into it; a
 * ColumnPicker can stand between the two to select and reorder fields.
 */
#include "records.h"

#include "csv_writer.h"
#include "json_writer.h"
#include "model/catalogue.h"
#include "model/rules.h"
#include "rules_file.h"
#include "table_writer.h"

namespace prices {

std::vector<std::string_view> PriceKeys(PriceColumns columns) {
  std::vector<std::string_view> keys;
  for (const auto key : kPriceKeys) {
    keys.push_back(key);
    // With both flags set the list has 21 + 3 + 2 = 26 keys, and top_price follows shop_price
    // directly.
    if (columns.market && key == "shop_price")
      keys.insert(keys.end(), kMarketKeys.begin(), kMarketKeys.end());
  }
  if (columns.income) keys.insert(keys.end(), kIncomeKeys.begin(), kIncomeKeys.end());
  return keys;
}

// Must stay in step with PriceKeys under the same flags: a field moved or added here alone would
// shift the later values under the wrong headers.
void PutPriceRow(const PriceRow& r, RecordSink& sink, PriceColumns columns) {
  sink.Int(r.pendant);
  sink.Text(model::PendStats[static_cast<std::size_t>(r.pendant)].PendName);
  sink.Int(r.level);
  sink.Int(r.resales);
  sink.Int(r.charLevel);
  sink.Int(r.farmGroup);
  sink.Int(r.rate);
  sink.Int(r.guild);
  sink.Int(r.bag);
  sink.Int(r.law ? 1 : 0);
  sink.Int(r.currency);
  sink.Number(r.taxPercent);
  sink.Int(r.minCrys);
  sink.Int(r.maxCrys);
  sink.Int(r.minGold);
  sink.Int(r.maxGold);
  sink.Int(r.shopPrice);
  if (columns.market) {
    sink.Int(r.topPrice);
    sink.Int(r.topTax);
    sink.Int(r.topIncome);
  }
  sink.Int(r.nextUpPrice);
  sink.Int(r.salePrice);
  sink.Int(r.saleTax);
  sink.Int(r.income);
  if (columns.income) {
    sink.Int(r.wantedIncome);
    sink.Int(r.reached ? 1 : 0);
  }
  sink.EndRecord();
}

void PutPendant(int index, RecordSink& sink) {
  const auto& p = model::PendStats[static_cast<std::size_t>(index)];
  sink.Int(index);
  sink.Text(p.PendName);
  sink.Int(p.BasicPrice);
  sink.Int(p.OverPrice);
  sink.Int(p.LastLevel);
  sink.Int(p.Overlevel);
  sink.EndRecord();
}

// Slots are reused from record to record, so their strings can keep their memory. Growing the
// vector may move the slots, so the reference holds only until the next call.
ColumnPicker::Field& ColumnPicker::Next() {
  if (field_ == fields_.size()) fields_.emplace_back();
  return fields_[field_++];
}

void ColumnPicker::Int(std::int64_t v) {
  Field& f = Next();
  f.kind = Field::Kind::Int;
  f.whole = v;
}

void ColumnPicker::Number(double v) {
  Field& f = Next();
  f.kind = Field::Kind::Number;
  f.number = v;
}

void ColumnPicker::Text(std::string_view v) {
  Field& f = Next();
  f.kind = Field::Kind::Text;
  // Copied, because the field is passed on only at EndRecord, when the caller's text may be gone.
  f.text.assign(v);
}

void ColumnPicker::EndRecord() {
  // Nothing can be forwarded before the record is complete, as a later field may be wanted first:
  // with chosen_ {2, 0} the third field goes out before the first.
  for (const std::size_t k : chosen_) {
    const Field& f = fields_.at(k);
    switch (f.kind) {
      case Field::Kind::Int:
        to_.Int(f.whole);
        break;
      case Field::Kind::Number:
        to_.Number(f.number);
        break;
      case Field::Kind::Text:
        to_.Text(f.text);
        break;
    }
  }
  to_.EndRecord();
  field_ = 0;
}

void WriteRecords(Format format, std::span<const std::string_view> keys, const RecordSource& source,
                  OutBuffer& out) {
  switch (format) {
    case Format::Csv: {
      // Every line a record under the header, under any rules: a spreadsheet
      // or script that reads it needs no line of another kind.
      CsvWriter csv(keys, out);
      source(csv);
      return;
    }
    case Format::Spreadsheet: {
      CsvWriter csv(keys, out, kSpreadsheetCsv);
      source(csv);
      return;
    }
    case Format::Json: {
      JsonWriter json(out);
      json.Begin(keys, model::BuiltInRulesInForce() ? nullptr : &model::GameRules());
      source(json);
      json.End();
      return;
    }
    case Format::Table: {
      // Above the header, where a reader of the table sees it first; the
      // columns stay as they are.
      if (const std::string line = RulesLine(); !line.empty()) out.Put(line + '\n');
      TableLayout layout(keys);
      // Widths must be known before the first line is printed, so the source has to yield the same
      // records on both passes.
      source(layout);
      TableWriter table(layout, out);
      source(table);
      return;
    }
  }
}

}  // namespace prices
