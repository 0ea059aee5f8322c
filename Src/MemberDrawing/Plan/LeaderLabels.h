// The leader labels of a plan kept apart. Where many members stand close, their labels (a leader with
// the member's name above its shelf and its size below) would lie on one another. A label whose text
// box, where it is drawn, meets the box of a label with the same texts kept before it is left out: that
// label names these members already, once for the crowd. A label of other texts whose box meets one
// kept before it has its rise lengthened along the rise's own direction, by the least distance that
// leaves every kept box clear; where that distance is more than the label's own size along the way and
// a label of the same texts is kept elsewhere, the label is left out instead. A moved label keeps its
// arrow on its member; the first label of a crowd stays where it was drawn, and every kind of label
// drawn keeps at least one label.
#pragma once

class CSkedraBase;

namespace KsarDraw
{

// Applies both rules to the leaders of the canvas, in canvas order.
void SpreadLeaderLabels(CSkedraBase& plan);

} // namespace KsarDraw
