// The site's group items in the 3-D entity tree that code reaches by number
// (CKsarObj::GetLtItemAt; their texts and parents: TakeOff/KsarObjLtTree.cpp).
#pragma once

inline constexpr int kLtItemGrouting = 3;          // "그라우팅"
inline constexpr int kLtItemEarthWorkSection = 14; // "토공단면도"
inline constexpr int kLtItemOutputSection = 15;    // "출력단면도"
inline constexpr int kLtItemDrillZone = 17;        // "천공진동구간"
inline constexpr int kLtItemEarthZone = 18;        // "토공진동구간"
