// Parse and write speed of the game's JSON model against RapidJSON (DOM) and nlohmann::json, on
// four documents: a save file, a config table, a 1 MB mixed document and a document of long
// (15 to 17 digit) numbers. After the benchmark table it prints MB/s side by side with the ratios
// to the other two libraries.
//
// Every speed is counted in bytes of the input document, for writing too: each library writes
// its own number texts (ours at most 15 digits, the others up to 17), so dividing by each one's
// output would give the shorter writer a lower speed for the same work.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace {

using namespace TavPlugin::Data::Json;

// --- documents

// Module sections as the client saves them.
std::string SaveDocument() {
  // The text is put together by hand with no spaces between tokens. UnlockedLevel and the loop
  // below both use 87, so Stars gets one entry for each unlocked level, running 0, 1, 2, 3 and
  // round again.
  std::string text =
      "{\"ModGame\":{\"UnlockedLevel\":87,\"PlayCount\":412,\"LastDay\":1718236800,\"Stars\":[";
  for (int level = 0; level < 87; ++level)
    text += (level ? "," : "") + std::to_string(level % 4);
  text +=
      "],\"Guide\":{\"Tap\":true,\"Props\":false},\"Piggy\":{\"Coins\":1260,\"Triples\":3,\"Rate\":0.75}},";
  text += "\"ModDailySign\":{\"Day\":5,\"LastSign\":1718150400,\"Rewards\":[";
  // Day 0 gives {"Day":1,"ItemID":1,"Amount":50,"Got":true}. The first five entries are got, in
  // step with "Day":5 above. The std::string around the first literal is needed because two bare
  // character pointers cannot be added with +.
  for (int day = 0; day < 7; ++day) {
    text += (day ? "," : "") + std::string("{\"Day\":") + std::to_string(day + 1) +
            ",\"ItemID\":" + std::to_string(day % 3 + 1) + ",\"Amount\":" + std::to_string(50 * (day + 1)) +
            ",\"Got\":" + (day < 5 ? "true" : "false") + "}";
  }
  text += "]},\"ModLuckyTurn\":{\"FreeTimes\":1,\"LastTurn\":1718236800,\"History\":[3,1,4,1,5,9,2,6]},";
  text += "\"ModBag\":{";
  for (int item = 1; item <= 40; ++item) {
    // The product is taken before the remainder: item 27 gives 999, item 28 gives 1036 % 1000 =
    // 36.
    text += (item > 1 ? "," : "") + std::string("\"") + std::to_string(item) +
            "\":{\"ID\":" + std::to_string(item) + ",\"Amount\":" + std::to_string(item * 37 % 1000) + "}";
  }
  text +=
      "},\"ModWallPaper\":{\"Current\":4,\"Unlocked\":[1,2,3,4,7,9],\"Names\":[\"\\u6625\\u5929\","
      "\"Forest\",";
  text += "\"Ocean \\\"blue\\\"\",\"Night sky\"]}}";
  return text;
}

// A config table in the column-and-row form of the game's "Data" resource.
std::string TableDocument(int rows) {
  std::string text =
      "{\"Level\":{\"Columes\":[\"ID\",\"Name\",\"Kinds\",\"Layout\",\"StarTime\",\"Reward\",\"Hard\"],"
      "\"Values\":[";
  // Values follow the order of the column names above. Row 1 starts [1,"Level
  // 1",[{"Type":8,"Amount":1}, since (1 * 7 + 0) % 31 + 1 = 8, and ends
  // "SpawnSpace_1",61.5,10,false]. Every tenth row is hard.
  for (int row = 1; row <= rows; ++row) {
    text += row > 1 ? "," : "";
    text += "[" + std::to_string(row) + ",\"Level " + std::to_string(row) + "\",[";
    for (int kind = 0; kind < 6; ++kind) {
      text += (kind ? "," : "") + std::string("{\"Type\":") + std::to_string((row * 7 + kind * 3) % 31 + 1) +
              ",\"Amount\":" + std::to_string(kind % 3 + 1) + "}";
    }
    text += "],\"SpawnSpace_" + std::to_string(row % 12) + "\"," + std::to_string(60 + row % 90) + ".5," +
            std::to_string(row * 10) + "," + (row % 10 == 0 ? "true" : "false") + "]";
  }
  text += "]}}";
  return text;
}

// Nested objects and arrays of every kind of value, to about `size` bytes.
std::string MixedDocument(std::size_t size) {
  // A fixed seed: one build makes the same document on every run, so its speeds can be compared
  // between runs.
  std::mt19937 random(20240613);
  // Gives 0 to count - 1. The count must be above zero, since it is the divisor.
  const auto pick = [&random](int count) {
    return static_cast<int>(random() % static_cast<unsigned>(count));
  };
  // These words are already in JSON's escaped form, because they are pasted between quotes as they
  // stand. A new word holding a quote, a backslash or a control character must be escaped here
  // too.
  static const char* const kWords[] = {"apple",          "ball",         "toy car",
                                       "\\u718a\\u732b", "line\\nbreak", "quote \\\"x\\\"",
                                       "slash/ok",       "caf\\u00E9"};
  std::string text = "[";
  int record = 0;
  // The length is checked before a record is added, so the result runs past `size` by up to one
  // record and the closing bracket.
  while (text.size() < size) {
    // The counter is tested before it is raised: the first record gets no comma and has id 1.
    text += record++ ? "," : "";
    // "big" starts at 3000000000, above the 2147483647 a signed 32-bit integer can hold, so
    // readers must take a wider type. "ratio" joins two whole numbers around a point: 12 and 5
    // give 12.5, and there is a digit on both sides, as JSON demands. "tiny" runs from 9e-1 down
    // to 1e-20.
    text += "{\"id\":" + std::to_string(record) + ",\"name\":\"" + kWords[pick(8)] + " " +
            std::to_string(pick(1000)) + "\",\"score\":" + std::to_string(pick(100000) - 50000) +
            ",\"ratio\":" + std::to_string(pick(10000)) + "." + std::to_string(pick(1000)) +
            ",\"big\":" + std::to_string(3000000000LL + pick(1000000)) +
            ",\"tiny\":" + std::to_string(pick(9) + 1) + "e-" + std::to_string(pick(20) + 1) +
            ",\"flag\":" + (pick(2) ? "true" : "false") + ",\"none\":null,\"tags\":[";
    // Zero to five tags, so empty arrays occur as well.
    const int tags = pick(6);
    for (int tag = 0; tag < tags; ++tag)
      text += (tag ? ",\"" : "\"") + std::string(kWords[pick(8)]) + "\"";
    // The fraction is added as text after the sign is settled: -3 becomes -3.25, and 0 becomes
    // 0.25.
    text += "],\"pos\":{\"x\":" + std::to_string(pick(2000) - 1000) +
            ".25,\"y\":" + std::to_string(pick(2000)) + ".5,\"z\":[" + std::to_string(pick(10)) + "," +
            std::to_string(pick(10)) + "]}}";
  }
  text += "]";
  return text;
}

// Coordinates and rates as a physics or analytics dump holds them: doubles that need 15 to 17
// significant digits, the costly case for number reading and writing.
std::string LongNumberDocument(std::size_t size) {
  // The seed repeats the numbers for one build. How the two distributions turn random bits into
  // values is left to the standard library, so another toolchain may produce another document of a
  // slightly different size.
  std::mt19937_64 random(20240614);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::string text = "[";
  // Room enough for the longest text: a sign, 17 digits, a point and an exponent such as e-12 make
  // 23 characters, 24 with the terminating null.
  char number[32];
  int record = 0;
  while (text.size() < size) {
    text += record++ ? ",[" : "[";
    for (int i = 0; i < 8; ++i) {
      // Magnitudes run from 1e-12 to just under 1e13, with either sign.
      const double value = (random() % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
      // 15, 16 and 17 significant digits in turn: 17 is what a shortest-round-trip writer needs
      // at most, 15 what ours writes.
      std::snprintf(number, sizeof number, "%.*g", 15 + i % 3, value);
      text += (i ? "," : "") + std::string(number);
    }
    text += "]";
  }
  text += "]";
  return text;
}

// One benchmark input. The name becomes the middle part of the benchmark's name, by which
// PrintSummary finds the speeds again.
struct Document {
  const char* name;
  std::string text;
};

// Built once, at the first call, and kept until the process ends. The benchmarks registered in
// main hold references to these elements, so the vector must not be changed or rebuilt.
const std::vector<Document>& Documents() {
  static const std::vector<Document> documents = {{"Save", SaveDocument()},
                                                  {"Table", TableDocument(300)},
                                                  {"Mixed", MixedDocument(1 << 20)},
                                                  {"LongNumbers", LongNumberDocument(1 << 20)}};
  return documents;
}

// --- the three libraries

void ParseOurs(benchmark::State& state, const std::string& text) {
  // The token is dropped at the end of each pass, so letting go of it counts as parsing time, as
  // it does for the other two libraries.
  for (auto _ : state) {
    JTokenPtr token = JToken::Parse(text);
    benchmark::DoNotOptimize(token.get());
  }
  // This call makes the library report the "bytes_per_second" counter that SummaryReporter reads.
  // A benchmark without it would show as 0 in the summary.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteOurs(benchmark::State& state, const std::string& text) {
  // Parsed once outside the loop, so only the writing is timed.
  const JTokenPtr token = JToken::Parse(text);
  for (auto _ : state) {
    std::string out = token->ToString();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ParseRapid(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // A new Document each pass: its allocations and their release are timed too, and no pass
    // profits from memory an earlier one left behind.
    rapidjson::Document document;
    // This overload copies strings and leaves the text untouched, so the same input serves every
    // pass. RapidJSON's default flags favour speed over the last bits of a double; asking for full
    // precision would change what the LongNumbers row compares.
    document.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteRapid(benchmark::State& state, const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.c_str(), text.size());
  for (auto _ : state) {
    // A new buffer each pass, so its growth is timed, like that of the output strings in the other
    // two writers.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ParseNlohmann(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // Written with = because braces can wrap the parsed value in a one-element array on some
    // compilers.
    nlohmann::json json = nlohmann::json::parse(text);
    // The answer itself does not matter (two of the documents are arrays, not objects); reading it
    // keeps the parse from being optimised away.
    benchmark::DoNotOptimize(json.is_object());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteNlohmann(benchmark::State& state, const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  for (auto _ : state) {
    std::string out = json.dump();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

struct Library {
  const char* name;
  void (*parse)(benchmark::State&, const std::string&);
  void (*write)(benchmark::State&, const std::string&);
};

// The names end the benchmark names and are spelled out again in PrintSummary, so a rename must be
// made in both places.
constexpr Library kLibraries[] = {{"Ours", ParseOurs, WriteOurs},
                                  {"RapidJSON", ParseRapid, WriteRapid},
                                  {"nlohmann", ParseNlohmann, WriteNlohmann}};

// --- summary

// Prints the usual console table and remembers each run's throughput.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean; these are skipped,
      // and so are failed runs. Repeats share a name, so the last one's speed is kept.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto bytes = run.counters.find("bytes_per_second");
      // The key is the full benchmark name, such as Parse/Save/Ours. An option that adds a suffix,
      // as UseRealTime does, would stop PrintSummary from finding it. A megabyte here is 1,000,000
      // bytes.
      if (bytes != run.counters.end()) megabytesPerSecond[run.benchmark_name()] = bytes->second.value / 1e6;
    }
  }

  std::map<std::string, double> megabytesPerSecond;
};

void PrintSummary(const std::map<std::string, double>& speeds) {
  // A benchmark that did not run, for instance because of a filter, counts as 0.
  const auto speedOf = [&speeds](const std::string& name) {
    const auto found = speeds.find(name);
    return found == speeds.end() ? 0.0 : found->second;
  };
  std::printf("\n%-14s %10s %10s %10s %12s %12s\n", "MB/s", "Ours", "RapidJSON", "nlohmann", "Ours/Rapid",
              "Ours/nlohm");
  for (const char* operation : {"Parse", "Write"}) {
    for (const Document& document : Documents()) {
      const std::string prefix = std::string(operation) + "/" + document.name + "/";
      const double ours = speedOf(prefix + "Ours");
      const double rapid = speedOf(prefix + "RapidJSON");
      const double nlohmann = speedOf(prefix + "nlohmann");
      // A row is left out only when none of its three benchmarks ran. Otherwise the absent ones
      // print as 0.0, and the ratios below avoid dividing by them. Ours at 200 and RapidJSON at
      // 400 print 0.50: above 1 means ours is faster.
      if (ours == 0 && rapid == 0 && nlohmann == 0) continue;
      std::printf("%-18s %10.1f %10.1f %10.1f %12.2f %12.2f\n",
                  (std::string(operation) + " " + document.name).c_str(), ours, rapid, nlohmann,
                  rapid > 0 ? ours / rapid : 0.0, nlohmann > 0 ? ours / nlohmann : 0.0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* operation : {"Parse", "Write"}) {
    for (const Document& document : Documents()) {
      // The libraries form the innermost loop, so the three results for one document stand
      // together in the table.
      for (const Library& library : kLibraries) {
        // The lambda runs later, inside RunSpecifiedBenchmarks. It copies the function pointer and
        // refers to the document, which outlives this loop because Documents() keeps it.
        const auto run = std::string(operation) == "Parse" ? library.parse : library.write;
        const std::string name = std::string(operation) + "/" + document.name + "/" + library.name;
        benchmark::RegisterBenchmark(
            name.c_str(), [run, &document](benchmark::State& state) { run(state, document.text); });
      }
    }
  }
  std::printf("Documents:");
  for (const Document& document : Documents())
    std::printf(" %s %zu bytes", document.name, document.text.size());
  std::printf(" (speeds in input bytes, for writing too)\n");
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows; anything left over ends the program before a
  // benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  // The reporter must outlive the run, since the summary is printed from the speeds it gathered.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.megabytesPerSecond);
  benchmark::Shutdown();
  return 0;
}
