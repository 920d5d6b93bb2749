#pragma once
#include <QString>

namespace calorvue {

class Frame3D;

// The four looks of the message bar (fra3DMsg) and its clean look.
enum class MessageLook { Normal, Recording, WorkInProgress, Error };

// Sets the bar's design look: empty caption, regular Tahoma 9.75, button
// colours, left-aligned caption, no gradient.
void InitMessageBar(Frame3D &bar);
// Blank caption first (so the old text goes at once), then bold, colours and
// gradient, then the final caption: " " + text, or " ERROR: " + text.
void ApplyMessageLook(Frame3D &bar, MessageLook look, const QString &text);
// Caption " ", regular black text, light grey fill blended from the back colour
// left as the last message set it.
void ApplyCleanLook(Frame3D &bar);

} // namespace calorvue
