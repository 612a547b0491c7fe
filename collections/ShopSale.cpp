// The shop sale of room 9: six articles for coins, each bought once; room 1B
// places them on its next showing (collections/Room1B.cpp).
#include "collections/CollectionTables.h"
#include "collections/Collections.h"
#include "core/GameManager.h"

namespace nr {
namespace {

#define NR_SALE_ARTICLE(N, NN, price, buyButton, soldMark, inRoom, arrival) \
  NR_EFFECTS(kInRoom##NN, inRoom) NR_EFFECTS(kArrival##NN, arrival)
#include "collections/SaleArticles.def"
#undef NR_SALE_ARTICLE

constexpr SaleArticle kArticles[] = {
#define NR_SALE_ARTICLE(N, NN, price, buyButton, soldMark, inRoom, arrival) \
  {N,                                                                       \
   AtLeast(&Record::CoinScore, price),                                      \
   price,                                                                   \
   buyButton,                                                               \
   soldMark,                                                                \
   &Record::flag_Sale##NN##Get,                                             \
   &Record::flag_Sale##NN##ON,                                              \
   NR_EFFECT_LIST(kInRoom##NN),                                             \
   NR_EFFECT_LIST(kArrival##NN)},
#include "collections/SaleArticles.def"
#undef NR_SALE_ARTICLE
};

const SaleArticle& Article(int n) { return kArticles[n - 1]; }

}  // namespace

std::span<const SaleArticle> SaleArticleTable() { return kArticles; }

void Collections::OpenShop() {
  GameContext& g = game_;
  Apply(g, {UISound(0), Show(&Handles::CI_ShopSale, 0, 1), Hide(&Handles::room09C, 0), Show(&Handles::room09C, 1)});
  ShowUnlockedOffers(g, &Handles::CI_ShopSale);
  // After the unlocks, so that a bought article 4 to 6 shows as sold.
  for (const auto& a : kArticles) {
    if (!(g.*(a.bought))) continue;
    g.Hide(g.CI_ShopSale[a.buyButton]);
    g.Show(g.CI_ShopSale[a.soldMark]);
  }
  if (g.flag_SaleComp) g.Show(g.CI_ShopSale[2]);
}

void Collections::BuyArticle(int n) {
  GameContext& g = game_;
  AskToBuy(g, Article(n).enough, g.CI_ShopSale[1], g.CI_ShopSale[10 + n]);
}

void Collections::CancelPurchase() {
  Apply(game_, {UISound(3), Hide(&Handles::CI_ShopSale, 11, 16), Show(&Handles::CI_ShopSale, 1)});
}

// Confirmed without a further coin test; the purchase picture stays up and
// the sales page away until the shop is closed. The yes button lies on the
// confirmation, which goes at once, so a second tap buys nothing.
void Collections::ConfirmArticle(int n) {
  GameContext& g = game_;
  const SaleArticle& a = Article(n);
  Purchase(g, &Handles::CI_ShopSale, n, &Record::CoinScore, a.price, true);
  g.Hide(g.room09C[1]);
  g.Show(g.room09C[0]);
  g.*(a.bought) = true;
  g.Schedule(Step::ExitSave01, 0.1);  // the article and its price, together
}

void Collections::CloseShop() {
  Apply(game_,
        {UISound(3), Hide(&Handles::CI_ShopSale, 0), Show(&Handles::room09C, 0), Hide(&Handles::room09C, 1),
         Hide(&Handles::CI_ShopSale, 20, 26), Hide(&Handles::CI_ShopSale, 11, 16), Show(&Handles::CI_ShopSale, 1)});
}

// The purchase chime, for the shop sale and the soul shop alike.
void Collections::PurchaseChime() { game_.Sound(game_.SE_UI[14]); }

// Complete once every article stands in room 1B; otherwise nothing, silently.
void Collections::TestSaleComplete() {
  GameContext& g = game_;
  for (const auto& a : kArticles)
    if (!(g.*(a.placed))) return;
  g.flag_SaleComp = true;
  g.Show(g.room01B[24]);
}

// --- The shop's handlers and steps, each a forward.
void GameManager::PushButton_R9B_ShopSale01() { collections_->OpenShop(); }
void GameManager::PushButton_Close_ShopSaleCheck() { collections_->CancelPurchase(); }
void GameManager::PushButton_Close_ShopSale() { collections_->CloseShop(); }
void GameManager::ShopGetSE01() { collections_->PurchaseChime(); }
void GameManager::R1B_ShopComp01() { collections_->TestSaleComplete(); }

#define NR_SALE_ARTICLE(N, NN, ...)                                                 \
  void GameManager::PushButton_ShopSale##NN##Get() { collections_->BuyArticle(N); } \
  void GameManager::PushButton_ShopSale##NN##Check_Yes() { collections_->ConfirmArticle(N); }
#include "collections/SaleArticles.def"
#undef NR_SALE_ARTICLE

}  // namespace nr
