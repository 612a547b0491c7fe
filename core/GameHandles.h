#pragma once
// The handles GameManager holds on the stage: element groups, single elements,
// status texts, sound tables, tweens, animations and the dial arrays. They are
// bound once (core/Binding.cpp) and never own anything.

#include <array>
#include <cstdint>

#include "core/Stage.h"

namespace nr {

struct GameHandles {
  // Element groups (core/GameGroups.def).
#define NR_GROUP(name, highest) ElementGroup name;
#define NR_DIAL(nn, dials, pictures) \
  ElementGroup Ans##nn##button_0;    \
  PictureTable Ans##nn##buttonPicture;
#include "core/GameGroups.def"
#undef NR_GROUP
#undef NR_DIAL

  // Single elements.
  ElementRef panelRooms;  // the room panel carrying all rooms and the exit view
  ElementRef adm;         // the element "AdMobManager"

  // Status texts.
  ElementRef UI_CoinValue, UI_SoulValue, UI_WorkValue;

  // Sound: the one source on GameManager's element, and the clip tables.
  SoundSourceRef audioSource;
  ClipTable SE_UI, SE_BG, SE_EV;

  // Tweens (core/GameTweens.def) and animations (core/GameAnimations.def).
#define NR_TWEEN(handle, id, when) TweenRef handle;
#include "core/GameTweens.def"
#undef NR_TWEEN
#define NR_ANIM(handle, group, index, when) AnimationRef handle;
#define NR_ANIM_CLIP(handle, clip)
#include "core/GameAnimations.def"
#undef NR_ANIM
#undef NR_ANIM_CLIP
};

}  // namespace nr
