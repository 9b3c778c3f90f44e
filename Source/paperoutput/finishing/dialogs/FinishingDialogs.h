// The dialogs behind the finishing menu. Each changes the panel's settings at OK only, unless it says otherwise.
#pragma once

#include "paperoutput/PaperOutputContext.h"

// A column of pictures with a radio button each. Choosing one replaces the job's other finishing.
OSStatus RunModal1StapleFinishingDialog(_PaperOutputContext& context);
OSStatus RunModal2StaplesFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalCenterStapleFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalHolePunchFinishingDialog(HoleCount holes, _PaperOutputContext& context);
OSStatus RunModalBindFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalFoldFinishingDialog(_PaperOutputContext& context);  // C or Z tri-fold

OSStatus RunModalAdvancedFoldFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalMultipleFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalZFoldFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalOffsetFinishingDialog(_PaperOutputContext& context);
OSStatus RunModalCustomFinishingDialog(_PaperOutputContext& context);

// Cancel leaves the finishing to the printer. Any paper but A4 and Letter gets an alert, and kPaperRefusedErr.
OSStatus RunModalCoilPunchFinishingDialog(_PaperOutputContext& context);
