#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A strict reader of RFC 4180 text, written from the RFC for the tests and sharing nothing with
// the writer: records end with CRLF (the last one too), fields are plain or quoted, a quote
// inside a quoted field is doubled, and a CR or LF anywhere else is an error. A UTF-8 byte-order
// mark before the first record is passed over.
namespace report::testing {

using CsvRecords = std::vector<std::vector<std::string>>;

inline CsvRecords ReadCsv(std::string_view text, char separator) {
  CsvRecords records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  auto fail = [&](const char* why) {
    throw std::runtime_error(std::string(why) + " at byte " + std::to_string(i));
  };
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) fail("unterminated quoted field");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    } else {
      while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
        if (text[i] == '"') fail("quote inside a plain field");
        field += text[i++];
      }
    }
    if (i >= text.size()) fail("record without CRLF");
    if (text[i] == separator) {
      record.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (text.substr(i, 2) == "\r\n") {
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
      i += 2;
    } else {
      fail("bare CR or LF, or text after a closing quote");
    }
  }
  return records;
}

// The fields as a spreadsheet shows them: a TAB a text starts with is not seen. (The writer puts
// one before a text that a spreadsheet would run as a formula.)
inline CsvRecords AsShown(CsvRecords records) {
  for (std::vector<std::string>& record : records) {
    for (std::string& field : record) {
      if (field.starts_with('\t')) field.erase(0, 1);
    }
  }
  return records;
}

// The heading row over the route table's column groups, in the 11 columns of the short method.
inline const std::vector<std::string>& ColumnGroupHeadings() {
  static const std::vector<std::string> headings = {
      "",          "",
      "",          "",
      "Расчётные", "",
      "",          "Предельный размер, мм",
      "",          "Предельные значения припусков, мкм",
      ""};
  return headings;
}

}  // namespace report::testing
