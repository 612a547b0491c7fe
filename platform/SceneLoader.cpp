/*
 * Reads a scene's JSON file and the files it includes into a SceneData. ReadScene drives it:
 * ReadFile gathers raw elements, tweens and picture tables and fills the content tables, then the
 * Build and Resolve steps turn names into indices. These steps come after all reading because a
 * name may be used before the file that defines it is read. An element's id is its position in
 * `elements` plus one, with 0 for the root, and the steps share that numbering. Faults are
 * collected in Problems instead of stopping the load at the first, and a scene counts as read only
 * when none were added.
 */
#include "platform/SceneLoader.h"

#include "platform/Names.h"

#include <algorithm>
#include <cctype>

#include "platform/SceneBuild.h"
#include "platform/ContentLimits.h"

namespace fs = std::filesystem;

namespace nr {

namespace {
constexpr int kMaxDepth = kMaxSceneDepth;

// Exact, case-sensitive search; the callers below turn nullopt into a message.
template <typename Enum, size_t N>
std::optional<Enum> Lookup(const std::pair<const char*, Enum> (&table)[N], std::string_view name) {
  for (const auto& [n, v] : table)
    if (name == n) return v;
  return std::nullopt;
}

// The messages in ReadElements and ReadPictures list the shape names by hand, so a new row needs
// adding there too. The arrows, anchors and alignments below are likewise spelled out in
// ReadElements.
constexpr std::pair<const char*, Shape> kShapes[] = {{"none", Shape::None},       {"rect", Shape::Rect},
                                                     {"rounded", Shape::Rounded}, {"circle", Shape::Circle},
                                                     {"arrow", Shape::Arrow},     {"outline", Shape::Outline}};
constexpr std::pair<const char*, ArrowDir> kArrows[] = {
    {"left", ArrowDir::Left}, {"right", ArrowDir::Right}, {"up", ArrowDir::Up}, {"down", ArrowDir::Down}};
constexpr std::pair<const char*, Anchor> kAnchors[] = {{"top", Anchor::Top}, {"bottom", Anchor::Bottom}};
constexpr std::pair<const char*, TextAlign> kAligns[] = {
    {"center", TextAlign::Center}, {"left", TextAlign::Left}, {"right", TextAlign::Right}};
}  // namespace

std::optional<Shape> ParseShape(std::string_view name) { return Lookup(kShapes, name); }

// ReadScene makes a file name out of the scene name, so it asks this before building the path.
bool IsValidSceneName(std::string_view name) { return IsIdentifier(name); }

// scenesRoot is built from the member assetRoot, as `assets` has been moved from by then;
// assetRoot must therefore stay declared before scenesRoot. The scene and the problems belong to
// the caller and must outlive the builder.
SceneBuilder::SceneBuilder(fs::path assets, SceneData& s, Problems& problems)
    : assetRoot(std::move(assets)), scenesRoot(assetRoot / "scenes"), scene(s), p(problems) {}

// The path as messages show it, starting at the asset folder's own name: with the root
// /home/x/assets, the file /home/x/assets/scenes/a.json is shown as "assets/scenes/a.json".
std::string SceneBuilder::Shown(const fs::path& file) const {
  fs::path rel = file.lexically_relative(assetRoot);
  return (assetRoot.filename() / rel).generic_string();
}

// Resolves `rel` from `dir` and refuses a result outside `root`, going by the text of the paths.
// With root assets/scenes and dir assets/scenes/ui, "../common.json" gives
// assets/scenes/common.json, while "../../x.json" comes out as "../x.json" relative to the root
// and is refused. On failure `why` is set to the end of a sentence for the caller's message, so it
// must not be null.
std::optional<fs::path> SceneBuilder::SafeJoin(const fs::path& root, const fs::path& dir, const std::string& rel,
                                               std::string* why) const {
  if (rel.empty() || rel.find('\0') != std::string::npos) {
    *why = "is empty";
    return std::nullopt;
  }
  fs::path relPath(rel);
  // Joining an absolute path with / would drop `dir` altogether, so such paths are turned away
  // first.
  if (relPath.is_absolute() || relPath.has_root_name() || relPath.has_root_directory()) {
    *why = "must be a relative path";
    return std::nullopt;
  }
  // Normalizing folds each ".." that has a folder before it. What remains starts with ".."
  // relative to the root exactly when the path leaves it, so looking at the first part is enough.
  fs::path joined = (dir / relPath).lexically_normal();
  fs::path inside = joined.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") {
    *why = "leaves " + Shown(root);
    return std::nullopt;
  }
  return joined;
}

// Gives -1 for an unknown name, and for every name until IndexNames has run.
int32_t SceneBuilder::ElementId(std::string_view name) const {
  auto it = scene.elementByName.find(name);
  return it == scene.elementByName.end() ? -1 : it->second;
}

// Reads one file and then, by recursion, its includes. `from` is the place that named the file and
// is used when it is included again; problems inside the file are placed under its own name.
void SceneBuilder::ReadFile(const fs::path& file, bool root, const Where& from) {
  std::string shown = Shown(file);
  // The file is marked before its includes are followed, which ends a loop of includes. Include
  // paths arrive normalized from SafeJoin, so two spellings of one path count as the same file. A
  // file reached by two different routes is reported as well.
  if (!visited.insert(file).second) {
    p.Add(from, shown + " is included more than once");
    return;
  }
  auto doc = ReadJsonFile(file.string(), shown, p);
  if (!doc) return;
  Where w{shown, ""};
  if (!doc->is_object()) {
    p.Add(w, "must hold an object, found " + std::string(JsonKind(*doc)));
    return;
  }
  if (root) {
    CheckKeys(*doc,
              {"format", "name", "canvas", "include", "controllers", "initialValues", "backKey", "elements", "tweens",
               "pictures", "pictureTables", "sounds", "music"},
              w, p);
    auto format = doc->find("format");
    // The integer test comes before get, so text is reported and not thrown on; 1.0 is refused,
    // being a floating-point number in JSON.
    if (format == doc->end() || !format->is_number_integer() || format->get<int64_t>() != 1)
      p.Add(w, "format must be 1");
    auto name = GetString(*doc, "name", w, p);
    if (!name)
      p.Add(w, "name is missing");
    else if (*name != scene.name)
      p.Add(w, "name is " + Quoted(*name) + ", the file's name says " + Quoted(scene.name));
    if (doc->contains("canvas")) {
      auto c = GetNumbers(*doc, "canvas", 2, w, p);
      // A bad size is reported and the default canvas stays in place.
      if (c && ((*c)[0] <= 0 || (*c)[1] <= 0))
        p.Add(w, "canvas must have a positive width and height");
      else if (c)
        scene.canvasW = (*c)[0], scene.canvasH = (*c)[1];
    }
    // Controllers must be read before the initial values, which are checked against the controller
    // types found so far.
    if (doc->contains("controllers")) ReadControllers((*doc)["controllers"], w.At("controllers"));
    if (doc->contains("initialValues")) ReadInitialValues((*doc)["initialValues"], w.At("initialValues"));
    if (doc->contains("backKey")) {
      // Set as soon as the key is there, even for an empty or faulty list, because a scene without
      // the key behaves differently: back then leaves the game.
      scene.hasBackKey = true;
      scene.backKeyPlace = w.file + ": backKey";
      if (auto v = GetStrings(*doc, "backKey", w, p)) scene.backKey = *v;
    }
  } else {
    // Format, name, canvas, controllers, initial values and the back key belong to the root file,
    // so they are not among the keys of an included one.
    CheckKeys(*doc, {"include", "elements", "tweens", "pictures", "pictureTables", "sounds", "music"}, w, p);
  }

  // The order of reading fixes the element ids, and with them the default drawing order among
  // siblings.
  if (doc->contains("elements")) ReadElements((*doc)["elements"], w);
  // Only collected here: a tween may target an element from a file not yet read, so BuildTweens
  // handles them later.
  if (doc->contains("tweens")) {
    const Json& list = (*doc)["tweens"];
    if (!list.is_array())
      p.Add(w, "tweens must be a list");
    else
      for (size_t i = 0; i < list.size(); ++i) tweens.push_back({list[i], w.At("tweens[" + std::to_string(i) + "]")});
  }
  if (doc->contains("pictures")) ReadPictures((*doc)["pictures"], w.At("pictures"));
  if (doc->contains("pictureTables")) ReadPictureTables((*doc)["pictureTables"], w.At("pictureTables"));
  if (doc->contains("sounds")) ReadSounds((*doc)["sounds"], w.At("sounds"));
  if (doc->contains("music")) ReadMusic((*doc)["music"], w.At("music"));

  // Included files come after the including file's own lists, in include order.
  if (doc->contains("include")) {
    auto includes = GetStrings(*doc, "include", w, p);
    if (!includes) return;
    // Depth first: if a includes b and c, and b includes d, the files are read as a, b, d, c.
    for (size_t i = 0; i < includes->size(); ++i) {
      Where iw = w.At("include[" + std::to_string(i) + "]");
      std::string why;
      // The path starts at the including file's folder but is bounded by the scenes folder, so a
      // file in a subfolder can include one above it. A bad path is reported and the other
      // includes are still read.
      auto path = SafeJoin(scenesRoot, file.parent_path(), (*includes)[i], &why);
      if (!path) {
        p.Add(iw, Quoted((*includes)[i]) + " " + why);
        continue;
      }
      ReadFile(*path, false, iw);
    }
  }
}

// Records type and element name with the element still -1; ResolveControllers fills it in once the
// names are indexed.
void SceneBuilder::ReadControllers(const Json& list, const Where& w) {
  if (!list.is_array()) {
    p.Add(w, "must be a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // Made from the file alone, since `w` already ends in "controllers" and the word would appear
    // twice.
    Where cw{w.file, "controllers[" + std::to_string(i) + "]"};
    const Json& c = list[i];
    if (!c.is_object()) {
      p.Add(cw, "must be an object");
      continue;
    }
    CheckKeys(c, {"type", "element"}, cw, p);
    auto type = GetString(c, "type", cw, p);
    auto element = GetString(c, "element", cw, p);
    if (!type) p.Add(cw, "type is missing");
    if (!element) p.Add(cw, "element is missing");
    if (type && element) scene.controllers.push_back({*type, *element, -1, cw.file + ": " + cw.place});
  }
}

void SceneBuilder::ReadInitialValues(const Json& obj, const Where& w) {
  scene.initialValuesPlace = w.file + ": " + w.place;
  if (!obj.is_object()) {
    p.Add(w, "must be an object");
    return;
  }
  for (const auto& [type, fields] : obj.items()) {
    Where tw = w.At(type);
    bool known = std::any_of(
        scene.controllers.begin(), scene.controllers.end(),
        [&type = type](const ControllerEntry& c) { return c.type == type; });  // clang 14 captures no binding by [&]
    // An unknown type is reported, yet its fields are still read so that their faults show up in
    // the same load.
    if (!known) p.Add(tw, "no controller of type " + Quoted(type) + " in this scene");
    if (!fields.is_object()) {
      p.Add(tw, "must be an object");
      continue;
    }
    auto& values = scene.initialValues[type];
    for (const auto& [name, value] : fields.items()) {
      if (auto property = AsProperty(name, value))
        values.push_back(std::move(*property));
      else
        p.Add(tw.At(name), "must be an integer or a boolean, found " + std::string(JsonKind(value)));
    }
  }
}

// Reads what stands in the element itself into an Element and leaves references (parent, groups,
// picture, music, animation) raw in the RawElement, because they may point to things read later.
void SceneBuilder::ReadElements(const Json& list, const Where& fileWhere) {
  if (!list.is_array()) {
    p.Add(fileWhere, "elements must be a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& j = list[i];
    Where w{fileWhere.file, "elements[" + std::to_string(i) + "]"};
    // `elements` grows across all files, so this bounds the whole scene. Returning here gives one
    // message for the list instead of one for each further element.
    if (elements.size() >= kMaxElementsPerScene) {
      p.Add(w, "is one element too many: a scene holds at most " + std::to_string(kMaxElementsPerScene));
      return;
    }
    if (!j.is_object()) {
      p.Add(w, "must be an object");
      continue;
    }
    RawElement r;
    auto name = GetString(j, "name", w, p);
    if (!name || name->empty()) {
      p.Add(w, "name is missing");
      // An element without a name is left out and takes no id. The position shown in messages
      // therefore counts JSON entries, while ids count the elements kept.
      continue;
    }
    w.place += " " + Quoted(*name);
    r.where = w;
    Element& e = r.e;
    e.name = *name;
    CheckKeys(j, {"name",    "parent",    "in",        "rect",         "shown", "order",   "shape",      "color",
                  "radius",  "arrow",     "outline",   "outlineWidth", "scale", "alpha",   "picture",    "text",
                  "literal", "fontSize",  "textColor", "align",        "tap",   "alsoTap", "blocksTaps", "passTaps",
                  "clip",    "animation", "music",     "soundSource",  "anchor"},
              w, p);
    if (auto v = GetString(j, "parent", w, p)) r.parentName = *v;
    if (auto v = GetStrings(j, "in", w, p)) r.inEntries = *v;
    // The text form is looked at first, as GetNumbers expects four numbers. The size is set in
    // FillParents, when the parent's own is known.
    if (j.contains("rect") && j["rect"].is_string()) {
      // "parent": the element covers its parent exactly, whatever size the
      // parent's own file gives it (a tap area over an object drawn elsewhere).
      if (j["rect"].get<std::string>() == "parent")
        r.fillsParent = true;
      else
        p.Add(w, "rect must be [x, y, w, h] or \"parent\"");
    } else if (auto v = GetNumbers(j, "rect", 4, w, p)) {
      e.x = (*v)[0], e.y = (*v)[1], e.w = (*v)[2], e.h = (*v)[3];
      if (e.w < 0 || e.h < 0) p.Add(w, "rect must have a width and height of 0 or more");
    }
    if (auto v = GetBool(j, "shown", w, p)) e.shown = *v;
    if (auto v = GetString(j, "anchor", w, p)) {
      if (auto a = Lookup(kAnchors, *v))
        e.anchor = *a;
      else
        p.Add(w, "anchor " + Quoted(*v) + " is not one of top, bottom");
    }
    // Kept optional, so that OrderChildren can tell a missing order from a given 0.
    r.order = GetNumber(j, "order", w, p);
    if (auto v = GetString(j, "shape", w, p)) {
      if (auto s = ParseShape(*v))
        e.shape = *s;
      else
        p.Add(w, "shape " + Quoted(*v) + " is not one of none, rect, rounded, circle, arrow, outline");
    }
    if (auto v = GetColor(j, "color", w, p)) e.color = *v;
    if (auto v = GetNumber(j, "radius", w, p)) e.cornerRadius = *v;
    if (auto v = GetString(j, "arrow", w, p)) {
      if (auto a = Lookup(kArrows, *v))
        e.arrow = *a;
      else
        p.Add(w, "arrow " + Quoted(*v) + " is not one of left, right, up, down");
    }
    // An outline colour alone brings the default width. "outlineWidth" is read after it so that an
    // explicit width wins.
    if (auto v = GetColor(j, "outline", w, p)) {
      e.outlineColor = *v;
      e.outlineWidth = kDefaultOutlineWidth;
    }
    if (auto v = GetNumber(j, "outlineWidth", w, p)) e.outlineWidth = *v;
    if (auto v = GetNumber(j, "scale", w, p)) e.scale = *v;
    if (auto v = GetNumber(j, "alpha", w, p)) e.alpha = *v;
    if (auto v = GetString(j, "picture", w, p)) r.picture = *v;
    // "text" is a key and goes to textKey; "literal" is the text itself and goes to text.
    auto key = GetString(j, "text", w, p);
    auto literal = GetString(j, "literal", w, p);
    if (key && literal) p.Add(w, "give either text or literal, not both");
    if (key) e.textKey = *key;
    if (literal) e.text = *literal;
    // In bytes, as for picture labels; InLoaderRanges applies the same limit to an element's text
    // in a cached scene.
    if (literal && literal->size() > kMaxTextBytes)
      p.Add(w, "literal is " + std::to_string(literal->size()) + " bytes long, more than " +
                   std::to_string(kMaxTextBytes));
    if (auto v = GetNumber(j, "fontSize", w, p)) e.fontSize = *v;
    if (auto v = GetColor(j, "textColor", w, p)) e.textColor = *v;
    if (auto v = GetString(j, "align", w, p)) {
      if (auto a = Lookup(kAligns, *v))
        e.align = *a;
      else
        p.Add(w, "align " + Quoted(*v) + " is not one of center, left, right");
    }
    if (auto v = GetString(j, "tap", w, p)) {
      if (v->empty()) p.Add(w, "tap is empty");
      e.handler = *v;
    }
    // Must follow the reading of "tap", because it looks at the handler set there.
    if (auto v = GetStrings(j, "alsoTap", w, p)) {
      if (e.handler.empty()) p.Add(w, "alsoTap needs a tap");
      e.alsoHandlers = *v;
    }
    if (auto v = GetBool(j, "blocksTaps", w, p)) e.blocksTaps = *v;
    if (auto v = GetBool(j, "passTaps", w, p)) e.passTaps = *v;
    if (auto v = GetBool(j, "clip", w, p)) e.clipChildren = *v;
    if (j.contains("animation")) r.animation = j["animation"];
    if (auto v = GetString(j, "music", w, p)) r.music = *v;
    if (auto v = GetBool(j, "soundSource", w, p)) r.soundSource = *v;
    elements.push_back(std::move(r));
  }
}

// The tree, in the order its parts depend on each other.
void SceneBuilder::BuildTree() {
  // Parents are settled in a plain list first, and elements enter the tree only after loops and
  // excess depth have been cut. FillParents relies on both and writes sizes into the tree, so it
  // follows AddElements. AttachContent needs the picture and music names, which ReadFile has
  // filled in.
  IndexNames();
  std::vector<int32_t> parent = ResolveParents();
  BreakCycles(parent);
  BoundDepth(parent);
  AddElements(parent);
  FillParents(parent);
  OrderChildren(parent);
  AttachContent();
}

// Names first: parents, tweens and tracks may name elements defined later.
void SceneBuilder::IndexNames() {
  for (size_t i = 0; i < elements.size(); ++i) {
    // Id i + 1, as 0 is the root. emplace keeps the first holder of a name, so references go to
    // that one; the second element still has its own id. Subtracting 1 from an id leads back to
    // its entry in `elements`.
    auto [it, fresh] = scene.elementByName.emplace(elements[i].e.name, static_cast<int32_t>(i + 1));
    if (!fresh)
      p.Add(elements[i].where, "name is given twice (first at " + elements[it->second - 1].where.file + ": " +
                                   elements[it->second - 1].where.place + ")");
  }
}

// Each element's parent by id (the root for none); parent[0] is the root's own -1.
std::vector<int32_t> SceneBuilder::ResolveParents() {
  const int32_t n = static_cast<int32_t>(elements.size());
  // Everyone starts under the root, so an element whose parent is unknown or is itself stays there
  // after the report.
  std::vector<int32_t> parent(n + 1, ElementTree::kRoot);
  parent[0] = -1;
  for (int32_t i = 0; i < n; ++i) {
    RawElement& r = elements[i];
    if (r.parentName.empty()) continue;
    int32_t id = ElementId(r.parentName);
    if (id < 0)
      p.Add(r.where, "parent " + Quoted(r.parentName) + " is not an element of this scene");
    else if (id == i + 1)
      p.Add(r.where, "is its own parent");
    else
      parent[i + 1] = id;
  }
  return parent;
}

// A loop of parents is reported and cut at the root.
void SceneBuilder::BreakCycles(std::vector<int32_t>& parent) {
  const int32_t n = static_cast<int32_t>(elements.size());
  // Walk each chain up; 1 = on the current walk, 2 = reaches the root.
  std::vector<uint8_t> state(n + 1, 0);
  // The root counts as done, which ends each walk that reaches it.
  state[0] = 2;
  for (int32_t start = 1; start <= n; ++start) {
    std::vector<int32_t> walk;
    int32_t id = start;
    // The walk stops at an element seen before. Finished elements are not walked again, so the
    // work grows with the number of elements and not with its square.
    while (state[id] == 0) {
      state[id] = 1;
      walk.push_back(id);
      id = parent[id];
    }
    if (state[id] == 1) {  // closed a loop through `id`
      std::string names;
      // The walk may have entered the loop from outside. If A is under B, and B and C are each
      // other's parent, the walk from A is A, B, C and stops at B; the loop starts at B and is
      // shown as "B -> C -> B".
      auto from = std::find(walk.begin(), walk.end(), id);
      for (auto it = from; it != walk.end(); ++it) names += elements[*it - 1].e.name + " -> ";
      names += elements[id - 1].e.name;
      p.Add(elements[id - 1].where, "parents form a cycle: " + names);
      // Each member of the loop goes to the root, while the elements that led into it keep their
      // parents: in the example above, A stays under B.
      for (auto it = from; it != walk.end(); ++it) parent[*it] = ElementTree::kRoot;
    }
    for (int32_t w : walk) state[w] = 2;
  }
}

// Depth is bounded so that walks over the tree cannot exhaust the stack.
void SceneBuilder::BoundDepth(std::vector<int32_t>& parent) {
  const int32_t n = static_cast<int32_t>(elements.size());
  for (int32_t id = 1; id <= n; ++id) {
    int32_t d = 0;
    // Counts the element and its ancestors without the root, and gives up one past the limit, so a
    // long chain costs no more than that. OneTree allows a cached scene the same depth.
    for (int32_t a = id; a > 0 && d <= kMaxDepth; a = parent[a]) ++d;
    if (d > kMaxDepth) {
      p.Add(elements[id - 1].where, "is nested more than " + std::to_string(kMaxDepth) + " levels deep");
      // Takes effect for the elements checked after it. With a limit of 3 and a chain 1 to 5, each
      // the parent of the next, 4 is moved to the root and 5 is then only 2 levels deep, so one
      // message covers the chain.
      parent[id] = ElementTree::kRoot;
    }
  }
}

void SceneBuilder::AddElements(const std::vector<int32_t>& parent) {
  const int32_t n = static_cast<int32_t>(elements.size());
  // The root's entry: the list runs parallel to the tree, which already holds the root.
  // CachedSceneIsSound refuses a scene whose sizes differ.
  scene.elementPlaces.push_back("");
  for (int32_t i = 0; i < n; ++i) {
    Element e = elements[i].e;
    e.parent = parent[i + 1];
    // Elements are added in list order, so each gets the id IndexNames gave its name; skipping one
    // here would shift every id after it.
    scene.tree.Add(std::move(e));
    scene.elementPlaces.push_back(elements[i].where.file + ": " + elements[i].where.place);
  }
}

// Elements whose rect is "parent" take their parent's size, centred on it;
// a parent that fills its own parent is sized first (the chain is acyclic and
// bounded in depth by now). An element of the root fills the canvas.
void SceneBuilder::FillParents(const std::vector<int32_t>& parent) {
  const int32_t n = static_cast<int32_t>(elements.size());
  std::vector<bool> sized(n + 1, false);
  std::vector<int32_t> chain;
  for (int32_t id = 1; id <= n; ++id) {
    chain.clear();
    // Climbs until it meets an element that has its own rect or is sized already.
    for (int32_t a = id; a > 0 && !sized[a] && elements[a - 1].fillsParent; a = parent[a]) chain.push_back(a);
    // From the top down, so each parent has its size first. If A is 200 by 100, B fills A and C
    // fills B, the chain from C is C, B; B is set to 200 by 100, then C copies it from B.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      Element& e = scene.tree.at(*it);
      const int32_t up = parent[*it];
      e.x = 0, e.y = 0;
      e.w = up > 0 ? scene.tree.at(up).w : scene.canvasW;
      e.h = up > 0 ? scene.tree.at(up).h : scene.canvasH;
      sized[*it] = true;
    }
  }
}

// Children in drawing order: list position among siblings unless `order` says otherwise.
void SceneBuilder::OrderChildren(const std::vector<int32_t>& parent) {
  const int32_t n = static_cast<int32_t>(elements.size());
  std::vector<std::vector<std::pair<float, int32_t>>> kids(n + 1);
  for (int32_t id = 1; id <= n; ++id) {
    auto& siblings = kids[parent[id]];
    // Without an order an element takes the number of siblings before it. For a, b and c where b
    // has order -1, the keys are 0, -1, 2 and the drawing order is b, a, c.
    float order = elements[id - 1].order.value_or(static_cast<float>(siblings.size()));
    siblings.push_back({order, id});
  }
  for (int32_t id = 0; id <= n; ++id) {
    // Stable, so equal keys keep their list order: a and b without an order and c with 0 have the
    // keys 0, 1, 0 and are drawn a, c, b.
    std::stable_sort(kids[id].begin(), kids[id].end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, child] : kids[id]) scene.tree.at(id).children.push_back(child);
  }
}

// Pictures, music and the sound source.
void SceneBuilder::AttachContent() {
  const int32_t n = static_cast<int32_t>(elements.size());
  for (int32_t i = 0; i < n; ++i) {
    RawElement& r = elements[i];
    Element& e = scene.tree.at(i + 1);
    if (!r.picture.empty()) {
      auto it = scene.pictureByName.find(r.picture);
      if (it == scene.pictureByName.end())
        p.Add(r.where, "picture " + Quoted(r.picture) + " is not defined");
      else
        e.picture = it->second;
    }
    if (!r.music.empty()) {
      auto it = scene.musicByName.find(r.music);
      if (it == scene.musicByName.end())
        p.Add(r.where, "music " + Quoted(r.music) + " is not defined");
      else {
        e.music = it->second;
        // Entered only when the track was found, because CachedSceneIsSound requires each listed
        // element to have one.
        scene.musicElements.push_back(i + 1);
      }
    }
    if (r.soundSource) {
      // The first sound source stays; a further one is just reported.
      if (scene.soundSource >= 0)
        p.Add(r.where, "a second sound source (the first is " + Quoted(scene.tree.at(scene.soundSource).name) + ")");
      else
        scene.soundSource = i + 1;
    }
  }
}

// Runs after BuildTree, since the message for a doubled index takes the other element's name from
// the tree.
void SceneBuilder::BuildGroups() {
  for (int32_t i = 0; i < static_cast<int32_t>(elements.size()); ++i) {
    for (const auto& entry : elements[i].inEntries) {
      std::string group;
      int index = 0;
      if (!ParseGroupEntry(entry, &group, &index)) {
        p.Add(elements[i].where, "in " + Quoted(entry) + " is not of the form GROUP[INDEX] (index up to " +
                                     std::to_string(kMaxGroupIndex) + ")");
        continue;
      }
      auto& members = scene.groups[group];
      // Grows the group to reach the index and marks the gaps with -1: entries at 0 and 3 alone
      // give four slots with -1 in the middle two. Members may come in any order.
      if (static_cast<int>(members.size()) <= index) members.resize(index + 1, -1);
      if (members[index] >= 0) {
        p.Add(elements[i].where, "group " + group + ": index " + std::to_string(index) + " is given twice (also " +
                                     Quoted(scene.tree.at(members[index]).name) + ")");
        continue;
      }
      members[index] = i + 1;
    }
  }
}

void SceneBuilder::ResolveControllers() {
  // Entries keep their place as finished text and not as a Where, hence AddPlain.
  for (auto& c : scene.controllers) {
    c.element = ElementId(c.elementName);
    if (c.element < 0) p.AddPlain(c.place + ": element " + Quoted(c.elementName) + " is not an element of this scene");
  }
}

bool ReadScene(const std::string& assetDir, std::string_view sceneName, SceneData& out, Problems& problems) {
  // Cleared before anything can fail, so nothing of an earlier scene remains. After a false return
  // `out` may be partly filled.
  out = SceneData{};
  out.name = std::string(sceneName);
  std::error_code ec;
  // SafeJoin and Shown compare paths as text, so the root is made absolute and free of ".." once,
  // here. If that fails, the path is normalized as given.
  fs::path assets = fs::weakly_canonical(fs::absolute(assetDir, ec), ec);
  if (ec) assets = fs::path(assetDir).lexically_normal();
  SceneBuilder b(assets, out, problems);
  if (!IsValidSceneName(sceneName)) {
    problems.AddPlain(Quoted(sceneName) + ": a scene name may hold only letters, digits and _");
    return false;
  }
  fs::path root = b.scenesRoot / (std::string(sceneName) + ".json");
  out.rootFile = b.Shown(root);
  if (!fs::exists(root, ec)) {
    problems.AddPlain(out.rootFile + ": no such scene file");
    return false;
  }
  // The caller's list may already hold entries, so success is judged by whether it grew during
  // this read.
  size_t before = problems.size();
  b.ReadFile(root, true, {out.rootFile, ""});
  // Everything below looks up names: BuildTree indexes the elements and creates the tree, which
  // the groups, tweens and controllers then use.
  b.BuildTree();
  b.BuildGroups();
  b.ResolvePictureTables();
  b.BuildTweens();
  b.BuildAnimations();
  b.ResolveControllers();
  return problems.size() == before;
}

}  // namespace nr
