// RunBatch: JSON Lines of documents in, one answer a line out, in input order.
#include "document/batch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "document/compute.h"
#include "document/findings.h"
#include "document/separator.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

using nlohmann::json;

// A document on one line, as a batch takes it.
std::string Line(const KindInput& input) { return json::parse(Write({input, {}})).dump(); }

std::vector<json> Answers(const std::string& input, unsigned threads) {
  std::istringstream in(input);
  std::ostringstream out;
  RunBatch(in, out, threads);
  std::vector<json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

std::string Batch(unsigned threads, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  RunBatch(in, out, threads);
  return out.str();
}

json ExpectedRows(const KindInput& input) {
  const Outcome outcome = Compute(input);
  json rows = json::array();
  const ShownResult shown = outcome.Shown();
  for (std::size_t r = 0; r < shown.rows.size(); ++r) rows.push_back(testing::ShownCells(shown, r));
  return rows;
}

struct Mixed {
  std::string text;
  rolled::Input good = testing::RolledInput();
  forging::Input with_result = testing::ForgingInput();
  casting::Input not_made = testing::CastingInput();

  Mixed() {
    not_made.material = casting::Material::kCastIron;
    not_made.casting_range = 4;
    not_made.accuracy_class = 0;
    not_made.steps[0] = testing::Ticks(casting::kSandClassISteps.size(), {1});
    rolled::Input failing = good;
    failing.part.size = "62.5";  // a point where the separator is a comma
    // The result part of a line, even a broken one, is not read.
    json forging_line = json::parse(Line(with_result));
    forging_line["result"] = "stale";
    text = Line(good) + "\n" +             // 1
           Line(failing) + "\n" +          // 2
           Line(not_made) + "\r\n" +       // 3, a CRLF line
           "{\"format\": \"varelon\"\n" +  // 4, refused
           "\n" +                          // 5, blank: no answer
           forging_line.dump() + "\n" +    // 6
           "  \t\r\n" +                    // 7, blank
           Line(good);                     // 8, no newline at the end
  }
};

TEST(Batch, EachKindOfLineGetsItsAnswerWithItsLineNumber) {
  const Mixed mixed;
  const std::vector<json> answers = Answers(mixed.text, 2);
  ASSERT_EQ(answers.size(), 6u);

  EXPECT_EQ(answers[0]["line"], 1);
  EXPECT_EQ(answers[0]["rows"], ExpectedRows(mixed.good));
  const Outcome good = Compute(mixed.good);
  EXPECT_EQ(answers[0]["totals"], (json{{"max", good.result.totals.max_allowance},
                                        {"min", good.result.totals.min_allowance}}));
  EXPECT_EQ(answers[0]["not-made"], false);

  EXPECT_EQ(answers[1], (json{{"line", 2},
                              {"error", "'62.5' is not a valid floating point value."},
                              {"not-made", false},
                              {"findings", json::array()}}));

  EXPECT_EQ(answers[2]["line"], 3);
  EXPECT_EQ(answers[2]["not-made"], true);
  EXPECT_EQ(answers[2]["rows"], ExpectedRows(mixed.not_made));

  EXPECT_EQ(answers[3],
            (json{{"line", 4},
                  {"refused", "Документ оборван: текст кончается внутри значения JSON."},
                  {"findings", json::array()}}));

  EXPECT_EQ(answers[4]["line"], 6);
  EXPECT_EQ(answers[4]["rows"], ExpectedRows(mixed.with_result));
  EXPECT_EQ(answers[5]["line"], 8);
  EXPECT_EQ(answers[5]["rows"], answers[0]["rows"]);
}

// Every answer carries the route's findings as objects a program reads: the kind, the row and
// the sentence Findings gives; an empty list when there are none.
TEST(Batch, AnswersCarryTheFindingsOfTheRoute) {
  const casting::Input narrow = testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30");
  const casting::Input all = testing::SandClassIII(
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100", "100");
  const casting::Input clean = testing::SandClassIII({0, 1, 2, 3, 4}, "100", "220");
  const std::vector<json> answers =
      Answers(Line(narrow) + "\n" + Line(all) + "\n" + Line(clean) + "\n", 2);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["findings"],
            json::parse(R"([{"kind": "tolerance-not-reached", "row": 6, "text": )"
                        R"("«Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 мкм шире )"
                        R"(допуска детали 30 мкм: маршрут не обеспечивает точность детали."}])"));
  const Document all_calculated = testing::Calculated(all);
  const std::vector<Finding> expected = RouteFindings(all, *all_calculated.result);
  ASSERT_EQ(answers[1]["findings"].size(), 4u) << answers[1]["findings"];
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(answers[1]["findings"][i], (json{{"kind", FindingKindWord(expected[i].kind)},
                                               {"row", expected[i].row},
                                               {"text", expected[i].text}}));
  }
  EXPECT_EQ(answers[1]["findings"][2]["kind"], "negative-allowance");
  EXPECT_EQ(answers[1]["findings"][3]["kind"], "allowance-below-minimum");
  EXPECT_EQ(answers[2]["findings"], json::array());
  // The key comes last, after not-made; an object's keys in the order kind, row, text.
  std::ostringstream out;
  std::istringstream in(Line(narrow) + "\n");
  RunBatch(in, out, 1);
  EXPECT_NE(out.str().find("\"not-made\":false,\"findings\":[{\"kind\":\"tolerance-not-reached\","
                           "\"row\":6,\"text\":\"«Точ/фрез"),
            std::string::npos)
      << out.str();
}

// A thread reuses its findings' texts from one answer to the next: a line with fewer findings, or
// none, after one with more must carry only its own.
TEST(Batch, EachAnswerCarriesOnlyItsOwnFindings) {
  const std::vector<casting::Input> inputs = {
      testing::SandClassIII({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100",
                            "100"),
      testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30"),
      testing::SandClassIII({0, 1, 2, 3, 4}, "100", "220"),
      testing::SandClassIII({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100",
                            "100"),
      testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30")};
  std::string text;
  for (const casting::Input& input : inputs) text += Line(input) + "\n";
  const std::vector<json> answers = Answers(text, 1);
  ASSERT_EQ(answers.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    json expected = json::array();
    for (const Finding& finding :
         RouteFindings(inputs[i], *testing::Calculated(inputs[i]).result)) {
      expected.push_back(
          {{"kind", FindingKindWord(finding.kind)}, {"row", finding.row}, {"text", finding.text}});
    }
    EXPECT_EQ(answers[i]["findings"], expected) << i;
  }
  EXPECT_EQ(answers[2]["findings"], json::array());
}

// A thread escapes a title row once and writes it again while the titles stay the same: lines
// whose titles differ (two-sided and one-sided allowances, the refined method for a hole) in turn
// on one thread must each show their own.
TEST(Batch, EachAnswerShowsItsOwnTitles) {
  forging::Input hole = testing::ForgingInput();
  hole.part.refined = {true, route::Surface::kHole, {{0, {"250", "0,06"}}}};
  const std::vector<KindInput> inputs = {
      testing::RolledInput(), testing::ForgingInput(), hole, testing::RolledInput(), hole,
      testing::RolledInput()};
  std::string text;
  for (const KindInput& input : inputs) text += Line(input) + "\n";
  const std::vector<json> answers = Answers(text, 1);
  ASSERT_EQ(answers.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(answers[i]["rows"], ExpectedRows(inputs[i])) << i;
  }
  // The three kinds of titles are there.
  EXPECT_NE(answers[0]["rows"][0], answers[1]["rows"][0]);
  EXPECT_NE(answers[1]["rows"][0], answers[2]["rows"][0]);
  EXPECT_EQ(answers[2]["rows"][0].size(), 12u);
}

// Number cells are written as they stand, without looking for escapes, only while their
// separator needs none: a document may have '"' or '\\' for its separator.
TEST(Batch, NumbersWithASeparatorJsonEscapesAreEscaped) {
  for (const char separator : {',', '.', '"', '\\', '/'}) {
    const Document doc = WithSeparator({testing::RolledInput(), {}}, separator);
    const std::vector<json> answers = Answers(json::parse(Write(doc)).dump() + "\n", 1);
    ASSERT_EQ(answers.size(), 1u) << separator;
    EXPECT_EQ(answers[0]["rows"], ExpectedRows(doc.input)) << separator;
    EXPECT_NE(answers[0]["rows"][2][4].get<std::string>().find(separator), std::string::npos)
        << answers[0]["rows"];
  }
}

// Over several chunks, any number of threads writes the same answers in the same order.
TEST(Batch, ThreadsKeepTheInputOrderAcrossChunks) {
  const Mixed mixed;
  std::string input;
  std::size_t lines = 0;
  while (lines < 2 * kBatchChunkLines + 100) {
    input += mixed.text + "\n";
    lines += 8;
  }
  const std::string one = Batch(1, input);
  EXPECT_EQ(Batch(2, input), one);
  EXPECT_EQ(Batch(4, input), one);
  EXPECT_EQ(Batch(0, input), one);

  std::istringstream answers(one);
  std::size_t count = 0;
  std::size_t last_line = 0;
  for (std::string line; std::getline(answers, line); ++count) {
    const std::size_t number = json::parse(line)["line"];
    EXPECT_GT(number, last_line);
    last_line = number;
  }
  EXPECT_EQ(count, lines / 8 * 6);
  EXPECT_EQ(last_line, lines);
}

TEST(Batch, OverlongLineIsRefusedAndTheBatchGoesOn) {
  const std::string input =
      std::string(kMaxDocumentBytes + 10, '[') + "\n" + Line(testing::ForgingInput()) + "\n";
  const std::vector<json> answers = Answers(input, 2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], (json{{"line", 1},
                              {"refused", "Документ больше 16 МиБ, а это предел для документа."},
                              {"findings", json::array()}}));
  EXPECT_EQ(answers[1]["line"], 2);
  EXPECT_EQ(answers[1]["rows"], ExpectedRows(testing::ForgingInput()));
}

// A line's end, "\n" or "\r\n", is no part of its length: a line of exactly the limit is answered
// however it ends, one byte more is refused; a '\r' with no '\n' after it ends no line.
TEST(Batch, TheLimitIsTheLineWithoutItsEnd) {
  const std::string document = Line(testing::RolledInput());
  // Answered as the same document on a short line is.
  const json answered = Answers(document, 1).at(0);
  ASSERT_EQ(answered["rows"], ExpectedRows(testing::RolledInput()));
  const json refused = {{"line", 1},
                        {"refused", "Документ больше 16 МиБ, а это предел для документа."},
                        {"findings", json::array()}};
  struct Case {
    std::size_t length;  // of the line without its end
    const char* end;
    const json& answer;
  };
  const Case cases[] = {
      {kMaxDocumentBytes, "\n", answered},         {kMaxDocumentBytes + 1, "\n", refused},
      {kMaxDocumentBytes, "\r\n", answered},       {kMaxDocumentBytes + 1, "\r\n", refused},
      {kMaxDocumentBytes, "", answered},           {kMaxDocumentBytes + 1, "", refused},
      {kMaxDocumentBytes - 1, "\r", answered},     {kMaxDocumentBytes, "\r", refused},
      {kMaxDocumentBytes - 1, "\r\r\n", answered}, {kMaxDocumentBytes, "\r\r\n", refused},
  };
  for (const Case& c : cases) {
    // Blanks in front keep the document whole, so its length alone decides.
    const std::string line = std::string(c.length - document.size(), ' ') + document;
    const std::vector<json> answers = Answers(line + c.end, 2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.answer) << c.length << " bytes ending in " << json(c.end);
  }
}

// Input that gives `text` and then fails, as a file whose reading fails part way does: a read
// gives what is left of the text, however much more was asked for, and the next one fails.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  std::streamsize xsgetn(char* s, std::streamsize n) override {
    if (gptr() == egptr()) underflow();
    const std::streamsize count = std::min(n, static_cast<std::streamsize>(egptr() - gptr()));
    std::copy(gptr(), gptr() + count, s);
    gbump(static_cast<int>(count));
    return count;
  }
  int_type underflow() override { throw std::runtime_error("read failed"); }

 private:
  std::string text_;
};

// Output that takes `room` bytes and then fails, as a closed pipe does.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}
  std::string taken;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto count = std::min(static_cast<std::size_t>(n), room_ - taken.size());
    taken.append(s, count);
    return static_cast<std::streamsize>(count);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || taken.size() == room_) {
      return traits_type::eof();
    }
    taken += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t room_;
};

// Lines read ahead while earlier ones are answered: when the input fails, the answers to the
// chunks read whole before the failure still go out, in order, and the failure reaches the
// caller; the lines of the chunk it cut short get none.
TEST(Batch, InputThatFailsKeepsTheAnswersOfTheChunksReadBeforeIt) {
  const std::string line = Line(testing::RolledInput()) + "\n";
  std::string whole;
  for (std::size_t i = 0; i < 2 * kBatchChunkLines; ++i) whole += line;
  const std::string answered = Batch(1, whole);
  for (const unsigned threads : {1u, 2u, 3u}) {
    FailingInput failing(whole + line + line);
    std::istream in(&failing);
    std::ostringstream out;
    EXPECT_THROW(RunBatch(in, out, threads), std::runtime_error) << threads;
    EXPECT_TRUE(out.str() == answered) << threads;  // (too long to print)
  }
}

// When the answers cannot be written, the batch stops: it reads no further than a chunk or two
// past the failure, and an exception the output raises reaches the caller once every thread has
// stopped.
TEST(Batch, OutputThatFailsStopsTheBatch) {
  const std::string line = Line(testing::RolledInput()) + "\n";
  std::string input;
  for (std::size_t i = 0; i < 8 * kBatchChunkLines; ++i) input += line;
  const std::string first = Batch(1, line);
  const std::string two = Batch(1, line + line);
  for (const unsigned threads : {1u, 2u, 3u}) {
    FailingOutput failing(first.size() + 10);
    std::ostream out(&failing);
    std::istringstream in(input);
    RunBatch(in, out, threads);
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(failing.taken, two.substr(0, first.size() + 10)) << threads;
    EXPECT_LT(static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in)),
              input.size() / 2)
        << threads;

    FailingOutput throwing(first.size());
    std::ostream raising(&throwing);
    raising.exceptions(std::ios::badbit);
    std::istringstream again(input);
    EXPECT_THROW(RunBatch(again, raising, threads), std::ios::failure) << threads;
    EXPECT_EQ(throwing.taken, first) << threads;
  }
}

TEST(Batch, EmptyInputGivesNoAnswers) {
  EXPECT_EQ(Batch(2, ""), "");
  EXPECT_EQ(Batch(2, "\n\n  \n"), "");
}

}  // namespace
}  // namespace document
