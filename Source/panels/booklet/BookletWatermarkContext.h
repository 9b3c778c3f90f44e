// The Booklet/Watermark panel, in its three sections. Each builds its controls, and reads and writes its own keys.
#pragma once

#include "panels/watermark/WatermarkPreview.h"
#include "paperoutput/booklet/BookletSettings.h"
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "services/plugin/Panel.h"

enum WatermarkLayer : SInt32 { kWatermarkBackground = 1, kWatermarkBlend, kWatermarkForeground };
enum WatermarkPages : SInt32 { kWatermarkAllPages = 4, kWatermarkFirstPageOnly };

struct _BookletWatermarkContext : PanelContext {
    _BookletCreationParams booklet{{}, bundle};  // its outlines are the panel's page borders
    bool allowsBookletLayout = true;             // special pages may stand in the way
    bool ticketHasBookletLayout = false;         // as of the last Sync

    CGRect page;  // of the print job, in points
    std::vector<std::string> listOfWatermarks;
    std::optional<std::string> watermark;  // one of the list
    SInt32 watermarkLayer = kWatermarkBlend;
    SInt32 watermarkPages = kWatermarkAllPages;
    WatermarkPreview preview;

    BackgroundFormsOptions formsOptions;
};

void BuildBookletSection(_BookletWatermarkContext& context);
void ReadBookletKeys(_BookletWatermarkContext& context, const Ticket& ticket);
void WriteBookletKeys(_BookletWatermarkContext& context, const Ticket& ticket);

// Makes the default watermarks on a machine that has no list yet.
void LoadWatermarks(_BookletWatermarkContext& context);
void BuildWatermarkSection(_BookletWatermarkContext& context);
void ReadWatermarkKeys(_BookletWatermarkContext& context, const Ticket& ticket);
void WriteWatermarkKeys(_BookletWatermarkContext& context, const Ticket& ticket);

void BuildFormsSection(_BookletWatermarkContext& context);
void ReadFormsKeys(_BookletWatermarkContext& context, const Ticket& ticket);
void WriteFormsKeys(_BookletWatermarkContext& context, const Ticket& ticket);
