#pragma once
// A game past its opening demo on the fake stage, standing in view 1A, whose
// stage also records which picture each element shows.
#include <map>
#include <string>

#include "core/SaveStore.h"
#include "game_fake_stage.h"

namespace nr::testing {

class PictureStage : public FakeStage {
 public:
  std::map<int, int> pictureOf;  // element id -> picture id
  // Picture ids: table index 0 ... 9, the same for every table.
  PictureTable FindPictureTable(std::string_view) override {
    std::vector<PictureRef> refs;
    for (int i = 0; i < 10; ++i) refs.push_back({i});
    return PictureTable(std::move(refs));
  }
  void SetElementPicture(ElementRef e, PictureRef p) override { pictureOf[e.id] = p.id; }
};

struct PuzzleScene {
  PictureStage stage;
  std::unique_ptr<GameManager> gm;

  GameManager& Load(std::initializer_list<const char*> savedFlags = {}) {
    GameRecord r;
    r.inOpningDemo = true;
    r.inRoom01A = true;
    r.RoomNo = 1;
    r.EnergyScore = 10;
    for (const char* name : savedFlags) FindRecordField(name)->Set(r, 1);
    stage.save = SavedProperties(r);
    gm = std::make_unique<GameManager>(stage);
    gm->RegisterSteps(stage);
    gm->Awake();
    gm->Start();
    stage.Advance(3);
    stage.ClearRecords();
    return *gm;
  }
  void Press(const std::string& handler, int times = 1) {
    for (int i = 0; i < times; ++i) stage.Run(handler);
  }
  void Show(const std::string& group, int index) { stage.shown[stage.Id(group, index)] = true; }
  bool Shown(const std::string& group, int index) { return stage.Shown(group, index); }
};

}  // namespace nr::testing
