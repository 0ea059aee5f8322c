// Section properties computed from the dimensions of the section standards, and the number texts
// the database holds. Inputs in mm; results in the database's units: area cm2, unit weight kg/m
// (steel 7850 kg/m3), second moments cm4, radii of gyration cm, section moduli cm3.
#pragma once

#include <string>
#include <vector>

struct RolledProperties
{
  double area = 0, weight = 0, ix = 0, iy = 0, rx = 0, ry = 0, zx = 0, zy = 0;
};

// H section with parallel flanges and four root fillets of radius r; moduli to the extreme fibres.
RolledProperties HSectionProperties(double h, double b, double t1, double t2, double r);

// Angle with leg a along y and leg b along x, thickness t, root fillet r1 and a toe radius r2 at
// both leg tips. Ix about the centroidal axis parallel to leg b; moduli to the leg tips.
RolledProperties AngleProperties(double a, double b, double t, double r1, double r2);

struct PipeProperties
{
  double area = 0, weight = 0, i = 0, z = 0, r = 0;
};

PipeProperties PipeSectionProperties(double d, double t);

// One U pile as KS F 4604 gives it: width b and height h (mm), per-pile area (cm2), weight (kg/m)
// and second moment (cm4), and the second moment per metre of wall (cm4/m).
struct UPile
{
  double b = 0, h = 0, area = 0, weight = 0, i = 0, iWall = 0;
};

// One pile of a box-wall repeat: which pile, on which side of the interlock line (+1 or -1), and
// whether it is the added (possibly shorter) box partner.
struct BoxPart
{
  const UPile* pile = nullptr;
  int side = 1;
  bool partner = false;
};

struct BoxWallProperties
{
  double areaWall = 0;   // cm2/m
  double iWall = 0;      // cm4/m
  double zWall = 0;      // cm3/m
  double weightRatio[6]; // kg/m2 with the partner piles at 100, 90, 80, 70, 60 and 50 % length
};

// Wall values of a repeat of the given width (mm) made of the parts. Each pile's centroid lies at
// e from the interlock line, with e^2 = (iWall * b / 1000 - i) / area taken from the pile's own
// standard values; the moments are about the centroid of the whole repeat.
BoxWallProperties BoxWall(const std::vector<BoxPart>& parts, double repeatWidth);

// The value rounded to the given number of significant digits, as a decimal text without exponent
// ("94.0", "20400", "0.00298"); "0" for 0.
std::string SignificantText(double value, int digits);
