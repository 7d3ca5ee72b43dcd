#pragma once
// What a command line asks for, decided as plain functions over its text: the batch start, the
// choice of the shared settings file and the hand-over a second start leaves for the running
// instance. COrbKeysApp and CMainFrame carry the decisions out.

#include "fw/CString.h"

#include <vector>

// ---- Batch start: "/run:" item names ';' document paths ',' (or "/run:" name, blank, path) ----

// A command line holding "/run" after its first character is a batch start.
bool IsBatchCommandLine(const CString& commandLine);

// The batch keeps at most this many ';'-separated parts and this many documents.
constexpr int kMaxBatchParts = 15;
constexpr int kMaxBatchDocuments = 7;

struct BatchCommand {
    enum Refusal { None, RunMissing, NoDocument };
    Refusal refusal = None;
    std::vector<CString> items;       // run by name in this order, taken as they stand
    std::vector<CString> documents;   // opened first, all of them, before any item runs
};
BatchCommand ParseBatchCommandLine(const CString& commandLine);

// ---- Shared settings file ----

struct SharedSettingsChoice {
    bool read = false;      // the command line asks for shared settings at all
    bool network = false;   // started from a network path: no settings file ends the start
    CString path;           // the " -path:" file when it lies on the program's own server
};
SharedSettingsChoice ChooseSharedSettings(const CString& commandLine);

// ---- Second start ----

struct HandOverRequest {
    enum Kind { Nothing, BringToFront, RunItem };
    Kind kind = Nothing;
    CString shortcut;   // RunItem: the item's text shortcut
    CString document;   // RunItem: the document to open and run it in
};
// The running instance's reading of the command line a second start stored.
HandOverRequest ParseHandOver(const CString& commandLine);
