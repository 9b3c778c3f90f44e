// The writers of a job ticket's larger attributes. Each fills a record from the settings, where whatever is absent or
// of the wrong type is not given, and writes what is given.
#pragma once

#include "jobticket/export/ZUmtWriteContext.h"
#include "services/ticket/Values.h"

// A missing stock is one that leaves everything to the printer.
void WriteZUMTStock(const ZUmtWriteContext& out, DictionaryView stock);

// These three take the dictionary of their own options, the job's or a page's.
void WriteZUMTImageShift(const ZUmtWriteContext& out, DictionaryView shift);
void WriteZUMTFullColor(const ZUmtWriteContext& out, DictionaryView options);
void WriteZUMTHighlightColor(const ZUmtWriteContext& out, DictionaryView options);

// The others take the job's settings.
void WriteZUMTFrontCover(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTBackCover(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTPad(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTInserts(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTExceptions(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTFinishing(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTJobNotes(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTJobType(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTBackgroundForms(const ZUmtWriteContext& out, DictionaryView settings);
void WriteZUMTAccounting(const ZUmtWriteContext& out, DictionaryView settings);
