// The load pictures of the excavation-stage page's load tab: what parameters A to F of each load
// row mean, in SI or gravitational units. Shared by the page, which shows the picture of the
// focused row, and the build-time tool that draws them.
#pragma once

enum class ELoadPicture
{
  Road,     // road surcharge
  Railway,  // both railway rows
  Building, // building load
  Backfill, // soil behind the wall
  Water,    // ground-water pressure
  Lowering, // lowering of the water level
};

struct CLoadPictureId
{
  ELoadPicture kind;
  unsigned nSI;      // bitmap in an SI project
  unsigned nGravity; // bitmap in a gravitational project
};

// clang-format off
inline constexpr CLoadPictureId kLoadPictures[] = {
    {ELoadPicture::Road,     14048, 14077},
    {ELoadPicture::Railway,  14073, 14076},
    {ELoadPicture::Building, 14046, 14080},
    {ELoadPicture::Backfill, 14075, 14078},
    {ELoadPicture::Water,    14074, 14079},
    {ELoadPicture::Lowering, 14039, 14039},
};
// clang-format on
inline constexpr int kLoadPictureWidth = 320;
inline constexpr int kLoadPictureHeight = 180;
