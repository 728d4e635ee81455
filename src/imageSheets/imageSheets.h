// The game's sprite sheets. The build writes each definition, and the picture it describes, from the file of the same
// name in art/sheets/. A descriptor lives as long as the program.
#pragma once

#include "imageSheets/descriptor.h"

namespace pikora::imageSheets {

/// White glyphs of the win-by slider: "Large Points/" (frames 1 to 39) and "Scoreboard Points/" (40 to 78), each
/// followed by a number from 0 to 36, "to" or "+". The frames of a set share their height and baseline.
const Descriptor& contestEnterImages();

/// White glyphs of the race slider, 46 high: "+", "-", "0" to "50", "DNF", and "Tutorial", a dragging hand.
const Descriptor& nascarNumbers();

/// Nine frames of 120 x 120 from "email1": a letter goes into its envelope.
const Descriptor& emailAnimation();

/// "Oval 1" to "Oval 28": a white ring, 354 across in a frame of 438, grows until frame 14 and is taken away again.
const Descriptor& loadingIcon();

/// A glint crosses "$200,000" (frames 1 to 16) and "$250,000" (17 to 35).
const Descriptor& lobbyAnims();

/// 100 x 56: turns on over the 30 frames from "Toggle Animation_00000", and off over the 30 that follow.
const Descriptor& onOffSwitch();

/// The loading screen's loop: 94 frames of 400 x 400 from "Pikora Loading icon_00000".
const Descriptor& pikoraLoad0();

/// The prize wheel's spin: 350 frames from "Comp 2_00000", ending as it began. The wheel fills its frame of 540, and
/// has neither pointer nor glow: "images/wheelGlow.png", 620 across, goes round it.
const Descriptor& spinAnimationV3();

// No screen shows these at present.
const Descriptor& icon6load0();
const Descriptor& knuckleBumpAnim();
const Descriptor& prizeWheelSpin1();
const Descriptor& scoreNumbers();
const Descriptor& spinAnimationV2();

} // namespace pikora::imageSheets
