#pragma once
// Helpers for the consumers of puzzles/DialLocks.def: one press per dial,
// PushButton_AnsN_1 ... PushButton_AnsN_<dials>. Only macros, so the file may
// be included anywhere, even inside an enum.

#ifndef NR_UNPAREN
#define NR_UNPAREN(...) __VA_ARGS__
#endif

// EACH(N, NN, K) once per dial K of a lock with 3, 4 or 5 dials.
#define NR_FOR_DIALS_3(EACH, N, NN) EACH(N, NN, 1) EACH(N, NN, 2) EACH(N, NN, 3)
#define NR_FOR_DIALS_4(EACH, N, NN) NR_FOR_DIALS_3(EACH, N, NN) EACH(N, NN, 4)
#define NR_FOR_DIALS_5(EACH, N, NN) NR_FOR_DIALS_4(EACH, N, NN) EACH(N, NN, 5)
#define NR_FOR_DIALS(dials, EACH, N, NN) NR_FOR_DIALS_##dials(EACH, N, NN)
