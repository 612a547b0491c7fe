#pragma once
// Helpers for the consumers of collections/CafeMenus.def: one step per energy
// pip, CafeMenuN_break00 ... CafeMenuN_break0<pips - 1>. Only macros, so the
// file may be included anywhere, even inside an enum.

#ifndef NR_UNPAREN
#define NR_UNPAREN(...) __VA_ARGS__
#endif

// EACH(N, K) once per pip K = 0 ... pips - 1 of menu N (3, 5, 8 or 10 pips).
#define NR_FOR_PIPS_3(EACH, N) EACH(N, 0) EACH(N, 1) EACH(N, 2)
#define NR_FOR_PIPS_5(EACH, N) NR_FOR_PIPS_3(EACH, N) EACH(N, 3) EACH(N, 4)
#define NR_FOR_PIPS_8(EACH, N) NR_FOR_PIPS_5(EACH, N) EACH(N, 5) EACH(N, 6) EACH(N, 7)
#define NR_FOR_PIPS_10(EACH, N) NR_FOR_PIPS_8(EACH, N) EACH(N, 8) EACH(N, 9)
#define NR_FOR_PIPS(pips, EACH, N) NR_FOR_PIPS_##pips(EACH, N)
