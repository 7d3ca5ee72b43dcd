// The help file's sources against the program: every help context the program opens and every page
// it names has its page in res/help, the help project maps each context to the same page as the
// program does, and a context request reaches the viewer as the display of that page.

#include "dialogs/folders/FolderPropertiesSheet.h"
#include "dialogs/items/ItemPropertiesSheet.h"
#include "dialogs/options/OptionsSheet.h"
#include "dialogs/tasklist/TaskWizardRules.h"
#include "platform/HelpPages.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/OrbKeysApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The source tree as this Windows program sees it (Z: is the host's root under Wine).
std::string SourceRoot()
{
    std::string dir = ORB_TEST_DATA_DIR;
    if (!dir.empty() && dir[0] == '/')
        dir = "Z:" + dir;
    return dir + "/../..";
}

std::string HelpSource(const std::string& name)
{
    return SourceRoot() + "/res/help/" + name;
}

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool HelpPageExists(const std::string& page)
{
    std::string text;
    return ReadFile(HelpSource(page), text) && text.find("<title>") != std::string::npos;
}

// The lines of one [SECTION] of the help project, without blank lines.
std::vector<std::string> ProjectSection(const std::string& section)
{
    std::string text;
    EXPECT_TRUE(ReadFile(HelpSource("orbkeys3.hhp"), text));
    std::istringstream lines(text);
    std::vector<std::string> found;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[')
            inside = line == "[" + section + "]";
        else if (inside && !line.empty())
            found.push_back(line);
    }
    return found;
}

// Every help context the program opens: the command topics of the application object and the
// contexts of the dialogs, sheets and wizards (their own tests pin which page asks for which).
std::vector<DWORD> ProgramContexts()
{
    std::vector<DWORD> contexts;
    for (const HelpTopic& topic : HelpTopicTable)
        contexts.push_back(static_cast<DWORD>(topic.topic));
    contexts.push_back(kItemPropertiesHelpContext);
    for (DWORD c = IDH_QUICKLIST_WIZARD_FIRST; c < IDH_QUICKLIST_WIZARD_FIRST + 6; ++c)
        contexts.push_back(c);
    for (int page = 0; page < 4; ++page) {
        contexts.push_back(TaskWizardHelpContext(page));
        contexts.push_back(OptionsHelpContext(page));
    }
    contexts.insert(contexts.end(), {81, 82});  // the macro wizard's first two pages (WAddMacroSheet.cpp)
    contexts.insert(contexts.end(), {kFolderGeneralHelpContext, kFolderApplicationsHelpContext,
                                     kFolderAdvancedHelpContext});
    contexts.insert(contexts.end(), {IDH_MOUSE_WIZ_ITEM, IDH_MOUSE_WIZ_METHOD, IDH_MOUSE_WIZ_FINISHED,
                                     IDH_TASK_PROPERTIES, IDH_MOUSE_ACTIVATIONS});
    contexts.push_back(100);  // Column Settings (ColumnSettingsDlg.cpp)
    return contexts;
}

// The "::/page.htm" topics named in the program's sources.
std::set<std::string> NamedTopics()
{
    const char* files[] = {"dialogs/search/SearchDlg.cpp", "dialogs/pickers/SetPasswordDlg.cpp",
                           "dialogs/small/SelectTemplateDlg.cpp", "dialogs/small/ExportFieldsDlg.cpp"};
    std::set<std::string> topics;
    const std::regex topic("\"::/([^\"]+\\.htm)\"");
    for (const char* file : files) {
        std::string text;
        EXPECT_TRUE(ReadFile(SourceRoot() + "/" + file, text)) << file;
        for (std::sregex_iterator it(text.begin(), text.end(), topic), end; it != end; ++it)
            topics.insert((*it)[1]);
    }
    return topics;
}

} // namespace

TEST(HelpPages, EveryContextTheProgramOpensHasItsPage)
{
    for (DWORD context : ProgramContexts()) {
        const char* page = FindHelpPage(context);
        ASSERT_NE(page, nullptr) << "context " << context;
        EXPECT_TRUE(HelpPageExists(page)) << "context " << context << ": " << page;
    }
}

TEST(HelpPages, EveryPageTheProgramNamesIsInTheHelpSources)
{
    std::set<std::string> topics = NamedTopics();
    EXPECT_EQ(topics.size(), 4u);  // search, password, template picker, export fields
    for (const std::string& page : topics)
        EXPECT_TRUE(HelpPageExists(page)) << page;
    for (const HelpContextPage& entry : HelpContextPages)
        EXPECT_TRUE(HelpPageExists(entry.page)) << entry.page;
    EXPECT_TRUE(HelpPageExists("index.htm"));  // the contents page, shown by F1 in the main window
}

TEST(HelpPages, TheProjectMapsEachContextToTheProgramsPage)
{
    std::map<std::string, std::string> aliases;  // context name -> page
    for (const std::string& line : ProjectSection("ALIAS")) {
        size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        aliases[line.substr(0, equals)] = line.substr(equals + 1);
    }
    std::map<DWORD, std::string> mapped;  // context number -> page
    const std::regex define("#define (\\S+) (\\d+)");
    for (const std::string& line : ProjectSection("MAP")) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, define)) << line;
        ASSERT_EQ(aliases.count(match[1]), 1u) << "no page for " << match[1];
        mapped[static_cast<DWORD>(std::stoul(match[2]))] = aliases[match[1]];
    }
    for (const HelpContextPage& entry : HelpContextPages)
        EXPECT_EQ(mapped[entry.context], entry.page) << "context " << entry.context;
    EXPECT_EQ(mapped.size(), std::size(HelpContextPages)) << "the project maps contexts the program does not open";

    // The compiler takes only listed files into the help file, and maps only those.
    std::vector<std::string> listed = ProjectSection("FILES");
    std::set<std::string> files(listed.begin(), listed.end());
    for (const HelpContextPage& entry : HelpContextPages)
        EXPECT_EQ(files.count(entry.page), 1u) << entry.page;
    for (const std::string& page : NamedTopics())
        EXPECT_EQ(files.count(page), 1u) << page;
}

TEST(HelpPages, EveryLinkOfThePagesAndTheContentsLeadsToAListedFile)
{
    std::vector<std::string> listed = ProjectSection("FILES");
    std::set<std::string> files(listed.begin(), listed.end());
    const std::regex link("(?:href|value)=\"([^\"]+\\.(?:htm|css))\"");
    listed.push_back("orbkeys3.hhc");
    for (const std::string& name : listed) {
        std::string text;
        ASSERT_TRUE(ReadFile(HelpSource(name), text)) << name;
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
            EXPECT_EQ(files.count((*it)[1]), 1u) << name << " links to " << (*it)[1];
    }
}

TEST(HelpPages, AContextRequestShowsItsPageByName)
{
    struct Case {
        UINT command;
        DWORD_PTR data;
        const char* file;
        UINT expectedCommand;
        DWORD_PTR expectedData;
        const char* why;
    };
    static const char kTopic[] = "::/Searchdialog.htm";
    const Case cases[] = {
        {kHelpContext, 86, "C:\\ORB\\orbkeys3.chm::/Options_General.htm", kHelpDisplayTopic, 0,
         "a mapped context opens its page"},
        {kHelpContext, 100, "C:\\ORB\\orbkeys3.chm::/Column_Settings.htm", kHelpDisplayTopic, 0,
         "the last context of the table"},
        {kHelpContext, 48, "C:\\ORB\\orbkeys3.chm", kHelpDisplayTopic, 0,
         "a context without a page shows the contents page, not nothing"},
        {kHelpContext, 0, "C:\\ORB\\orbkeys3.chm", kHelpDisplayTopic, 0, "no context: the contents page"},
        {kHelpDisplayTopic, 0, "C:\\ORB\\orbkeys3.chm", kHelpDisplayTopic, 0, "the contents page passes as it is"},
        {kHelpDisplayTopic, reinterpret_cast<DWORD_PTR>(kTopic), "C:\\ORB\\orbkeys3.chm", kHelpDisplayTopic,
         reinterpret_cast<DWORD_PTR>(kTopic), "a named page passes as it is"},
    };
    for (const Case& c : cases) {
        HelpRequest request = ResolveHelpRequest("C:\\ORB\\orbkeys3.chm", c.command, c.data);
        EXPECT_STREQ(request.file, c.file) << c.why;
        EXPECT_EQ(request.command, c.expectedCommand) << c.why;
        EXPECT_EQ(request.data, c.expectedData) << c.why;
    }
}

namespace {
std::vector<std::string> g_shownMessages;
}

TEST(HelpPages, AMissingHelpFileIsToldNotPassedOverInSilence)
{
    // The system's viewer returns no window for a missing file and says nothing itself.
    PromptSeam saved = g_prompts;
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) -> int {
        g_shownMessages.push_back(text);
        EXPECT_EQ(type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        return IDOK;
    };
    const char kMissing[] = "Z:\\nowhere\\orbkeys3.chm";
    EXPECT_EQ(g_help.htmlHelp(nullptr, kMissing, kHelpContext, 86), nullptr);
    EXPECT_EQ(g_help.htmlHelp(nullptr, kMissing, kHelpDisplayTopic, 0), nullptr);
    g_prompts = saved;
    ASSERT_EQ(g_shownMessages.size(), 2u);
    for (const std::string& text : g_shownMessages)
        EXPECT_EQ(text, std::string("The help file could not be found:\n\n") + kMissing);
}
