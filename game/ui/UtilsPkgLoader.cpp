/*
 * Adds the shared UI package once at start-up, through the path constant.
 */
#include "game/ui/UtilsPkgLoader.h"

#include "engine/ui/UIPackage.h"

void UtilsPkgLoader::Init() { engine::UIPackage::AddPackage(PackagePath); }
