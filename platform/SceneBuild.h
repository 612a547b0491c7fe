#pragma once
// The scene loader's working state, shared by its two halves:
// SceneLoader.cpp (files, elements, tree, groups, controllers) and
// SceneContent.cpp (pictures, sounds, music, tweens, animations).

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/JsonCheck.h"
#include "platform/SceneData.h"

namespace nr {

struct RawElement {
  Element e;
  Where where;
  std::string parentName;
  std::vector<std::string> inEntries;
  std::string picture, music;
  std::optional<Json> animation;
  std::optional<float> order;
  bool soundSource = false;
  bool fillsParent = false;  // "rect": "parent"
};

struct RawJson {
  Json j;
  Where where;
};

struct SceneBuilder {
  std::filesystem::path assetRoot;   // absolute, normal
  std::filesystem::path scenesRoot;  // assetRoot / "scenes"
  SceneData& scene;
  Problems& p;

  std::vector<RawElement> elements;
  std::vector<RawJson> tweens;
  std::map<std::string, RawJson, std::less<>> pictureTables;
  std::map<std::string, Where, std::less<>> pictureWhere, soundTableWhere, musicWhere;
  std::set<std::filesystem::path> visited;

  SceneBuilder(std::filesystem::path assets, SceneData& s, Problems& problems);

  std::string Shown(const std::filesystem::path& file) const;
  // Resolves a path written in a file against a folder, refusing absolute
  // paths and any that leave `root`.
  std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, const std::filesystem::path& dir,
                                                const std::string& rel, std::string* why) const;

  // SceneLoader.cpp
  void ReadFile(const std::filesystem::path& file, bool root, const Where& from);
  void ReadElements(const Json& list, const Where& w);
  void ReadControllers(const Json& list, const Where& w);
  void ReadInitialValues(const Json& obj, const Where& w);
  void BuildTree();
  void IndexNames();
  std::vector<int32_t> ResolveParents();
  void BreakCycles(std::vector<int32_t>& parent);
  void BoundDepth(std::vector<int32_t>& parent);
  void AddElements(const std::vector<int32_t>& parent);
  void FillParents(const std::vector<int32_t>& parent);
  void OrderChildren(const std::vector<int32_t>& parent);
  void AttachContent();
  void BuildGroups();
  void ResolveControllers();

  // SceneContent.cpp
  void ReadPictures(const Json& obj, const Where& w);
  void ReadPictureTables(const Json& obj, const Where& w);
  void ReadSounds(const Json& obj, const Where& w);
  void ReadMusic(const Json& obj, const Where& w);
  void ResolvePictureTables();
  void BuildTweens();
  void BuildAnimations();

  int32_t ElementId(std::string_view name) const;  // -1 when unknown
};

std::optional<Shape> ParseShape(std::string_view name);

// Property names and values shared by tweens and animation tracks.
std::optional<Prop> ParseProp(std::string_view name);
std::optional<PropValue> ParsePropValue(const Json& v, Prop prop);
std::string PropNames();  // "x, y, position ..." for messages
// A number the loader takes: finite and within the ranges it holds values to.
bool FiniteNumber(const Json& v);

}  // namespace nr
