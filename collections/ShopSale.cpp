// The shop sale of room 9: six articles for coins, each bought once; room 1B
// places them on its next showing (collections/Room1B.cpp).
#include "collections/Collections.h"

namespace nr {

const std::vector<SaleArticle>& SaleArticles() {
  static const std::vector<SaleArticle> articles = {
      {30, 17, 31, &R::flag_Sale01Get, &R::flag_Sale01ON, 11, {&H::Room1B_Sale01LON, &H::Room1B_Sale01RON}, false},
      {70, 18, 32, &R::flag_Sale02Get, &R::flag_Sale02ON, 12, {&H::Room1B_Sale02_ON}, false},
      {120, 19, 33, &R::flag_Sale03Get, &R::flag_Sale03ON, 13, {&H::Room1B_Sale03_ON}, false},
      {200, 4, 34, &R::flag_Sale04Get, &R::flag_Sale04ON, 14, {&H::Room1B_Sale04_ON}, true},
      {300, 5, 35, &R::flag_Sale05Get, &R::flag_Sale05ON, 15, {&H::Room1B_Sale05_ON}, false},
      {450, 6, 36, &R::flag_Sale06Get, &R::flag_Sale06ON, 16, {&H::Room1B_Sale06_ON}, false},
  };
  return articles;
}

namespace {
const SaleArticle& Article(int n) { return SaleArticles()[n - 1]; }
}  // namespace

void GameManager::PushButton_R9B_ShopSale01() {
  Apply(*this, {UISound(0), nr::Show(&H::CI_ShopSale, 0), nr::Show(&H::CI_ShopSale, 1), nr::Hide(&H::room09C, 0),
                nr::Show(&H::room09C, 1)});
  ShowUnlockedOffers(*this, CI_ShopSale);
  // After the unlocks, so that a bought article 4 to 6 shows as sold.
  for (const auto& a : SaleArticles()) {
    if (!(this->*(a.bought))) continue;
    Hide(CI_ShopSale[a.buyButton]);
    Show(CI_ShopSale[a.soldMark]);
  }
  if (flag_SaleComp) Show(CI_ShopSale[2]);
}

void GameManager::SaleBuy(int n) { AskToBuy(*this, CoinScore, Article(n).price, CI_ShopSale[1], CI_ShopSale[10 + n]); }

void GameManager::PushButton_Close_ShopSaleCheck() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_ShopSale, 11, 16), nr::Show(&H::CI_ShopSale, 1)});
}

void GameManager::SaleConfirm(int n) {
  const SaleArticle& a = Article(n);
  Sound(SE_UI[4]);
  Hide(CI_ShopSale[10 + n]);
  CoinScore -= a.price;
  Sound(SE_UI[20]);
  Show(CI_ShopSale[20]);
  Show(CI_ShopSale[20 + n]);
  Schedule(Step::ShopGetSE01, 0.3);
  Hide(room09C[1]);
  Show(room09C[0]);
  this->*(a.bought) = true;
}

// The purchase chime, for the shop sale and the soul shop alike.
void GameManager::ShopGetSE01() { Sound(SE_UI[14]); }

void GameManager::PushButton_Close_ShopSale() {
  Apply(*this, {UISound(3), nr::Hide(&H::CI_ShopSale, 0), nr::Show(&H::room09C, 0), nr::Hide(&H::room09C, 1),
                nr::Hide(&H::CI_ShopSale, 20, 26), nr::Hide(&H::CI_ShopSale, 11, 16), nr::Show(&H::CI_ShopSale, 1)});
}

// The sale completes once every article stands in room 1B.
void GameManager::R1B_ShopComp01() {
  for (const auto& a : SaleArticles())
    if (!(this->*(a.placed))) return;
  flag_SaleComp = true;
  Show(room01B[24]);
}

#define NR_ARTICLE(N)                                                      \
  void GameManager::PushButton_ShopSale0##N##Get() { SaleBuy(N); }         \
  void GameManager::PushButton_ShopSale0##N##Check_Yes() { SaleConfirm(N); }
NR_ARTICLE(1) NR_ARTICLE(2) NR_ARTICLE(3) NR_ARTICLE(4) NR_ARTICLE(5) NR_ARTICLE(6)
#undef NR_ARTICLE

}  // namespace nr
