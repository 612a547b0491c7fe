// The own rules of view 1B (RoomNo 11): the way on through the vent and the
// bolted cover, the player character during the opening demo, the
// decorations, the completion board and the sale articles.
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {
namespace {

struct Decoration {
  bool Record::*got;       // taken for room 1B
  bool Record::*placed;    // its placement has finished
  int element;        // its placed element, DecoObj[element]
  AnimationRef Handles::*placement;
  Step placementStep;
  bool Record::*counted;   // Deco01_ON ... Deco06_ON
};
// In the order they are placed.
constexpr Decoration kDecorations[] = {
    {&Record::ChairGet_inRoom1B, &Record::Chair_inRoom1B_ON, 11, &Handles::Deco_ChairON01, Step::Demo01_ON01, &Record::Deco01_ON},
    {&Record::PlantGet_inRoom1B, &Record::Plant_inRoom1B_ON, 12, &Handles::Deco_PlantON01, Step::Demo02_ON01, &Record::Deco02_ON},
    {&Record::BookGet_inRoom1B, &Record::Book_inRoom1B_ON, 13, &Handles::Deco_BookON01, Step::Demo03_ON01, &Record::Deco03_ON},
    {&Record::MapGet_inRoom1B, &Record::Map_inRoom1B_ON, 15, &Handles::Deco_MapON01, Step::Demo04_ON01, &Record::Deco04_ON},
    {&Record::BoxGet_inRoom1B, &Record::Box_inRoom1B_ON, 16, &Handles::Deco_BoxON01, Step::Demo05_ON01, &Record::Deco05_ON},
    {&Record::MaskGet_inRoom1B, &Record::Mask_inRoom1B_ON, 17, &Handles::Deco_MaskON01, Step::Demo06_ON01, &Record::Deco06_ON},
};

// The completion board: one mark per complete collection.
struct CompletionMark {
  bool Record::*complete;
  int element;  // room01B[element]
};
constexpr CompletionMark kCompletionMarks[] = {
    {&Record::DecoComp, 17}, {&Record::ticketAllON, 20}, {&Record::jobStatusComp, 22},
    {&Record::flag_SaleComp, 24}, {&Record::flag_SoulFishComp, 26},
};

struct SaleArticle {
  bool Record::*bought;
  bool Record::*displayed;
  int element;  // room01B[element]
  AnimationRef Handles::*animation;
  AnimationRef Handles::*secondAnimation;  // article 1 has two
};
constexpr SaleArticle kSaleArticles[] = {
    {&Record::flag_Sale01Get, &Record::flag_Sale01ON, 11, &Handles::Room1B_Sale01LON, &Handles::Room1B_Sale01RON},
    {&Record::flag_Sale02Get, &Record::flag_Sale02ON, 12, &Handles::Room1B_Sale02_ON, nullptr},
    {&Record::flag_Sale03Get, &Record::flag_Sale03ON, 13, &Handles::Room1B_Sale03_ON, nullptr},
    {&Record::flag_Sale04Get, &Record::flag_Sale04ON, 14, &Handles::Room1B_Sale04_ON, nullptr},
    {&Record::flag_Sale05Get, &Record::flag_Sale05ON, 15, &Handles::Room1B_Sale05_ON, nullptr},
    {&Record::flag_Sale06Get, &Record::flag_Sale06ON, 16, &Handles::Room1B_Sale06_ON, nullptr},
};
constexpr int kArticleHidingRoomBack = 14;  // article 4 stands where room01B[0] was

void PlaceDecorations(GameManager& g) {
  for (const auto& d : kDecorations) {
    if (!(g.*(d.got))) continue;
    g.Show(g.DecoObj[d.element]);
    if (g.*(d.placed)) continue;
    g.Play(g.*(d.placement));
    g.Schedule(d.placementStep, 0.1);
    g.*(d.counted) = true;
  }
}

void DisplaySaleArticles(GameManager& g) {
  for (const auto& a : kSaleArticles) {
    if (!(g.*(a.bought))) continue;
    g.Show(g.room01B[a.element]);
    if (!(g.*(a.displayed))) {
      g.Play(g.*(a.animation));
      if (a.secondAnimation) g.Play(g.*(a.secondAnimation));
      g.Sound(g.SE_UI[4]);
      g.*(a.displayed) = true;
    }
    if (a.element == kArticleHidingRoomBack) g.Hide(g.room01B[0]);
  }
}

}  // namespace

void View1B(GameManager& g) {
  g.Hide(g.room01A[0]);
  g.Show(g.room02A[0]);
  g.Show(g.room06A[0]);
  // the bolted cover opened with item 4, the vent stairs of puzzle 10
  if (g.flag_Use4_1) {
    g.Hide(g.room01B[4]);
    g.Show(g.moveButtonRoom01[11]);
  }
  if (g.flag_Ans10) {
    g.Hide(g.room01B[5]);
    g.Show(g.room01B[6]);
    g.Show(g.moveButtonRoom01[12]);
  }
  // During the opening demo the player cannot move.
  g.SetShown(g.room01C[0], g.inOpningDemo);
  g.SetShown(g.moveButtonRoom01[10], g.inOpningDemo);

  PlaceDecorations(g);
  if (g.Deco01_ON && g.Deco06_ON && !g.DecoComp) {
    g.Show(g.room01B[18]);
    g.Schedule(Step::DecoComp_ON01, 0.2);
    g.Schedule(Step::AntiqComp01, 4);
  }
  for (const auto& m : kCompletionMarks)
    if (g.*(m.complete)) g.Show(g.room01B[m.element]);
  DisplaySaleArticles(g);
  g.Schedule(Step::R1B_ShopComp01, 0.2);
}

}  // namespace nr
