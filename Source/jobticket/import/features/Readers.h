// The features that take more than storing one element's value.
#pragma once

#include "jobticket/import/Feature.h"

FeatureReader ReadStockSize, ReadStockType, ReadStockColor, ReadStockDescription, ReadStockCoating, ReadStockPunch,
    ReadStockName;

FeatureReader ReadStaple, ReadFold, ReadFinishingMember, ReadCustomFinishing, ReadFinishingChoice, ReadCoilPunch;
FeatureReader ReadSquareFold, ReadTrim, ReadOffset, ReadPagesPerSubset;

FeatureReader ReadOutputDestination, ReadJobType, ReadHoldJob, ReadSaveJobName, ReadJobName, ReadSenderName,
    ReadRecipientName;
FeatureReader ReadNewFormName, ReadMergeFormName, ReadFormCycle, ReadFormShift;
FeatureReader ReadResolution, ReadTonerSaver, ReadImageShift, ReadOutputProfile, ReadPrintingColor, ReadMappingColor;
FeatureReader ReadPagesToPrint, ReadAccounting;

FeatureReader ReadExceptions, ReadInserts, ReadFrontCover, ReadBackCover, ReadPads;

// A file lists what the finisher does; the ticket also wants the choice that this amounts to.
void ComputeFinishingOptionKey(Dictionary& settings);
