#pragma once
// The tester's tools: the top-up button (PushButton_AAATempFull) that fills
// coins, energy and souls. Players never see it. It is on when the build sets
// NR_TESTER_TOOLS=ON, or when the app is started with --tester-tools.

namespace nr {

void EnableTesterTools();
bool TesterToolsEnabled();

// The scene element that carries the top-up button (hidden in the scene).
inline constexpr const char* kTesterTopUpElement = "testerTopUp";

}  // namespace nr
