#pragma once
// Settings of the build that the game logic reads: the outside pages and the
// ad unit ids.

#include <array>
#include <string_view>

#include "nr_pages.h"  // the build's page settings

namespace nr {

struct OutsidePages {
  static constexpr std::string_view review = NR_PAGE_REVIEW;        // the game's store page
  static constexpr std::string_view developer = NR_PAGE_DEVELOPER;  // the maker's page in the store
  static constexpr std::string_view social = NR_PAGE_SOCIAL;        // the maker's social-media page
  static constexpr std::string_view book = NR_PAGE_BOOK;            // the mascot's book page
  static constexpr std::array<std::string_view, 4> all = {review, developer, social, book};
};

// The four ad unit ids of the publisher account.
struct AdUnitIds {
  static constexpr std::string_view topBanner = NR_AD_UNIT_TOP_BANNER;
  static constexpr std::string_view bottomBanner = NR_AD_UNIT_BOTTOM_BANNER;
  static constexpr std::string_view interstitial = NR_AD_UNIT_INTERSTITIAL;
  static constexpr std::string_view rewarded = NR_AD_UNIT_REWARDED;
};

}  // namespace nr
