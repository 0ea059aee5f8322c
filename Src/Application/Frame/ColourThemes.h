// The four colour themes of the frame: ribbon art colours, docking-pane colours and the navigation
// bar's colours, built into the program.
#pragma once

struct CColourTheme
{
  unsigned nRibbonPrimary; // 0xRRGGBB
  unsigned nRibbonSecondary;
  unsigned nRibbonTertiary;
  unsigned nDockBackground;
  unsigned nDockCaption;
  unsigned nDockCaptionText;
  unsigned nNavBackground;
};

// 0 blue, 1 scenic (silver), 2 black, 3 white; any other index is 0.
const CColourTheme& GetColourTheme(int nIndex);
