// Parsing and printing JSON with our document model beside nlohmann::json (ordered_json)
// and RapidJSON, on the shipped config document, a restaurant save record and stand-ins
// of the three standard documents (canada, citm_catalog, twitter) of their shape and size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/Json.h"

namespace {

using Ordered = nlohmann::ordered_json;

// A fixed pseudo-random sequence, so every run measures the same documents.
class Sequence {
 public:
  // One xorshift step: the three shifts scramble the state in place and the new state is also the
  // result. A nonzero state never becomes zero, whereas a zero state would give zeros for ever, so
  // the starting value must not be zero.
  std::uint64_t Next() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    return _state;
  }
  // Gives 0 to bound - 1, so bound must be positive: zero would divide by zero. Below(3) gives 0,
  // 1 or 2.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
  // Dropping 11 bits leaves 53, as many as a double holds exactly, and the divisor is 2 to the
  // 53rd. The result therefore starts at 0 and stays below 1, even for the largest draw.
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
  // The list must not be empty, since its size becomes the bound of Below. The reference points
  // into the caller's list.
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))]; }

 private:
  // Each generator function makes its own Sequence, so a document's contents do not depend on
  // which others were built before it. Adding, removing or reordering draws inside one generator
  // changes everything that follows in that document.
  std::uint64_t _state = 0x2545F4914F6CDD1DULL;
};

std::string ReadConfig() {
  // Binary mode keeps the bytes as they are on disk, so the size used for the throughput is the
  // file's own. A file that cannot be opened gives an empty string here, not an error.
  std::ifstream in(std::string(BISTRO_SOURCE_ASSETS) + "/config.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save record of one restaurant in its usual form (about 1.2 KB).
std::string SaveRecord() {
  std::string text = R"({"speed_level":1,"is_lock":false,"cook_hearth_datas":[)";
  for (int chef = 0; chef < 3; ++chef) {
    // The comma goes before every element but the first, which keeps the array valid without
    // trimming at the end. The table and seat loops below do the same.
    text += std::string(chef ? "," : "") +
            R"({"cook_hearth_state":0,"color_level":0,"flavor_level":0,"taste_level":0,"food1_level":1,"food2_level":0,"food3_level":0,"food4_level":0})";
  }
  text += R"(],"dining_table_datas":[)";
  for (int table = 0; table < 4; ++table) {
    text += std::string(table ? "," : "") + R"({"seat_datas":[)";
    // Eight seats at each of four tables make 32 seat objects, the bulk of the record.
    for (int seat = 0; seat < 8; ++seat) text += std::string(seat ? "," : "") + R"({"seat_state":1})";
    text += "]}";
  }
  return text + R"(],"bar_data":{"bar_state":0,"is_unlock_wine1":false,"is_unlock_wine2":false,"is_unlock_wine3":false,"flavor_level":0,"taste_level":0}})";
}

// A GeoJSON outline of 2.2 MB: rings of coordinate pairs written with 17 digits.
std::string Canada() {
  Sequence random;
  std::string text = R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Canada"},"geometry":{"type":"Polygon","coordinates":[)";
  char number[96];
  // The size is looked at only between rings, so the last ring is always finished and the text
  // ends somewhat above 2,250,000 bytes.
  for (int ring = 0; text.size() < 2250000; ++ring) {
    text += ring ? ",[" : "[";
    double x = -140 + 90 * random.Unit();
    double y = 42 + 30 * random.Unit();
    // 20 to 419 points a ring, so both short and long arrays are parsed.
    const int points = 20 + random.Below(400);
    for (int i = 0; i < points; ++i) {
      // Each step moves a coordinate by at most 0.01 either way, so neighbouring points differ
      // only in their later digits, like a real outline.
      x += random.Unit() * 0.02 - 0.01;
      y += random.Unit() * 0.02 - 0.01;
      // 17 significant digits are enough to bring any double back exactly, and make number
      // conversion the main work of this document. Two numbers of at most 24 characters with their
      // brackets and commas fit well within the 96 bytes.
      std::snprintf(number, sizeof number, "%s[%.17g,%.17g]", i ? "," : "", x, y);
      text += number;
    }
    text += "]";
  }
  // Closes, in order, the coordinates, the geometry, the feature, the feature list and the root
  // object.
  return text + "]}}]}";
}

// An event catalogue of 1.7 MB: maps keyed by numeric ids, small objects full of integers
// and nulls, laid out with four-space indentation.
std::string CitmCatalog() {
  Sequence random;
  const std::vector<std::string> words = {"Arrière-scène", "central", "Balcon", "Orchestre", "Parterre", "Loge",
                                          "Côté", "jardin", "cour", "Tour", "Concert", "Symphonie", "Récital"};
  auto phrase = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + random.Pick(words);
    return text;
  };
  // Always nine digits, from 100000000 to 399999999, so keys and values made from ids have one
  // length.
  auto id = [&] { return static_cast<std::int64_t>(100000000 + random.Below(300000000)); };
  // The ordered document keeps its keys as inserted, so the text has the same layout in every run.
  Ordered doc;
  for (const char* map : {"areaNames", "audienceSubCategoryNames", "blockNames"}) {
    doc[map] = Ordered::object();
    // The id becomes a string key here. Should an id come up twice, the later phrase replaces the
    // earlier one and the map has one entry fewer.
    for (int i = 0; i < 17; ++i) doc[map][std::to_string(id())] = phrase(2);
  }
  doc["events"] = Ordered::object();
  for (int i = 0; i < 184; ++i) {
    const auto eventId = id();
    // nlohmann reads a braced list as an object when every element is a pair led by a string, and
    // otherwise as an array. The outer braces thus make an object, while {id(), id()} makes an
    // array of two numbers.
    doc["events"][std::to_string(eventId)] = {{"description", nullptr}, {"id", eventId},      {"logo", nullptr},
                                              {"name", phrase(3)},      {"subTopicIds", {id(), id()}},
                                              {"subjectCode", nullptr}, {"subtitle", nullptr}, {"topicIds", {id(), id()}}};
  }
  doc["performances"] = Ordered::array();
  // Measuring the size means printing the whole document, so it is done once per 20 performances.
  // The text may pass 1,700,000 bytes by up to one batch; the bound on i only guarantees an end.
  for (int i = 0; doc.dump(4).size() < 1700000 && i < 100000; ++i) {
    for (int batch = 0; batch < 20; ++batch) {
      Ordered prices = Ordered::array();
      Ordered categories = Ordered::array();
      // The limit is drawn anew on each pass, which uses up a number each time. The first two
      // passes always succeed and p = 7 never does, so there are 2 to 7 prices, the smaller counts
      // being likelier.
      for (int p = 0; p < 2 + random.Below(6); ++p) {
        // Drawn once and used twice, so that a price and its seat category carry the same id.
        const auto category = id();
        prices.push_back({{"amount", 10000 + random.Below(90000)}, {"audienceSubCategoryId", id()}, {"seatCategoryId", category}});
        Ordered areas = Ordered::array();
        // As with the prices, the limit is redrawn on each pass: 1 to 8 areas.
        for (int a = 0; a < 1 + random.Below(8); ++a) areas.push_back({{"areaId", id()}, {"blockIds", Ordered::array()}});
        categories.push_back({{"areas", areas}, {"seatCategoryId", category}});
      }
      // Below(3) is nonzero two times in three, so about a third of the performances have a logo
      // string and the others null.
      doc["performances"].push_back({{"eventId", id()},
                                     {"id", id()},
                                     {"logo", random.Below(3) ? Ordered(nullptr) : Ordered("/images/UE0AAAAACEKo6QAAAAZDSVRN")},
                                     {"name", nullptr},
                                     {"prices", prices},
                                     {"seatCategories", categories},
                                     {"seatMapImage", nullptr},
                                     {"start", 1372701600000LL + random.Below(100000000)},
                                     {"venueCode", "PLEYEL_PLEYEL"}});
    }
  }
  return doc.dump(4);
}

// A page of 630 KB of search results: statuses with nested users and entities, mostly
// strings, Japanese text written as \u escapes.
std::string Twitter() {
  Sequence random;
  const std::vector<std::string> texts = {"名前:前田あゆみ 第一印象:なんか怖っ!", "今日は一日中雨でした。明日は晴れるといいな",
                                          "@aym0566x とりあえず可愛い", "RT @KATANA77: えっそれは・・・",
                                          "一緒に帰ろう！ #おはよう", "スタバなう☕️ 新作おいしい"};
  const std::vector<std::string> names = {"AYUMI", "なお", "りゅう", "ぼくの", "Yuki@", "たっくん", "ぱんだ"};
  Ordered doc;
  Ordered statuses = Ordered::array();
  // 18-digit ids from 500000000000000000 upwards: they fit a signed 64-bit integer but are too
  // large for a double to hold every one exactly. Below takes an int, so the remainder is taken
  // from Next directly.
  auto idText = [&] { return std::to_string(500000000000000000LL + static_cast<std::int64_t>(random.Next() % 9000000000000000LL)); };
  for (int i = 0; i < 1000; ++i) {
    // Printed with the same indentation and escaping as the final text, so the sizes compare. As
    // this prints everything so far, it is done only at every 20th status; 1,000 statuses are the
    // upper limit.
    if (i % 20 == 0 && Ordered{{"statuses", statuses}}.dump(1, ' ', true).size() > 620000) break;
    const std::string id = idText();
    const std::string userId = std::to_string(100000000 + random.Below(900000000));
    // The user is built first and then nested whole in its status. The numeric id and id_str come
    // from the same text, so they always agree.
    Ordered user = {{"id", std::stoll(userId)}, {"id_str", userId}, {"name", random.Pick(names)}, {"screen_name", "user" + userId.substr(0, 5)},
                    {"location", random.Below(2) ? "東京" : ""}, {"description", random.Pick(texts) + " " + random.Pick(texts)},
                    {"url", nullptr}, {"entities", {{"description", {{"urls", Ordered::array()}}}}}, {"protected", false},
                    {"followers_count", random.Below(5000)}, {"friends_count", random.Below(5000)}, {"listed_count", random.Below(50)},
                    {"created_at", "Sat Feb 16 13:40:25 +0000 2013"}, {"favourites_count", random.Below(3000)},
                    {"utc_offset", nullptr}, {"time_zone", nullptr}, {"geo_enabled", false}, {"verified", false},
                    {"statuses_count", random.Below(20000)}, {"lang", "ja"}, {"contributors_enabled", false},
                    {"is_translator", false}, {"is_translation_enabled", false}, {"profile_background_color", "C0DEED"},
                    {"profile_background_image_url", "http://abs.twimg.com/images/themes/theme1/bg.png"},
                    {"profile_background_image_url_https", "https://abs.twimg.com/images/themes/theme1/bg.png"},
                    {"profile_background_tile", false},
                    {"profile_image_url", "http://pbs.twimg.com/profile_images/" + id.substr(0, 9) + "/normal.jpeg"},
                    {"profile_image_url_https", "https://pbs.twimg.com/profile_images/" + id.substr(0, 9) + "/normal.jpeg"},
                    {"profile_banner_url", "https://pbs.twimg.com/profile_banners/" + userId + "/1409318784"},
                    {"profile_link_color", "0084B4"}, {"profile_sidebar_border_color", "C0DEED"},
                    {"profile_sidebar_fill_color", "DDEEF6"}, {"profile_text_color", "333333"},
                    {"profile_use_background_image", true}, {"default_profile", true}, {"default_profile_image", false},
                    {"following", false}, {"follow_request_sent", false}, {"notifications", false}};
    Ordered mentions = Ordered::array();
    // Redrawn on each pass, so a status has no mention, one or two: m = 2 can never be below a
    // draw from 0 to 2.
    for (int m = 0; m < random.Below(3); ++m) {
      const std::string mentionId = std::to_string(100000000 + random.Below(900000000));
      mentions.push_back({{"screen_name", "user" + mentionId.substr(0, 5)}, {"name", random.Pick(names)},
                          {"id", std::stoll(mentionId)}, {"id_str", mentionId}, {"indices", {0, 9}}});
    }
    statuses.push_back({{"metadata", {{"result_type", "recent"}, {"iso_language_code", "ja"}}},
                        {"created_at", "Sun Aug 31 00:29:15 +0000 2014"}, {"id", std::stoll(id)}, {"id_str", id},
                        {"text", random.Pick(texts) + "\n\n" + random.Pick(texts)},
                        {"source", "<a href=\"http://twitter.com/download/iphone\" rel=\"nofollow\">Twitter for iPhone</a>"},
                        {"truncated", false}, {"in_reply_to_status_id", nullptr}, {"in_reply_to_status_id_str", nullptr},
                        {"in_reply_to_user_id", nullptr}, {"in_reply_to_user_id_str", nullptr},
                        {"in_reply_to_screen_name", nullptr}, {"user", user}, {"geo", nullptr}, {"coordinates", nullptr},
                        {"place", nullptr}, {"contributors", nullptr}, {"retweet_count", random.Below(100)},
                        {"favorite_count", random.Below(100)},
                        {"entities", {{"hashtags", Ordered::array()}, {"symbols", Ordered::array()}, {"urls", Ordered::array()},
                                      {"user_mentions", mentions}}},
                        {"favorited", false}, {"retweeted", false}, {"lang", "ja"}});
  }
  doc = {{"statuses", statuses},
                 {"search_metadata", {{"completed_in", 0.087}, {"max_id", 505874924095815681LL}, {"max_id_str", "505874924095815681"},
                                      {"next_results", "?max_id=505874847260352512&q=%E4%B8%80&count=100&include_entities=1"},
                                      {"query", "%E4%B8%80"}, {"refresh_url", "?since_id=505874924095815681&q=%E4%B8%80&include_entities=1"},
                                      {"count", 100}, {"since_id", 0}, {"since_id_str", "0"}}}};
  std::string text = doc.dump(1, ' ', true);
  return text;
}

// The name becomes part of the benchmark names; the text is what the benchmarks read through a
// pointer.
struct Document {
  std::string name;
  std::string text;
};

// Built on the first call and kept until the program ends. The registered benchmarks hold
// addresses of the texts, so the vector must not change after that.
const std::vector<Document>& Documents() {
  static const std::vector<Document> documents = {
      {"config", ReadConfig()},          {"save_record", SaveRecord()}, {"canada", Canada()},
      {"citm_catalog", CitmCatalog()},   {"twitter", Twitter()},
  };
  return documents;
}

// The rate is always in bytes of the input text, for printing too, so the libraries are divided by
// the same number even where their output differs in length. Called after the loop, when the
// iteration count is final.
void Count(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// The parsed tree is local to the loop body, so its destruction is part of the measured time, here
// and in the two parsers below.
void ParseBistro(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    auto root = foundation::JToken::Parse(*text);
    benchmark::DoNotOptimize(root.get());
  }
  Count(state, *text);
}

void ParseNlohmann(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    auto root = Ordered::parse(*text);
    benchmark::DoNotOptimize(root);
  }
  Count(state, *text);
}

void ParseRapidJson(benchmark::State& state, const std::string* text) {
  for (auto _ : state) {
    // A new document each time, so its memory pool is set up and freed within every iteration, as
    // the other libraries pay for their trees.
    rapidjson::Document root;
    // Parsing from a pointer and length leaves the text untouched, which matters because all the
    // benchmarks of a document share it. RapidJSON's in-place parsing would overwrite it.
    root.Parse(text->data(), text->size());
    benchmark::DoNotOptimize(root.IsObject());
  }
  Count(state, *text);
}

void PrintBistro(benchmark::State& state, const std::string* text) {
  // Parsed once outside the loop, so only the printing is timed; the other two printers do
  // likewise.
  const auto root = foundation::JToken::Parse(*text);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string printed = root->ToString();
    size = printed.size();
    benchmark::DoNotOptimize(printed.data());
  }
  state.counters["printed_bytes"] = static_cast<double>(size);
  Count(state, *text);
}

void PrintNlohmann(benchmark::State& state, const std::string* text) {
  const auto root = Ordered::parse(*text);
  std::size_t size = 0;
  for (auto _ : state) {
    // Without arguments dump writes compact text and leaves UTF-8 unescaped, so printed_bytes can
    // be well below the input size for the indented or escaped documents.
    const std::string printed = root.dump();
    size = printed.size();
    benchmark::DoNotOptimize(printed.data());
  }
  state.counters["printed_bytes"] = static_cast<double>(size);
  Count(state, *text);
}

void PrintRapidJson(benchmark::State& state, const std::string* text) {
  rapidjson::Document root;
  root.Parse(text->data(), text->size());
  std::size_t size = 0;
  for (auto _ : state) {
    // A new buffer for each iteration, so its growth is timed just as the other printers' new
    // strings are.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);
    size = buffer.GetSize();
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.counters["printed_bytes"] = static_cast<double>(size);
  Count(state, *text);
}

// Initialising this constant registers the benchmarks before main looks for them. Five documents,
// three libraries and two operations give 30, with names such as BM_JsonParse/canada/rapidjson.
// All the documents are built here, even if a filter then selects only one.
const bool registered = [] {
  using Case = void (*)(benchmark::State&, const std::string*);
  const struct { const char* library; Case parse; Case print; } libraries[] = {
      {"bistro", ParseBistro, PrintBistro},
      {"nlohmann", ParseNlohmann, PrintNlohmann},
      {"rapidjson", ParseRapidJson, PrintRapidJson},
  };
  // Must be a reference: the address of the text is kept until the benchmark runs, and a copy
  // would be gone by then.
  for (const auto& document : Documents()) {
    for (const auto& library : libraries) {
      benchmark::RegisterBenchmark(("BM_JsonParse/" + document.name + "/" + library.library).c_str(), library.parse,
                                   &document.text);
    }
    // A second loop, not a second call in the first, so that the three libraries stand next to
    // each other in the report for each operation.
    for (const auto& library : libraries) {
      benchmark::RegisterBenchmark(("BM_JsonPrint/" + document.name + "/" + library.library).c_str(), library.print,
                                   &document.text);
    }
  }
  return true;
}();

}  // namespace
