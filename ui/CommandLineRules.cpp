#include "ui/CommandLineRules.h"

namespace {

constexpr char kWhiteSpace[] = " \t\r\n";

// A path as a person writes it on a command line: blanks around it, and double quotes around a
// path with blanks inside (or around the whole "/run:..." argument, which leaves one at the end
// of the last path). No Windows path holds a double quote.
CString CleanPath(CString path)
{
    path.Trim(" \t\r\n\"");
    return path;
}

// The server of a "\\server\share\..." text: the text from `first` up to the next backslash.
CString ServerAt(const CString& text, int first)
{
    CString rest = text.Mid(first);
    int slash = rest.Find('\\');
    return slash < 0 ? rest : rest.Left(slash);
}

void ParseSingleForm(const CString& text, BatchCommand& batch)
{
    int blank = text.Find(' ');
    CString item = blank < 0 ? text : text.Left(blank);
    CString document = blank < 0 ? CString() : CleanPath(text.Mid(blank + 1));
    if (item.IsEmpty() || document.IsEmpty()) {
        batch.refusal = BatchCommand::NoDocument;
        return;
    }
    batch.items.push_back(item);
    batch.documents.push_back(document);
}

void ParseListForm(const CString& text, BatchCommand& batch)
{
    std::vector<CString> parts;
    int start = 0;
    while (static_cast<int>(parts.size()) < kMaxBatchParts) {
        int semicolon = text.Find(';', start);
        parts.push_back(semicolon < 0 ? text.Mid(start) : text.Mid(start, semicolon - start));
        if (semicolon < 0)
            break;
        start = semicolon + 1;
    }
    CString documentList = parts.back();
    parts.pop_back();
    batch.items = parts;
    start = 0;
    while (static_cast<int>(batch.documents.size()) < kMaxBatchDocuments && start <= documentList.GetLength()) {
        int comma = documentList.Find(',', start);
        CString piece = comma < 0 ? documentList.Mid(start) : documentList.Mid(start, comma - start);
        piece = CleanPath(piece);
        if (!piece.IsEmpty())
            batch.documents.push_back(piece);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    if (batch.documents.empty())
        batch.refusal = BatchCommand::NoDocument;
}

} // namespace

bool IsBatchCommandLine(const CString& commandLine)
{
    return commandLine.Find("/run", 1) >= 0;
}

BatchCommand ParseBatchCommandLine(const CString& commandLine)
{
    BatchCommand batch;
    int run = commandLine.Find("/run");
    // "/run" must be followed by its ':' at once: any later ':' belongs to a path.
    if (run < 0 || commandLine.Mid(run + 4, 1) != ":") {
        batch.refusal = BatchCommand::RunMissing;
        return batch;
    }
    CString text = commandLine.Mid(run + 5);
    if (text.Find(';') < 0)
        ParseSingleForm(text, batch);
    else
        ParseListForm(text, batch);
    return batch;
}

SharedSettingsChoice ChooseSharedSettings(const CString& commandLine)
{
    SharedSettingsChoice choice;
    int unc = commandLine.Find("\\\\");
    int option = commandLine.Find(" -path:");
    if (option < 0)
        option = commandLine.Find(" /path:");
    // A network start is recognised from a quoted program path only ("\\server\..." after the
    // quote); an unquoted or mapped-drive start counts as local.
    choice.network = unc == 1;
    if (!choice.network && (unc >= 0 || option < 0))
        return choice;
    choice.read = true;
    if (option < 0 || !choice.network)
        return choice;
    CString rest = commandLine.Mid(option + 7);
    int blank = rest.Find(' ', 1);
    CString path = blank < 0 ? rest : rest.Left(blank);
    if (path.Left(2) != "\\\\")
        return choice;
    // Whole server names: "\\srv2\..." is not on the server "srv".
    CString programServer = ServerAt(commandLine, 3);
    if (!programServer.IsEmpty() && ServerAt(path, 2) == programServer)
        choice.path = path;
    return choice;
}

HandOverRequest ParseHandOver(const CString& commandLine)
{
    HandOverRequest request;
    if (commandLine.IsEmpty())
        return request;
    int run = commandLine.Find(" /run:");
    if (run < 0) {
        request.kind = HandOverRequest::BringToFront;
        return request;
    }
    CString rest = commandLine.Mid(run + 6);
    int blank = rest.Find(' ');
    if (blank < 0)
        return request;
    request.shortcut = rest.Left(blank);
    request.shortcut.Trim(kWhiteSpace);
    request.document = CleanPath(rest.Mid(blank + 1));
    if (!request.document.IsEmpty())
        request.kind = HandOverRequest::RunItem;
    return request;
}
