// The drop of a middle-pile stiffener type into the 3-D view onto the selected middle piles.
#pragma once

// Registers the drop handler of CSmartBeamMidPileStiffner (RegisterInputCommands): between each two
// selected middle piles next to each other in plan order, at every support level whose elevation
// lies on both piles, one stiffener of the dropped type with its entity, all as one undo step; a
// level that has such a stiffener between the two piles gets no second one.
void RegisterMidPileStiffenerDragDropHandler();
