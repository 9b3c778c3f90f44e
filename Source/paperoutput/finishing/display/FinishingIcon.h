// A job's finishing as a picture.
#pragma once

#include "paperoutput/finishing/FinishingSettings.h"
#include "services/settings/SettingMap.h"
#include "services/ui/Images.h"

// What staples, holes and bindings are drawn over.
constexpr char kPlainSheetPicture[] = "ProductionFinishing_Normal.gif";
constexpr char kPrinterDefaultPicture[] = "OutputColor_PrnDef.gif";

// The picture of the row that has the value, or none.
PictureLayers PictureFor(KeywordMap pictures, SInt32 value);

// Empty for a finishing that has no picture.
PictureLayers FinishingIconLayers(const FinishingSettings& settings, bool bookletLayout);
