// The realisation of the canvas view control: windows of the classes "CSkedraGLView" and
// "CSkedraView" become a CWxSkedraWindow.
#pragma once

// Registers the realiser for both window classes (with the custom-control registry).
void RegisterCanvasViewPeers();
