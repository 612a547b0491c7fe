#include "platform/BoundedJson.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace nr {

namespace {

// Builds the document from the parser's events; refusing an event stops the parse.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return Put(Json(nullptr)); }
  bool boolean(bool v) override { return Put(Json(v)); }
  bool number_integer(number_integer_t v) override { return Put(Json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Put(Json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Put(Json(v)); }
  bool string(string_t& v) override { return Put(Json(std::move(v))); }
  bool binary(binary_t&) override { return Refuse("binary data"); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& k) override {
    if (!keys_.back().insert(k).second) return Refuse("the key \"" + k + "\" is given twice in one object");
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    // what() reads "[json.exception.parse_error.101] parse error at line 3, column 7: ..."
    std::string what = e.what();
    auto pos = what.find("] ");
    (void)position;  // the message names line and column
    return Refuse("malformed JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2)));
  }

  Json TakeRoot() { return std::move(root_); }
  const std::string& why() const { return why_; }

 private:
  bool Refuse(std::string why) {
    if (why_.empty()) why_ = std::move(why);
    return false;
  }
  // Appends a value to the open container (or makes it the document) and
  // returns where it now lives. Only the innermost open container grows, so
  // the pointers to the outer ones stay valid.
  Json* Place(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      auto& items = parent.get_ref<Json::array_t&>();
      items.push_back(std::move(v));
      return &items.back();
    }
    // Appended as it comes: the ordered map's own insert would search every key.
    auto& members = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
    members.emplace_back(std::move(key_), std::move(v));
    return &members.back().second;
  }
  bool Put(Json&& v) {
    Place(std::move(v));
    return true;
  }
  bool Open(Json&& container) {
    if (static_cast<int>(open_.size()) >= maxDepth_)
      return Refuse("nested deeper than " + std::to_string(maxDepth_) + " levels");
    open_.push_back(Place(std::move(container)));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    open_.pop_back();
    keys_.pop_back();
    return true;
  }

  int maxDepth_;
  Json root_;
  std::vector<Json*> open_;
  std::vector<std::unordered_set<std::string>> keys_;  // of each open container (empty for lists)
  std::string key_;
  std::string why_;
};

}  // namespace

std::optional<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string* why) {
  if (text.size() > limits.maxBytes) {
    *why = "too large (" + std::to_string(text.size()) + " bytes; at most " + std::to_string(limits.maxBytes) + ")";
    return std::nullopt;
  }
  Builder builder(limits.maxDepth);
  const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
  if (!ok) {
    *why = builder.why().empty() ? "malformed JSON" : builder.why();
    return std::nullopt;
  }
  return builder.TakeRoot();
}

}  // namespace nr
