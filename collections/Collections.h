#pragma once
// The shops and collections: the cafe, the shop sale, the soul shop, the
// antiques, the soul ghosts and the completion board. All their state is in
// the record (coins, souls, energy, the bought, got, placed and complete
// flags); this class holds the routines that walk their tables
// (collections/CollectionTables.h). Numbers count from 1, as the rows do.

namespace nr {

class GameContext;

class Collections {
 public:
  explicit Collections(GameContext& game) : game_(game) {}

  // Cafe of room 8 (collections/Cafe.cpp).
  void OpenCafe();
  void OrderMenu(int menu);  // the confirmation, if the coins suffice
  void CancelOrder();
  void CloseCafe();
  void ServeMenu(int menu);  // the confirmed order: coins off, the meal begins
  void EnergyPip(int menu, int pip);
  void EndMeal(int menu);

  // Shop sale of room 9 (collections/ShopSale.cpp).
  void OpenShop();
  void BuyArticle(int article);
  void CancelPurchase();
  void ConfirmArticle(int article);
  void CloseShop();
  void PurchaseChime();
  void TestSaleComplete();

  // Soul shop of room 6B (collections/SoulShop.cpp).
  void OpenSoulShop();
  void AgreeToTrade();
  void DeclineTrade();
  void ShowFishPage();
  void BuyFish(int fish);
  void CancelFish();
  void ConfirmFish(int fish);
  void CloseSoulShop();

  // Antiques (collections/Decorations.cpp).
  void AskToTake(int decoration);
  void TakeDecoration(int decoration);
  void LeaveDecoration();
  void DecorationLanded(int decoration);
  void CompleteDecorations();
  void ShowPickups();
  void HidePickupsTaken();

  // Soul ghosts of rooms 2B and 6A (collections/SoulGhosts.cpp).
  // Entering room 2B: a ghost that came out while the player was away stays;
  // every other one not being freed starts from absent, so none is counted
  // present that the room does not show.
  void RecheckGhosts();
  void GhostComesOut(int ghost);
  void GhostIsPresent(int ghost);
  void FreeGhost(int ghost);
  void GhostVanishes(int ghost);
  void GhostGivesSoul(int ghost);
  void DarkenRoom6A();
  void BigGhostComesOut();
  void BigGhostIsPresent();
  void FreeBigGhost();
  void BigGhostVanishes();
  void BigGhostGivesSouls();

  // Completion board (collections/Board.cpp).
  void LightPlate(int plate);
  void PlateBack(int plate);
  void AntiquesPlateSettles();  // 4 s after the antiques complete

  // Room 1B's furnishing on each showing (collections/Room1B.cpp).
  void FurnishRoom1B();

 private:
  GameContext& game_;
  // Unsaved, like the present flags. A ghost being freed takes no second tap
  // and no appearing until its soul is paid. Each ghost remembers the entry
  // into room 2B during which it last began to come out, and whether the
  // player was in the room then (so that the leaving sent it back in).
  struct GhostWatch {
    bool freeing = false;
    int since = -1;
    bool seenInRoom = false;
  };
  GhostWatch ghosts_[4];
  bool bigGhostFreeing_ = false;
  int entries2B_ = 0;
};

}  // namespace nr
