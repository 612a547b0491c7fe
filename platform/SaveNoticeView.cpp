/*
 * Shows save notices in the scene for a limited number of frames. Frame runs the save's Poll,
 * takes any notice and starts the countdown; Apply writes the current state into the scene's named
 * elements. An empty key_ means nothing is shown.
 */
#include "platform/SaveNoticeView.h"

#include "platform/Localisation.h"

namespace nr {

std::string_view SaveNoticeKey(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::CannotSave: return "SaveNotice_CannotSave";
    case SaveNotice::SavingAgain: return "SaveNotice_SavingAgain";
    case SaveNotice::SaveUnreadable: return "SaveNotice_SaveUnreadable";
    case SaveNotice::SaveKeptAside: return "SaveNotice_SaveKeptAside";
    case SaveNotice::OpenElsewhere: return "SaveNotice_OpenElsewhere";
    case SaveNotice::TakenOver: return "SaveNotice_TakenOver";
    case SaveNotice::NoStorage: return "SaveNotice_NoStorage";
  }
  return "";
}

namespace {
// Null when the scene has no such element, which lets Apply work with scenes that lack some of
// them.
Element* Named(SceneData& scene, std::string_view name) {
  auto it = scene.elementByName.find(name);
  return it == scene.elementByName.end() ? nullptr : &scene.tree.at(it->second);
}
}  // namespace

bool SaveNoticeView::Frame(SceneData& scene, SaveFile& save, Localisation& texts,
                           const std::function<void(std::string_view)>& log) {
  save.Poll();
  // A new notice replaces the one on show and restarts the count.
  if (auto notice = save.TakeNotice()) {
    key_ = std::string(SaveNoticeKey(*notice));
    framesLeft_ = kShownFrames;
    takeOver_ = save.CanTakeOver();
    log("save notice: " + texts.Resolve(key_, log));
    Apply(scene, texts, log);
    return true;
  }
  // Stops at 0, so the notice is hidden once and later frames return false.
  if (framesLeft_ > 0 && --framesLeft_ == 0) {
    key_.clear();
    Apply(scene, texts, log);
    return true;
  }
  return false;
}

// Puts a notice still on show into the given scene without touching its countdown.
void SaveNoticeView::Place(SceneData& scene, Localisation& texts, const std::function<void(std::string_view)>& log) {
  if (!key_.empty()) Apply(scene, texts, log);
}

void SaveNoticeView::Apply(SceneData& scene, Localisation& texts, const std::function<void(std::string_view)>& log) {
  Element* plate = Named(scene, "saveNotice");
  if (!plate) return;
  plate->shown = !key_.empty();
  if (Element* text = Named(scene, "saveNoticeText"); text && !key_.empty()) {
    text->textKey = key_;
    text->text = texts.Resolve(key_, log);
  }
  if (Element* button = Named(scene, "saveNoticeTakeOver")) button->shown = takeOver_;
}

}  // namespace nr
