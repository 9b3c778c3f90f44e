// The ticket keys of the Job Notes panel.
#pragma once

constexpr char kJobNotesUseJobNameKey[] = "com.orvel.print.JobNotesUseJobName";
constexpr char kJobNotesJobNameKey[] = "com.orvel.print.JobNotesJobName";
constexpr char kJobNotesSenderUseLoginNameKey[] = "com.orvel.print.JobNotesSenderUseLoginName";
constexpr char kJobNotesSenderNameKey[] = "com.orvel.print.JobNotesSenderName";
constexpr char kJobNotesRecipientUseLoginNameKey[] = "com.orvel.print.JobNotesRecipientUseLoginName";
constexpr char kJobNotesRecipientKey[] = "com.orvel.print.JobNotesRecipient";
constexpr char kJobNotesMessageKey[] = "com.orvel.print.JobNotesMessage";
constexpr char kJobNotesSheetMessageKey[] = "com.orvel.print.JobNotesSheetMessage";
constexpr char kJobNotesAdditionalInfoKey[] = "com.orvel.print.JobNotesAdditionalInfo";
