// The own rules of view 1B (RoomNo 11): the way on through the vent and the
// bolted cover, the player character during the opening demo, the
// decorations, the completion board and the sale articles.
#include "core/Effects.h"
#include "rooms/ViewRules.h"

namespace nr {
namespace {

struct Decoration {
  bool R::*got;       // taken for room 1B
  bool R::*placed;    // its placement has finished
  int element;        // its placed element, DecoObj[element]
  AnimationRef H::*placement;
  Step placementStep;
  bool R::*counted;   // Deco01_ON ... Deco06_ON
};
// In the order they are placed.
constexpr Decoration kDecorations[] = {
    {&R::ChairGet_inRoom1B, &R::Chair_inRoom1B_ON, 11, &H::Deco_ChairON01, Step::Demo01_ON01, &R::Deco01_ON},
    {&R::PlantGet_inRoom1B, &R::Plant_inRoom1B_ON, 12, &H::Deco_PlantON01, Step::Demo02_ON01, &R::Deco02_ON},
    {&R::BookGet_inRoom1B, &R::Book_inRoom1B_ON, 13, &H::Deco_BookON01, Step::Demo03_ON01, &R::Deco03_ON},
    {&R::MapGet_inRoom1B, &R::Map_inRoom1B_ON, 15, &H::Deco_MapON01, Step::Demo04_ON01, &R::Deco04_ON},
    {&R::BoxGet_inRoom1B, &R::Box_inRoom1B_ON, 16, &H::Deco_BoxON01, Step::Demo05_ON01, &R::Deco05_ON},
    {&R::MaskGet_inRoom1B, &R::Mask_inRoom1B_ON, 17, &H::Deco_MaskON01, Step::Demo06_ON01, &R::Deco06_ON},
};

// The completion board: one mark per complete collection.
struct CompletionMark {
  bool R::*complete;
  int element;  // room01B[element]
};
constexpr CompletionMark kCompletionMarks[] = {
    {&R::DecoComp, 17}, {&R::ticketAllON, 20}, {&R::jobStatusComp, 22},
    {&R::flag_SaleComp, 24}, {&R::flag_SoulFishComp, 26},
};

struct SaleArticle {
  bool R::*bought;
  bool R::*displayed;
  int element;  // room01B[element]
  AnimationRef H::*animation;
  AnimationRef H::*secondAnimation;  // article 1 has two
};
constexpr SaleArticle kSaleArticles[] = {
    {&R::flag_Sale01Get, &R::flag_Sale01ON, 11, &H::Room1B_Sale01LON, &H::Room1B_Sale01RON},
    {&R::flag_Sale02Get, &R::flag_Sale02ON, 12, &H::Room1B_Sale02_ON, nullptr},
    {&R::flag_Sale03Get, &R::flag_Sale03ON, 13, &H::Room1B_Sale03_ON, nullptr},
    {&R::flag_Sale04Get, &R::flag_Sale04ON, 14, &H::Room1B_Sale04_ON, nullptr},
    {&R::flag_Sale05Get, &R::flag_Sale05ON, 15, &H::Room1B_Sale05_ON, nullptr},
    {&R::flag_Sale06Get, &R::flag_Sale06ON, 16, &H::Room1B_Sale06_ON, nullptr},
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
