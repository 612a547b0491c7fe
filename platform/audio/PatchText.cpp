/*
 * Turns the words of score and effect text into numbers, pitches and the fields of a Patch or
 * RoomSettings. A line is cut up by Words, a setting by SplitKey, and ApplyPatchKey or
 * ApplyRoomKey then reads the value and stores it. StartPatch has to run before a patch's
 * settings, because it resets every field. Bad text comes back as false or an empty optional, and
 * no state is kept between calls. The string_views handed out point into the caller's text, which
 * must outlive them.
 */
#include "platform/audio/PatchText.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace nr::audio {
namespace {

std::optional<float> Plain(std::string_view t) {
  if (t.empty()) return std::nullopt;
  if (t.front() == '+') t.remove_prefix(1);
  // Plain decimals only: digits, one point, a leading minus (no exponents,
  // no locale), so every build reads a file the same way.
  double v = 0, scale = 0;
  bool negative = false, digits = false;
  // scale is 0 until the point, then the weight of the last digit read: 1.25 builds up as 1, then
  // 2 * 0.1, then 5 * 0.01. A second point finds scale already set and ends in the refusal below.
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '-' && i == 0)
      negative = true;
    else if (c == '.' && scale == 0)
      scale = 1;
    else if (c >= '0' && c <= '9') {
      digits = true;
      if (scale == 0)
        v = v * 10 + (c - '0');
      else
        v += (c - '0') * (scale /= 10);
    } else {
      return std::nullopt;
    }
  }
  // A lone minus or point has no digit and is refused; "5." and ".5" both pass.
  if (!digits || v > 1e9) return std::nullopt;
  return static_cast<float>(negative ? -v : v);
}

// A value that is a number or a sweep `from>to`.
bool Sweep(std::string_view v, float* from, float* to, bool pitch) {
  auto one = [pitch](std::string_view t) -> std::optional<float> {
    if (auto n = Number(t)) return n;
    if (pitch)
      if (auto m = Pitch(t)) return MidiToHz(*m);
    return std::nullopt;
  };
  const size_t arrow = v.find('>');
  auto a = one(v.substr(0, arrow));
  if (!a) return false;
  *from = *a;
  // Without an arrow *to is left as it was, so the caller must first set it to its value for "no
  // sweep".
  if (arrow == std::string_view::npos) return true;
  auto b = one(v.substr(arrow + 1));
  if (!b || !to) return false;
  *to = *b;
  return true;
}

template <typename T>
bool Choose(std::string_view v, std::initializer_list<std::pair<const char*, T>> table, T* out) {
  for (const auto& [name, value] : table)
    if (v == name) {
      *out = value;
      return true;
    }
  return false;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view line) {
  // A comment starts with a # at the start of a word (c#4 is a note).
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      line = line.substr(0, i);
      break;
    }
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Blanks at the end of the line leave j equal to i, and no empty word is added.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

std::optional<float> Number(std::string_view t) {
  // Only one slash can pass: in 1/2/3 the second half, 2/3, goes to Plain, which refuses it. A
  // zero divisor is refused too.
  if (size_t slash = t.find('/'); slash != std::string_view::npos) {
    auto a = Plain(t.substr(0, slash)), b = Plain(t.substr(slash + 1));
    if (!a || !b || *b == 0) return std::nullopt;
    return *a / *b;
  }
  return Plain(t);
}

std::optional<float> Pitch(std::string_view t) {
  // Semitones above the c of the same octave, which is why a and b are the highest.
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (t.size() < 2 || t[0] < 'a' || t[0] > 'g') return std::nullopt;
  int note = kSteps[t[0] - 'a'];
  size_t i = 1;
  // A b after the letter is a flat only when more text follows it. So bb2 is 11 - 1 = 10 in octave
  // 2, giving 12 * 3 + 10 = 46, while b4 has no flat.
  if (t[i] == '#')
    ++note, ++i;
  else if (t[i] == 'b' && i + 1 < t.size())
    --note, ++i;
  int octave = 0;
  // The octave must use up the rest of the word: c4x fails on what is left over, c# on having no
  // digits.
  auto [end, ec] = std::from_chars(t.data() + i, t.data() + t.size(), octave);
  if (ec != std::errc() || end != t.data() + t.size() || octave < 0 || octave > 9) return std::nullopt;
  return static_cast<float>(12 * (octave + 1) + note);
}

// Equal temperament around note 69 at 440 Hz; 12 notes down halves it, so 57 gives 220 Hz.
float MidiToHz(float note) { return 440.0f * std::exp2((note - 69) / 12); }

// Splits at the first '='. An empty key is refused, but an empty value passes and is left to the
// reader of the value.
bool SplitKey(std::string_view word, std::string_view* key, std::string_view* value) {
  const size_t eq = word.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  *key = word.substr(0, eq);
  *value = word.substr(eq + 1);
  return true;
}

// Sets the defaults of a kind, to be overridden by the settings applied after it. A noise is a
// tone with its wave preset. An unknown kind returns false with p already reset.
bool StartPatch(std::string_view kind, Patch& p) {
  p = Patch{};
  if (kind == "tone") return true;
  if (kind == "noise") {
    p.wave = Patch::Wave::Noise;
    return true;
  }
  if (kind == "pluck") {
    p.kind = Patch::Kind::Pluck;
    p.sustain = 1;
    p.release = 0.3f;
    return true;
  }
  if (kind == "bell") {
    p.kind = Patch::Kind::Bell;
    p.sustain = 0;
    p.decay = 1.5f;
    p.release = 0.5f;
    return true;
  }
  return false;
}

// Settings take effect in the order they are applied, the last one winning. On false the patch may
// already be partly changed, so the caller should drop it, as the score parser does. why must not
// be null.
bool ApplyPatchKey(Patch& p, std::string_view key, std::string_view v, std::string* why) {
  auto number = [&](float* out) {
    auto n = Number(v);
    if (!n)
      *why = std::string(key) + ": " + std::string(v) + " is not a number";
    else
      *out = *n;
    return n.has_value();
  };
  if (key == "wave") {
    if (Choose<Patch::Wave>(v,
                            {{"sine", Patch::Wave::Sine},
                             {"triangle", Patch::Wave::Triangle},
                             {"saw", Patch::Wave::Saw},
                             {"square", Patch::Wave::Square},
                             {"pulse", Patch::Wave::Pulse},
                             {"noise", Patch::Wave::Noise}},
                            &p.wave))
      return true;
    *why = "wave " + std::string(v) + " is not sine, triangle, saw, square, pulse or noise";
    return false;
  }
  if (key == "filter") {
    if (Choose<Patch::Filter>(v,
                              {{"none", Patch::Filter::None},
                               {"lp", Patch::Filter::Low},
                               {"hp", Patch::Filter::High},
                               {"bp", Patch::Filter::Band}},
                              &p.filter))
      return true;
    *why = "filter " + std::string(v) + " is not none, lp, hp or bp";
    return false;
  }
  if (key == "cutoff") {
    // Clears the end of an earlier sweep, which a plain cutoff would otherwise keep, since Sweep
    // writes the end only when there is an arrow.
    p.cutoffEnd = -1;
    if (Sweep(v, &p.cutoff, &p.cutoffEnd, false)) {
      // A cutoff alone implies a low-pass. A filter chosen earlier is kept, and one chosen later
      // replaces this.
      if (p.filter == Patch::Filter::None) p.filter = Patch::Filter::Low;
      return true;
    }
    *why = "cutoff " + std::string(v) + " is not Hz or a sweep from>to";
    return false;
  }
  if (key == "seed") {
    float s = 0;
    if (!number(&s)) return false;
    // The sign and any fraction are dropped: -2.5 gives seed 2.
    p.seed = static_cast<uint32_t>(std::abs(s));
    return true;
  }
  // A plain number setting needs only a row here; the loop below parses it and checks its sign.
  static constexpr std::pair<const char*, float Patch::*> kFloats[] = {
      {"width", &Patch::width},     {"detune", &Patch::detune},
      {"noise", &Patch::noise},     {"attack", &Patch::attack},
      {"decay", &Patch::decay},     {"sustain", &Patch::sustain},
      {"release", &Patch::release}, {"q", &Patch::q},
      {"fenv", &Patch::fenv},       {"fdecay", &Patch::fdecay},
      {"drop", &Patch::drop},       {"droptime", &Patch::dropTime},
      {"vibrato", &Patch::vibrato}, {"vibrate", &Patch::vibratoRate},
      {"grain", &Patch::grain},     {"graindepth", &Patch::grainDepth},
      {"damp", &Patch::damp},       {"ratio", &Patch::ratio},
      {"index", &Patch::index},     {"idecay", &Patch::indexDecay},
      {"gain", &Patch::gain},       {"room", &Patch::room}};
  for (const auto& [name, field] : kFloats)
    if (key == name) {
      if (!number(&(p.*field))) return false;
      // Detune and drop may go either way, so they alone are let through below zero.
      if (p.*field < 0 && field != &Patch::detune && field != &Patch::drop) {
        *why = std::string(key) + " must not be negative";
        return false;
      }
      return true;
    }
  *why = "unknown setting " + std::string(key);
  return false;
}

bool ApplyRoomKey(RoomSettings& r, std::string_view key, std::string_view v, std::string* why) {
  static constexpr std::pair<const char*, float RoomSettings::*> kFloats[] = {
      {"mix", &RoomSettings::mix},   {"size", &RoomSettings::size},           {"damping", &RoomSettings::damping},
      {"echo", &RoomSettings::echo}, {"echofb", &RoomSettings::echoFeedback}, {"echomix", &RoomSettings::echoMix}};
  for (const auto& [name, field] : kFloats)
    if (key == name) {
      auto n = Number(v);
      // Tested before the store, so a refused value leaves the room unchanged. Upper limits are
      // not checked here: Room clamps size, damping and echo feedback itself.
      if (!n || *n < 0) {
        *why = "room " + std::string(key) + ": " + std::string(v) + " is not a number of 0 or more";
        return false;
      }
      r.*field = *n;
      return true;
    }
  *why = "unknown room setting " + std::string(key);
  return false;
}

}  // namespace nr::audio
