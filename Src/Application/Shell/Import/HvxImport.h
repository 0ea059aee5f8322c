// The ground exchange import (command 50325): a new project, then the file's texts, sites,
// alignment, geological columns and ground surfaces; a file that cannot be read whole applies nothing.
#pragma once

#include "String.h"
#include "Types.h"

class CDocAppBase;
class CHalvernExg;
class CKsarDoc;

// The side of the flat ground meshes made when a ground has no surface: 1.25 × the longer side of
// the outlines' bounding rectangle; their spacing is a fifth of it.
inline constexpr double kHvxFlatMeshScale = 1.25;
inline constexpr double kHvxFlatMeshSpacing = 0.2;
// The status text when a ground has no surface and there is no outline to size a flat mesh by.
inline constexpr const char* kHvxNoFlatMeshText =
    "HVX 가져오기: 지반면이 없고 가시설 외곽선도 없어 평탄 지반면을 만들지 않았습니다.";

// Applies what the reader holds to the document (the project texts, one site and outline polyline
// per outline, the alignment, one column per boring, the two grounds) and marks it modified.
void ApplyHvx(CKsarDoc& doc, const CHalvernExg& exg, const CString& strFileName);
// Reads the file and applies it; a file that does not read whole shows why and applies nothing.
BOOL ImportHvx(CKsarDoc& doc, const CString& strPath, const CString& strFileName);
// The whole command: the file prompt, a new project, the import, then the input pages 12001-12010
// usable and the input pane on page 12001. Nothing happens when the prompt or the new project's
// save prompt is cancelled.
void RunHvxImport(CDocAppBase& app);
