// The ticket keys of the accounting extension. The job ticket export reads the first three.
#pragma once

#include "platform/Types.h"

constexpr char kAccountingSystemKey[] = "com.orvel.Act.zumt.On";
constexpr char kAccountingUserIDKey[] = "com.orvel.Act.zumt.UID";
constexpr char kAccountingAccountIDKey[] = "com.orvel.Act.zumt.AID";
constexpr char kAccountingPromptKey[] = "com.orvel.Act.zumt.Prm";
constexpr char kAccountingMaskUserIDKey[] = "com.orvel.Act.zumt.CU";
constexpr char kAccountingMaskAccountIDKey[] = "com.orvel.Act.zumt.CA";
constexpr char kAccountingAccountTypeKey[] = "com.orvel.Act.zumt.AT";
constexpr char kAccountingEnterAtDeviceKey[] = "com.orvel.Act.zumt.EAD";
constexpr char kAccountingAuxiliaryInterfaceKey[] = "com.orvel.Act.zumt.FDI";

// They separate the fields of the printer's accounting records, so no ID holds them.
constexpr char kAccountIDSeparators[] = R"(,"'/:;<>?[\]{|})";

enum AccountingSystem : SInt32 { kAccountingNone = 1, kAccountingDevice, kAccountingNetwork };
